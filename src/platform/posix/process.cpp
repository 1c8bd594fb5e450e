#include "platform/process.h"

#include <algorithm>
#include <cstdlib>

#include "platform/code_page.h"
#include "platform/posix/stand_in.h"

namespace vossic {

std::string ProgramPath() {
  std::u16string units = std::filesystem::read_symlink("/proc/self/exe").u16string();
  std::ranges::replace(units, u'/', u'\\');
  std::string path(2 * units.size(), '\0');
  path.resize(EncodeCodePage(units, path));
  return path;
}

void ShowSystemBox(const char* text, const char* caption, std::uint32_t style) {
  if (onSystemBox) onSystemBox(text, caption, style);
}

void EndProcess(int exitCode) { std::exit(exitCode); }

}  // namespace vossic
