// The three chat commands. Anyone in any group can send a message, so nothing in one is trusted.
#include "common/random.h"
#include "common/text.h"
#include "plugin/globals.h"
#include "plugin/owner_file.h"
#include "plugin/plugin.h"

namespace vossic {
namespace {

constexpr int kCodeDigits = 10;

void Reply(const GroupMessage& message, const Text& text) {
  globals->hostApi.SendGroupMessage(message.groupId, text, {}, message.messageId);
}

bool IsFromOwner(const GroupMessage& message) {
  return !globals->ownerId.empty() && message.senderId == globals->ownerId;
}

// Anyone may ask for a code, since only the host's console shows it.
void IssueCode(const GroupMessage& message) {
  Text code;
  for (int i = 0; i < kCodeDigits; ++i) code += ToText(RandomInteger(0, 9));
  OwnerFile(globals->dataFolder).WritePendingCode(code);
  globals->hostApi.OutputLog(code);
  Reply(message, Utf16ToGbk(u"\r\n请发送控制台验证码\r\n格式：#设置主人 + 验证码"));
}

void ConfirmCode(const GroupMessage& message) {
  const Text code = ReplaceText(RemoveAllSpaces(message.text), globals->commandWords.setOwner, "", 1);
  const OwnerFile file(globals->dataFolder);
  if (!OwnerFile::CanHoldOwner(message.senderId) || globals->spentCodes.contains(code) ||
      !file.IsPendingCode(code)) {
    Reply(message, Utf16ToGbk(u"验证码错误"));
    return;
  }
  globals->spentCodes.insert(code);
  file.WriteOwner(message.senderId);
  Reply(message, Utf16ToGbk(u"设置主人成功"));
  globals->ownerId = message.senderId;
}

// The ids are taken as they stand between the commas, blanks included.
TextList CachedGroups() {
  Text list = globals->hostApi.GetCachedGroups();
  list = ReplaceText(list, "[", "", 1);
  list = ReplaceText(list, "]", "", 1);
  return SplitText(ReplaceText(list, "\"", ""));
}

Text GroupCount(const TextList& groups) { return ToText(groups.size()) + Utf16ToGbk(u"个群"); }

void Broadcast(const GroupMessage& message) {
  const TextList groups = CachedGroups();
  const Text content = message.text.substr(globals->commandWords.broadcast.size());
  Reply(message, Utf16ToGbk(u"\r\n开始群发，总共") + GroupCount(groups));
  for (const Text& groupId : groups) globals->hostApi.SendGroupMessage(groupId, content);
  Reply(message, Utf16ToGbk(u"\r\n发送完成，总共") + GroupCount(groups));
}

void CountGroups(const GroupMessage& message) {
  const Text rule = Utf16ToGbk(u"\r\n━━━━━━━━━━━━");
  Reply(message, rule + Utf16ToGbk(u"\r\n┃缓存全部群数：") + GroupCount(CachedGroups()) + rule);
}

}  // namespace

void HandleGroupMessage(const GroupMessage& message) {
  const CommandWords& words = globals->commandWords;
  if (message.text == words.setOwner) {
    IssueCode(message);
  } else if (message.text.starts_with(words.setOwner)) {
    ConfirmCode(message);
  } else if (message.text.starts_with(words.broadcast) && IsFromOwner(message)) {
    Broadcast(message);
  } else if (message.text == words.countGroups && IsFromOwner(message)) {
    CountGroups(message);
  }
}

}  // namespace vossic
