#include "support/files.h"

#include <windows.h>

namespace vossic {

fs::path ProgramFolder() {
  std::wstring path(4096, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), path.size()));
  return fs::path(path).parent_path();
}

bool IsHidden(const fs::path& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
}

std::shared_ptr<void> LockAgainstWriting(const fs::path& file) {
  HANDLE reader =
      CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (reader == INVALID_HANDLE_VALUE) throw std::runtime_error("the file cannot be locked");
  return {reader, CloseHandle};
}

void ForgetIniFile(const fs::path& file) {
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.c_str());
}

}  // namespace vossic
