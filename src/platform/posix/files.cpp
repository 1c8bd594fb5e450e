#include "platform/files.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/posix/stand_in.h"

namespace vossic {

namespace fs = std::filesystem;

fs::path NativePath(std::u16string path) {
  std::ranges::replace(path, u'\\', u'/');
  return path;
}

fs::path NativePath(std::string_view path) {
  std::u16string units(path.size(), u'\0');
  units.resize(DecodeCodePage(path, units));
  return NativePath(std::move(units));
}

void MakeDirectory(const std::u16string& path) {
  std::error_code ignored;
  fs::create_directory(NativePath(path), ignored);
}

bool IsDirectory(const std::u16string& path) {
  std::error_code ignored;
  return fs::is_directory(NativePath(path), ignored);
}

void ChangeDirectory(const std::string& path) {
  std::error_code ignored;
  fs::current_path(NativePath(path), ignored);
}

void ChangeFileAttributes(const std::string& file, std::uint32_t attributes) {
  const fs::perms others = (attributes & kHiddenFile) ? fs::perms::none : fs::perms::others_read;
  std::error_code ignored;
  fs::permissions(NativePath(file), kHiddenPermissions | others, ignored);
}

}  // namespace vossic
