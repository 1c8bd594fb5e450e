#include "support/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/conversion.h"
#include "support/encoding.h"

namespace vossic {

Text PluginPath(const fs::path& path) {
  Utf16 units = path.u16string();
  std::ranges::replace(units, u'/', u'\\');
  return Utf16ToGbk(units);
}

std::string ReadFile(const fs::path& file) {
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return Utf8(content.str());
}

void WriteFile(const fs::path& file, std::string_view content) {
  fs::create_directories(file.parent_path());
  fs::remove(file);  // Windows does not overwrite a hidden file
  std::ofstream(file, std::ios::binary) << Gbk(content);
}

Scratch::Scratch(const fs::path& name) : path(ProgramFolder() / name) { Remove(); }

void Scratch::Remove() const {
  if (fs::is_directory(path)) {
    for (const fs::path& file : fs::recursive_directory_iterator(path)) ForgetIniFile(file);
  }
  fs::remove_all(path);
}

}  // namespace vossic
