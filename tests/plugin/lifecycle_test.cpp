#include <algorithm>

#include "plugin/globals.h"
#include "plugin/plugin.h"
#include "support/check.h"
#include "support/session.h"

namespace vossic {
namespace {

bool Obeys(Session& session, const std::string& sender) {
  return !session.Say(sender, "取缓存全部群").empty();
}

}  // namespace

TEST_CASE("loading makes the host's folder the current directory") {
  fs::current_path(ProgramFolder().parent_path());
  const Library library;
  CHECK(fs::current_path() == ProgramFolder());
  CHECK(Text(library.GetPluginVersion()) == "1.0.0");
}

TEST_CASE("Init writes the name and the description and nothing else; Enable makes the data folder") {
  const Scratch data(u"插件数据");
  static HostBuffer name;
  static HostBuffer description;
  std::ranges::fill(name.bytes, '.');
  std::ranges::fill(description.bytes, '.');
  const Library library;
  CHECK(library.Init(name.Address(), 0, nullptr) == 1);
  CHECK(library.Init(0, description.Address(), "{") == 0);
  CHECK(Text(name.bytes, 256) == Text("Vossic") + '\0' + Text(249, '.'));
  CHECK(Text(description.bytes, 256) == Gbk("向全部群推送主动消息") + '\0' + Text(235, '.'));
  CHECK_FALSE(fs::exists(data.path));
  CHECK(library.Enable() == 0);
  CHECK(fs::is_empty(data.path / "Vossic"));
}

TEST_CASE("Setting reads the owner again and says so") {
  Session session;
  session.MakeOwner("old");
  WriteFile(session.ownerFile, "[主人]\r\n主人=new\r\n");
  CHECK(Obeys(session, "old"));

  static Calls boxes;
  Library::onBox = [](const char* text, const char* caption, std::uint32_t style) {
    boxes.push_back(Utf8(caption) + Utf8(text));
    CHECK(style == 0x2000);
  };
  CHECK(session.library->Setting() == 0);
  Library::onBox = nullptr;
  CHECK(boxes == Calls{"信息：刷新主人成功"});
  CHECK(Obeys(session, "new"));
  CHECK_FALSE(Obeys(session, "old"));

  WriteFile(session.ownerFile, "");
  session.library->Setting();
  CHECK_FALSE(Obeys(session, "new"));
}

TEST_CASE("the owner and a pending code outlast Disable, Uninit and unloading") {
  Session session;
  session.MakeOwner("first");
  const std::string code = session.AskForCode();
  CHECK(session.library->Disable() == 0);
  CHECK(session.library->Uninit() == 0);
  CHECK(Obeys(session, "first"));
  session.Restart();
  CHECK(Obeys(session, "first"));
  CHECK(session.Say("second", "#设置主人" + code) == Calls{Reply("设置主人成功")});
  CHECK(Obeys(session, "second"));
  CHECK_FALSE(Obeys(session, "first"));
}

TEST_CASE("a host function that the table lacks is not called") {
  Session session;
  session.MakeOwner("owner");
  session.host.textResults["取缓存全部群"] = "[1]";
  const auto broadcastWith = [&](const Text& table) {
    session.library->Init(0, 0, table.c_str());
    return session.Say("owner", "群发群x");
  };
  CHECK(broadcastWith(Host::FunctionTable("取缓存全部群")) ==
        Calls{Reply("\r\n开始群发，总共0个群"), Reply("\r\n发送完成，总共0个群")});
  CHECK(broadcastWith(Host::FunctionTable("发送群消息")) == Calls{"取缓存全部群()"});
  CHECK(broadcastWith(Host::FunctionTable() + ',').empty());
}

TEST_CASE("in any order of calls, the owner is obeyed once Init and then Enable or Setting have run") {
  Session session;
  session.MakeOwner("owner");
  const Text table = Host::FunctionTable();
  std::string order = "DEISU";
  do {
    INFO(order);
    const Library& library = session.library.emplace();
    bool initialised = false;
    bool ownerRead = false;
    for (const char call : order) {
      if (call == 'D') library.Disable();
      if (call == 'E') library.Enable();
      if (call == 'I') initialised = library.Init(0, 0, table.c_str());
      if (call == 'S') library.Setting();
      if (call == 'U') library.Uninit();
      if (call == 'E' || call == 'S') ownerRead = initialised;
      CHECK(Obeys(session, "owner") == ownerRead);
    }
  } while (std::ranges::next_permutation(order).found);
}

// No export shows the configuration, so this one runs the linked-in code in both builds.
TEST_CASE("each Enable fills a new configuration table, and Disable drops it") {
  const Scratch data(u"插件数据");
  const fs::path file = data.path / "Vossic" / "config.ini";
  ProgramStart();
  InitPlugin(0, 0, "");
  const TypedHashTable& config = globals->configDictionary;
  WriteFile(file, "[a]\r\nx=1\r\n");
  EnablePlugin();
  WriteFile(file, "[b]\r\ny=2\r\n");
  EnablePlugin();
  CHECK(config.Count() == 1);
  CHECK(config.Get("b.y") == Item("2"));
  DisablePlugin();
  CHECK_FALSE(config.IsValid());
  DestroyGlobals();
}

}  // namespace vossic
