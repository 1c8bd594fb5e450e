// Any messages from any senders, and any group list: nobody becomes owner without the code that the console
// showed, and nothing is done for anyone but the owner.
#include <fuzzer/FuzzedDataProvider.h>

#include "common/text.h"
#include "fuzz/fuzz.h"
#include "support/encoding.h"
#include "support/session.h"

namespace vossic {
namespace {

// Cut at the first zero because the library receives C strings; the model then compares the same
// text that the library saw.
Text AnyText(FuzzedDataProvider& input) { return Text(UpToZero<char>(input.ConsumeRandomLengthString(64))); }

// Mostly made of command words and codes, which chance would never hit.
Text Message(FuzzedDataProvider& input, const TextList& codes) {
  Text message = Gbk(input.PickValueInArray({"#设置主人", "群发群", "取缓存全部群", ""}));
  for (int pieces = input.ConsumeIntegralInRange(0, 3); pieces > 0; --pieces) {
    // The highest choice stands for random text. With two codes, 0 and 1 pick a code and 2 picks
    // random text; without codes it is random text each time.
    const auto choice = input.ConsumeIntegralInRange<std::size_t>(0, codes.size());
    message += choice < codes.size() ? codes[choice] : AnyText(input);
  }
  return message;
}

}  // namespace

void Fuzz(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Session session;
  session.host.textResults["取缓存全部群"] = AnyText(input);
  const Text setOwner = Gbk("#设置主人");
  // Keeps used and replaced codes as well, so that they are tried again after they should have
  // stopped working.
  TextList codes;
  Text pendingCode;
  Text owner;

  while (input.remaining_bytes() > 0) {
    // Until there is an owner, this choice gives an empty sender.
    const Text sender = input.ConsumeBool() ? owner : AnyText(input);
    const Text text = Message(input, codes);
    // The checks count the calls made for one message, so those of the message before must go.
    session.host.calls.clear();
    session.library->onGroupMsg(nullptr, "g", sender.c_str(), "m", text.c_str(), nullptr, nullptr, nullptr);
    const std::vector<HostCall>& calls = session.host.calls;

    if (text == setOwner) {
      Require(calls.size() == 2, "a request is answered by a console line and a prompt");
      // A further request replaces the pending code, and only the newest one may confirm.
      pendingCode = codes.emplace_back(session.host.LastLogLine());
    } else if (text.starts_with(setOwner)) {
      Require(calls.size() == 1, "an attempt is answered by one reply");
      // A refused attempt changes neither the owner nor the pending code of the model.
      if (calls[0].arguments.at(1) == Gbk("验证码错误")) continue;
      Require(!pendingCode.empty() && RemoveAllSpaces(text) == setOwner + pendingCode,
              "only the pending code confirms");
      Require(!sender.empty() && sender.find_first_of("\r\n") == Text::npos,
              "an owner's id fits on one line");
      owner = sender;
      // A code works once: with none pending, the next confirmation breaks the rule above.
      pendingCode.clear();
    } else {
      const bool isCommand = text.starts_with(Gbk("群发群")) || text == Gbk("取缓存全部群");
      // An empty sender equals the still empty owner, so equality alone would let it command
      // before anyone is owner.
      Require(!calls.empty() == (isCommand && !owner.empty() && sender == owner),
              "the owner is obeyed, and nobody else");
    }
  }
}

}  // namespace vossic
