#include "plugin/data_folder.h"

#include <algorithm>

#include "common/conversion.h"
#include "platform/files.h"

namespace vossic {
namespace {

void CreateDirectoryPath(Utf16 path) {
  if (path.size() <= Utf16View(u"C:").size()) return;
  std::ranges::replace(path, u'/', u'\\');
  const std::size_t endOfDrive = path.find(u'\\');
  for (std::size_t at = 0; at < path.size(); ++at) {
    if (path[at] == u'\\' && at != endOfDrive) MakeDirectory(path.substr(0, at));
  }
  MakeDirectory(path);
}

}  // namespace

bool EnsureDirectory(TextView path) {
  const Utf16 widePath = GbkToUtf16(path);
  CreateDirectoryPath(widePath);
  return !widePath.empty() && IsDirectory(widePath);
}

}  // namespace vossic
