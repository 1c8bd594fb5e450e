#include "plugin/data_folder.h"

#include "plugin/config.h"
#include "support/check.h"
#include "support/files.h"

namespace vossic {

TEST_CASE("a folder is made level by level, as far as that is possible") {
  const Scratch base("base");
  const Text path = PluginPath(base.path) + Gbk("/乗\\数据\\");
  CHECK(EnsureDirectory(path));
  CHECK(fs::is_directory(base.path / u"乗" / u"数据"));
  CHECK(EnsureDirectory(path));

  WriteFile(base.path / "file", "");
  CHECK_FALSE(EnsureDirectory(PluginPath(base.path / "file")));
  CHECK_FALSE(EnsureDirectory(PluginPath(base.path / "file" / "below")));
  for (const char* relative : {"", "ab", "first\\second"}) CHECK_FALSE(EnsureDirectory(relative));
}

TEST_CASE("each configuration item with a value is stored under its section and name") {
  const Scratch folder("config");
  const fs::path file = folder.path / "config.ini";
  TypedHashTable dictionary;
  dictionary.Create(EntryType::kText, EntryType::kText);
  LoadConfig(PluginPath(file), dictionary);
  CHECK(dictionary.Count() == 0);

  WriteFile(file,
            "[a]\r\nx=0\r\nx=1\r\ny=\r\n; note=1\r\n\r\nk=p=q\r\nabc\r\n[empty]\r\n[乙]\r\n名 = 值\r\n");
  LoadConfig(PluginPath(file), dictionary);
  CHECK(dictionary.Count() == 4);
  const std::pair<const char*, const char*> entries[] = {
      {"a.x", "1"}, {"a.k", "p=q"}, {"a.", "abc"}, {"乙.名", "值"}};
  for (const auto& [key, value] : entries) CHECK(dictionary.Get(Gbk(key)) == Item(Gbk(value)));
  DestroyHashTable(dictionary.GetHandle());
}

}  // namespace vossic
