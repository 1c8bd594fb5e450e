/*
 * Runs HostApi against a fake host that records its calls and gives prepared answers. A function
 * table, a JSON text of names and addresses, connects the two, and the Bridge fixture loads a full
 * one before each test. One table-driven test goes through the operations, with and without their
 * function; the others cover omitted arguments, the markdown pairs, and how the function table is
 * read, kept or emptied. Recorded calls are compared as text, the function's name followed by its
 * arguments between bars.
 */
#include "host/host_api.h"

#include "support/check.h"
#include "support/host.h"

namespace vossic {
namespace {

using Calls = std::vector<std::string>;

struct Operation {
  std::string call;    // as the host describes it
  std::string result;  // when the host answers "text" or -2
  std::string emptyResult;
  std::string (*run)(const HostApi& api);
};

// The lambda captures nothing, so it converts to the plain function pointer in Operation.
#define TEXT_OPERATION(call, invocation)                                \
  {                                                                     \
    call, "text", "", [](const HostApi& api) { return api.invocation; } \
  }
// Turns the number or bool into digits, so that one comparison serves all operations. The host's
// -2 comes back unchanged from the recalls, but as 1 from the login query, which gives a bool.
#define WORD_OPERATION(call, result, invocation)                                         \
  {                                                                                      \
    call, result, "0", [](const HostApi& api) { return std::to_string(api.invocation); } \
  }

const Operation kOperations[] = {
    TEXT_OPERATION("输出日志(1)", OutputLog("1")),
    WORD_OPERATION("是否登录()", "1", IsLoggedIn()),
    TEXT_OPERATION("取机器人id()", GetBotId()),
    TEXT_OPERATION("取机器人名()", GetBotName()),
    TEXT_OPERATION("取机器人appid()", GetBotAppId()),
    TEXT_OPERATION("发送群消息(1|2|3|4)", SendGroupMessage("1", "2", "3", "4")),
    TEXT_OPERATION("发送群缩略图ark(1|2|3|4|5|6|7|8)",
                   SendGroupArkThumbnail("1", "2", "3", "4", "5", "6", "7", "8")),
    TEXT_OPERATION("发送群语音(1|2|3)", SendGroupVoice("1", "2", "3")),
    TEXT_OPERATION("发送群视频(1|2|3)", SendGroupVideo("1", "2", "3")),
    TEXT_OPERATION("发送群富媒体(1|2|3)", SendGroupRichMedia("1", "2", "3")),
    TEXT_OPERATION(R"(发送群markdown(1|2|3|[{"key":"k","value":"v"}]|5|6))",
                   SendGroupMarkdown("1", "2", "3", {"k", "v"}, "5", "6")),
    TEXT_OPERATION("发送单聊消息(1|2|3|4)", SendPrivateMessage("1", "2", "3", "4")),
    TEXT_OPERATION("发送单聊语音(1|2|3)", SendPrivateVoice("1", "2", "3")),
    TEXT_OPERATION("发送单聊视频(1|2|3)", SendPrivateVideo("1", "2", "3")),
    TEXT_OPERATION("发送单聊富媒体(1|2|3)", SendPrivateRichMedia("1", "2", "3")),
    TEXT_OPERATION(R"(发送单聊markdown(1|2|3|[{"key":"k","value":"v"}]|5|6))",
                   SendPrivateMarkdown("1", "2", "3", {"k", "v"}, "5", "6")),
    TEXT_OPERATION("发送频道消息(1|2|3|4)", SendChannelMessage("1", "2", "3", "4")),
    TEXT_OPERATION("取最新消息id()", GetLatestMessageId()),
    {"置最新消息id(1)", "", "", [](const HostApi& api) { return api.SetLatestMessageId("1"), Text(); }},
    TEXT_OPERATION("回应互动事件(1|-7)", RespondInteraction("1", -7)),
    TEXT_OPERATION("取框架在线信息()", GetFrameworkOnlineInfo()),
    TEXT_OPERATION("取缓存全部群()", GetCachedGroups()),
    WORD_OPERATION("撤回单聊消息(1|2)", "-2", RecallPrivateMessage("1", "2")),
    WORD_OPERATION("撤回群聊消息(1|2)", "-2", RecallGroupMessage("1", "2")),
    WORD_OPERATION("撤回子频道聊消息(a|b|1)", "-2", RecallChannelMessage("a", "b", true)),
};
// A row added or lost has to be matched here on purpose.
static_assert(std::size(kOperations) == 25);

struct Bridge {
  Bridge() { REQUIRE(api.LoadFunctionTable(Host::FunctionTable())); }

