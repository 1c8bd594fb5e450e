#include "support/check.h"
#include "support/session.h"

namespace vossic {
namespace {

const Calls kConfirmed = {Reply("设置主人成功")};
const Calls kRefused = {Reply("验证码错误")};

// SHA-256 of "1234567890".
const std::string kDigest = "c775e7b757ede630cd0aa1113bd102661ab38829ca52a6422ab782862f268646";

std::string PendingCode(const std::string& stored) { return "[验证码]\r\n验证码=" + stored + "\r\n"; }

}  // namespace

TEST_CASE_FIXTURE(Session, "a code goes to the console only, and the hidden owner file gets its digest") {
  const Calls calls = Say("anyone", "#设置主人");
  REQUIRE(calls.size() == 2);
  const std::string code = calls[0].substr(calls[0].find('(') + 1, 10);
  CHECK(code.find_first_not_of("0123456789") == code.npos);
  CHECK(code != std::string(10, code[0]));  // by chance, once in a billion runs
  CHECK(calls ==
        Calls{"输出日志(" + code + ")", Reply("\r\n请发送控制台验证码\r\n格式：#设置主人 + 验证码")});

  const std::string file = ReadFile(ownerFile);
  const std::string digest = file.substr(file.find('=') + 1, 64);
  CHECK(file == PendingCode(digest));
  CHECK(digest.find_first_not_of("0123456789abcdef") == digest.npos);
  CHECK(IsHidden(ownerFile));
  CHECK(Say("anyone", "#设置主人" + digest) == kRefused);
}

TEST_CASE_FIXTURE(Session, "only the newest code confirms, once, with any spaces in it") {
  CHECK(Say("a", "#设置主人1234567890") == kRefused);
  CHECK(Say("a", "#设置主人 ") == kRefused);
  const std::string old = AskForCode();
  const std::string code = AskForCode();
  for (const std::string& wrong :
       {old, code + '0', code.substr(1), '\t' + code, "#设置主人" + code, std::string(" 　")}) {
    CHECK_MESSAGE(Say("a", "#设置主人" + wrong) == kRefused, wrong);
  }
  CHECK(Say("甲", "#设置主人　" + code.substr(0, 5) + ' ' + code.substr(5) + ' ') == kConfirmed);
  const std::string file = ReadFile(ownerFile);
  CHECK(file.find(PendingCode("")) != file.npos);
  CHECK(file.find("[主人]\r\n主人=甲\r\n") != file.npos);
  Restart();
  CHECK(Say("b", "#设置主人" + code) == kRefused);
}

TEST_CASE("a stored code is a lowercase SHA-256 digest, or else the code in plain form") {
  const std::string upper = "C" + kDigest.substr(1);
  const struct {
    std::string stored, typed;
    Calls answer;
  } cases[] = {
      {kDigest, "1234567890", kConfirmed},    {"1234567890", "1234567890", kConfirmed},
      {"1234567890", "1234567891", kRefused}, {"1234567890", "1", kRefused},
      {upper, "1234567890", kRefused},        {upper, upper, kRefused},
  };
  for (const auto& test : cases) {
    Session session;
    WriteFile(session.ownerFile, PendingCode(test.stored));
    CHECK_MESSAGE(session.Say("a", "#设置主人" + test.typed) == test.answer, test.stored);
  }
}

TEST_CASE_FIXTURE(Session, "a spent code is refused even when the owner file could not be emptied") {
  const std::string code = AskForCode();
  const std::string file = ReadFile(ownerFile);
  {
    const auto lock = LockAgainstWriting(ownerFile);
    CHECK(Say("first", "#设置主人" + code) == kConfirmed);
    REQUIRE(ReadFile(ownerFile) == file);
  }
  CHECK(Say("thief", "#设置主人 " + code) == kRefused);
  CHECK(Say("thief", "群发群x").empty());
  CHECK_FALSE(Say("first", "群发群x").empty());

  // Nor does it come back after a later code has been spent.
  MakeOwner("second");
  WriteFile(ownerFile, file);
  library->Disable();
  library->Enable();
  CHECK(Say("thief", "#设置主人" + code) == kRefused);
}

TEST_CASE_FIXTURE(Session, "a sender id that is empty or holds a line break confirms nothing") {
  MakeOwner("owner");
  const std::string code = AskForCode();
  const std::string file = ReadFile(ownerFile);
  for (const char* sender : {"", "a\rb", "a\n[验证码]"}) CHECK(Say(sender, "#设置主人" + code) == kRefused);
  CHECK(ReadFile(ownerFile) == file);
  CHECK(Say("next", "#设置主人" + code) == kConfirmed);
}

TEST_CASE_FIXTURE(Session, "without a data folder a code is still issued, but confirms nothing") {
  allData.Remove();
  WriteFile(allData.path, "a file in the folder's way");
  Restart();
  const std::string code = AskForCode();
  CHECK(code.size() == 10);
  CHECK(Say("a", "#设置主人" + code) == kRefused);
}

TEST_CASE_FIXTURE(Session, "owner commands get no answer from anyone else, and other texts get none at all") {
  for (const char* command : {"群发群x", "取缓存全部群"}) CHECK(Say("", command).empty());
  MakeOwner("owner");
  for (const char* sender : {"", "Owner", "owner ", "own"}) {
    for (const char* command : {"群发群x", "取缓存全部群"}) CHECK(Say(sender, command).empty());
  }
  for (const char* text : {"", "hello", " 群发群x", "群发", "取缓存全部群 ", " #设置主人"})
    CHECK(Say("owner", text).empty());
}

TEST_CASE_FIXTURE(Session, "a broadcast and a count take the ids as they stand in the host's list") {
  MakeOwner("owner");
  const struct {
    std::string list;
    std::vector<std::string> ids;
    std::string content;
  } cases[] = {{R"(["1001","g"])", {"1001", "g"}, " 你好\r\n群发群"},
               {"[1, 2,,3,]", {"1", " 2", "", "3"}, "群发群x"},
               {"乕,乚[[x]]", {"乕", "乚[x]"}, ""},
               {"[]", {}, "x"},
               {"", {}, "x"}};
  for (const auto& test : cases) {
    INFO(test.list);
    host.textResults["取缓存全部群"] = Gbk(test.list);
    const std::string count = std::to_string(test.ids.size()) + "个群";
    Calls expected = {"取缓存全部群()", Reply("\r\n开始群发，总共" + count)};
    for (const std::string& id : test.ids)
      expected.push_back("发送群消息(" + id + '|' + test.content + "||)");
    expected.push_back(Reply("\r\n发送完成，总共" + count));
    CHECK(Say("owner", "群发群" + test.content) == expected);
    CHECK(Say("owner", "取缓存全部群") ==
          Calls{"取缓存全部群()", Reply("\r\n━━━━━━━━━━━━\r\n┃缓存全部群数：" + count + "\r\n━━━━━━━━━━━━")});
  }
}

}  // namespace vossic
