// Plays an owner's set-up and a broadcast against Vossic.dll, prints what happens, and fails as soon as the
// library does not answer as it should.
#include <fcntl.h>
#include <io.h>

#include <iostream>
#include <utility>

#include "common/text.h"
#include "support/encoding.h"
#include "support/session.h"

namespace vossic {
namespace {

const std::string kPrompt = "\r\n请发送控制台验证码\r\n格式：#设置主人 + 验证码";
const std::string kCount = "\r\n━━━━━━━━━━━━\r\n┃缓存全部群数：3个群\r\n━━━━━━━━━━━━";

void Expect(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error("expected " + what);
}

void Print(const std::string& label, const Text& text) {
  constexpr std::size_t kLabelWidth = 22;
  std::string margin = label;
  for (const Text& line : SplitText(text, "\r\n")) {
    if (line.empty()) continue;
    margin.resize(kLabelWidth, ' ');
    std::cout << std::exchange(margin, "") << Utf8(line) << '\n';
  }
}

class Demo {
 public:
  void Play() {
    session.host.textResults["取缓存全部群"] = R"(["1001","1002","1003"])";
    Print("host loads", Text(Session::name.bytes) + ' ' + session.library->GetPluginVersion() + ": " +
                            Session::description.bytes);

    Scene("Alice becomes the owner, with a code from the host's console");
    const std::string code = Say("alice", "#设置主人", {"1001 re " + kPrompt});
    Say("mallory", "#设置主人 12345", {"1001 re 验证码错误"});
    Say("alice", "#设置主人 " + code, {"1001 re 设置主人成功"});

    Scene("The owner counts the groups and broadcasts; a stranger cannot");
    const std::string news = "今晚八点维护";
    Say("alice", "取缓存全部群", {"1001 re " + kCount});
    Say("alice", "群发群" + news,
        {"1001 re \r\n开始群发，总共3个群", "1001 " + news, "1002 " + news, "1003 " + news,
         "1001 re \r\n发送完成，总共3个群"});
    Say("mallory", "群发群快来领奖", {});

    Scene("The operator presses the plug-in's settings button");
    OpenSettings();

    Scene("The owner and a pending code outlast a restart");
    const std::string pending = Say("bob", "#设置主人", {"1001 re " + kPrompt});
    Expect(IsHidden(session.ownerFile), "a hidden owner file");
    Expect(ReadFile(session.ownerFile).find(pending) == std::string::npos, "no code in the owner file");
    session.Restart();
    Print("host", "unloads Vossic.dll and loads it again");
    Say("alice", "取缓存全部群", {"1001 re " + kCount});
    Say("bob", "#设置主人" + pending, {"1001 re 设置主人成功"});
    Say("alice", "群发群我还在吗", {});
  }

 private:
  static void Scene(const char* title) { std::cout << "\n# " << title << '\n'; }

  // Each expected message is its group, "re" for a reply, and its text. Gives the console line, if one came.
  std::string Say(const std::string& sender, const std::string& text, const Calls& expected) {
    Print(sender + " in 1001", Gbk(text));
    session.library->onGroupMsg("", "1001", sender.c_str(), "m", Gbk(text).c_str(), "", "", "");
    const Text logLine = session.host.LastLogLine();
    Print("  console", logLine);

    Calls sent;
    for (const HostCall& call : std::exchange(session.host.calls, {})) {
      if (call.function != "发送群消息") continue;
      const Text& group = call.arguments[0];
      const Text& message = call.arguments[1];
      const bool isReply = call.arguments[3] == "m";
      Print((isReply ? "  bot replies in " : "  bot sends to ") + group, message);
      sent.push_back(group + (isReply ? " re " : " ") + Utf8(message));
    }
    if (sent.empty()) std::cout << "  (no answer)\n";
    Expect(sent == expected, "another answer to " + text);
    return logLine;
  }

  void OpenSettings() const {
    static Text box;
    Library::onBox = [](const char* text, const char* caption, std::uint32_t /*style*/) {
      box = Text(caption) + text;
    };
    session.library->Setting();
    Print("  message box", box);
    Expect(Utf8(box) == "信息：刷新主人成功", "another message box");
  }

  Session session;
};

}  // namespace
}  // namespace vossic

int main() {
  _setmode(_fileno(stdout), _O_BINARY);
  try {
    vossic::Demo().Play();
  } catch (const std::exception& error) {
    std::cout << "The demo failed: " << error.what() << '\n';
    return 1;
  }
}
