#include "common/ini.h"

#include "support/check.h"
#include "support/files.h"

namespace vossic {

TEST_CASE("INI items are read, written and deleted") {
  const Scratch folder(u"设置");
  const fs::path path = folder.path / u"甲.ini";
  const Text file = PluginPath(path);
  CHECK_FALSE(WriteIniItem(file, "a", "x", "the folder is missing"));
  CHECK(ReadIniItem(file, "a", "x") == "");

  WriteFile(path, "[A]\r\n X = 中 文 \r\n[b]\r\nlong=" + std::string(11'000, 'v') + "\r\n");
  CHECK(ReadIniItem(" " + file, " a", " x") == Gbk("中 文"));
  CHECK(ReadIniItem(file, "b", "long").size() == 10'239);
  CHECK(ReadIniItem(file, "b", "x") == "");
  CHECK(ReadIniItem(file, "a", " ") == "");

  CHECK(WriteIniItem(file, "a", "y", ""));
  CHECK(WriteIniItem(file, "a", "x"));
  CHECK(WriteIniItem(file, "b"));
  CHECK(ReadFile(path) == "[A]\r\ny=\r\n");
}

}  // namespace vossic