  // Tells whether a call through the given api reaches the host, and takes the recorded calls away
  // so that the next question starts afresh.
  bool Logs(const HostApi& through) {
    through.OutputLog("");
    return !host.TakeCalls().empty();
  }

  Host host;
  HostApi api;
};

}  // namespace

TEST_CASE_FIXTURE(Bridge, "each operation calls its own function, or nothing when the table lacks that") {
  host.integerResult = -2;
  for (const Operation& operation : kOperations) {
    INFO(operation.call);
    const auto function = std::string_view(operation.call).substr(0, operation.call.find('('));
    // Only the expected function answers "text", so a call that went to another one would show in
    // the result too.
    host.textResults = {{function, "text"}};
    // The round before ended with a table that lacks its function, so the full one has to be
    // loaded again.
    api.LoadFunctionTable(Host::FunctionTable());
    CHECK(operation.run(api) == operation.result);
    CHECK(host.TakeCalls() == Calls{operation.call});

    // This table has the other functions but not this one. The operation must then give its empty
    // result without calling anything in its place.
    api.LoadFunctionTable(Host::FunctionTable(function));
    CHECK(operation.run(api) == operation.emptyResult);
    CHECK(host.calls.empty());
  }
}

TEST_CASE_FIXTURE(Bridge,
                  "omitted arguments arrive as empty texts and 0, and a null result is the empty text") {
  // No answer is prepared here, so the host's result is null.
  CHECK(api.SendGroupMessage("1", "") == "");
  api.SendPrivateMarkdown("1");
  api.RecallChannelMessage("1", "2");
  CHECK(host.TakeCalls() == Calls{"发送群消息(1|||)", "发送单聊markdown(1|||||)", "撤回子频道聊消息(1|2|0)"});
}

TEST_CASE_FIXTURE(Bridge, "markdown pairs arrive as JSON in their order, and an odd list not at all") {
  // In GBK the second byte of 乗 is 0x5C, the code of the backslash. Escaping byte by byte would
  // double it and spoil the character.
  api.SendGroupMarkdown("", "", "", {Gbk("乗"), "a\"/\n", "", ""});
  // Three texts leave "c" without a value. The message is still sent, but its pairs argument is
  // empty rather than cut down to the first pair.
  api.SendGroupMarkdown("", "", "", {"a", "b", "c"});
  CHECK(Utf8(host.calls.at(0).arguments[3]) == R"([{"key":"乗","value":"a\"\/\n"},{"key":"","value":""}])");
  CHECK(host.calls.at(1).arguments[3] == "");
}

TEST_CASE_FIXTURE(Bridge, "an address is the low 32 bits of a number under the plain name") {
  const std::uint64_t address = Host::AddressOf("输出日志");
  const std::string digits = std::to_string(address);
  // Adding 2^32 leaves the low 32 bits alone, so the first case still logs. In the second the
  // later of two equal names counts and the fraction is dropped. A number in quotes, an escaped
  // spelling of the name and an array give no address.
  const std::pair<std::string, bool> cases[] = {
      {"{'输出日志':" + std::to_string(address + (std::uint64_t{1} << 32)) + "}", true},
      {"{'输出日志':0,'输出日志':" + digits + ".9}", true},
      {"{'输出日志':'" + digits + "'}", false},
      {R"({'\u8f93出日志':)" + digits + "}", false},
      {"[" + digits + "]", false},
  };
  for (const auto& test : cases) {
    // Loading succeeds for all five, as they are well-formed JSON; a missing address shows only
    // when the function is called. A refused address must also not leave the one from the case
    // before in use.
    CHECK(api.LoadFunctionTable(Gbk(test.first)));
    CHECK_MESSAGE(Logs(api) == test.second, test.first);
  }
}

TEST_CASE_FIXTURE(Bridge, "the empty text keeps the table and bad text empties it, for a copy too") {
  const HostApi copy = api.Copy();
  CHECK(api.LoadFunctionTable(""));
  CHECK(Logs(copy));
  // The colon after the closing brace makes a complete table bad text.
  CHECK_FALSE(api.LoadFunctionTable(Host::FunctionTable() + ':'));
  CHECK_FALSE(Logs(copy));
  CHECK_FALSE(Logs(HostApi()));
}

}  // namespace vossic
