#include "platform/files.h"

#include <windows.h>

#include <shlwapi.h>

namespace vossic {

static_assert(kHiddenFile == FILE_ATTRIBUTE_HIDDEN);

void MakeDirectory(const std::u16string& path) {
  CreateDirectoryW(reinterpret_cast<const wchar_t*>(path.c_str()), nullptr);
}

bool IsDirectory(const std::u16string& path) {
  return PathIsDirectoryW(reinterpret_cast<const wchar_t*>(path.c_str())) != FALSE;
}

void ChangeDirectory(const std::string& path) { SetCurrentDirectoryA(path.c_str()); }

void ChangeFileAttributes(const std::string& file, std::uint32_t attributes) {
  SetFileAttributesA(file.c_str(), attributes);
}

}  // namespace vossic
