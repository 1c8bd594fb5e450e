#include "platform/process.h"

#include <windows.h>

namespace vossic {

std::string ProgramPath() {
  // A result that fills the buffer has been cut.
  for (std::string path(MAX_PATH, '\0');; path.resize(2 * path.size())) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), path.size());
    if (length < path.size()) return path.substr(0, length);
  }
}

void ShowSystemBox(const char* text, const char* caption, std::uint32_t style) {
  MessageBoxA(nullptr, text, caption, style);
}

void EndProcess(int exitCode) { ExitProcess(static_cast<UINT>(exitCode)); }

}  // namespace vossic
