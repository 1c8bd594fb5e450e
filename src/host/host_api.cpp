#include "host/host_api.h"

#include "common/conversion.h"
#include "common/host_memory.h"

namespace vossic {
namespace {

Text KeyValueListJson(const TextList& pairs) {
  if (pairs.empty() || pairs.size() % 2 != 0) return {};
  JsonDocument list = JsonDocument::NewArray();
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    const Text pair = '[' + ToText(i / 2) + ']';
    list.SetString(pair + ".key", pairs[i]);
    list.SetString(pair + ".value", pairs[i + 1]);
  }
  return list.ToText();
}

}  // namespace

template <class Result, class... Arguments>
Result HostApi::Call(Utf16View function, const Arguments&... arguments) const {
  return CallFunctionByAddress<Result>(ToInteger(functionTable.GetInt64W(function)), arguments...);
}

Text HostApi::OutputLog(const Text& line) const { return Call<Text>(u"输出日志", line); }

bool HostApi::IsLoggedIn() const { return Call<bool>(u"是否登录"); }

Text HostApi::GetBotId() const { return Call<Text>(u"取机器人id"); }

Text HostApi::GetBotName() const { return Call<Text>(u"取机器人名"); }

Text HostApi::GetBotAppId() const { return Call<Text>(u"取机器人appid"); }

Text HostApi::SendGroupMessage(const Text& groupId, const Text& message, const Text& text3,
                               const Text& repliedMessageId) const {
  return Call<Text>(u"发送群消息", groupId, message, text3, repliedMessageId);
}

Text HostApi::SendGroupArkThumbnail(const Text& text1, const Text& text2, const Text& text3,
                                    const Text& text4, const Text& text5, const Text& text6,
                                    const Text& text7, const Text& text8) const {
  return Call<Text>(u"发送群缩略图ark", text1, text2, text3, text4, text5, text6, text7, text8);
}

Text HostApi::SendGroupVoice(const Text& text1, const Text& text2, const Text& text3) const {
  return Call<Text>(u"发送群语音", text1, text2, text3);
}

Text HostApi::SendGroupVideo(const Text& text1, const Text& text2, const Text& text3) const {
  return Call<Text>(u"发送群视频", text1, text2, text3);
}

Text HostApi::SendGroupRichMedia(const Text& text1, const Text& text2, const Text& text3) const {
  return Call<Text>(u"发送群富媒体", text1, text2, text3);
}

Text HostApi::SendGroupMarkdown(const Text& text1, const Text& text2, const Text& text3,
                                const TextList& pairs, const Text& text5, const Text& text6) const {
  return Call<Text>(u"发送群markdown", text1, text2, text3, KeyValueListJson(pairs), text5, text6);
}

Text HostApi::SendPrivateMessage(const Text& text1, const Text& text2, const Text& text3,
                                 const Text& text4) const {
  return Call<Text>(u"发送单聊消息", text1, text2, text3, text4);
}

Text HostApi::SendPrivateVoice(const Text& text1, const Text& text2, const Text& text3) const {
  return Call<Text>(u"发送单聊语音", text1, text2, text3);
}

Text HostApi::SendPrivateVideo(const Text& text1, const Text& text2, const Text& text3) const {
  return Call<Text>(u"发送单聊视频", text1, text2, text3);
}

Text HostApi::SendPrivateRichMedia(const Text& text1, const Text& text2, const Text& text3) const {
  return Call<Text>(u"发送单聊富媒体", text1, text2, text3);
}

Text HostApi::SendPrivateMarkdown(const Text& text1, const Text& text2, const Text& text3,
                                  const TextList& pairs, const Text& text5, const Text& text6) const {
  return Call<Text>(u"发送单聊markdown", text1, text2, text3, KeyValueListJson(pairs), text5, text6);
}

Text HostApi::SendChannelMessage(const Text& text1, const Text& text2, const Text& text3,
                                 const Text& text4) const {
  return Call<Text>(u"发送频道消息", text1, text2, text3, text4);
}

Text HostApi::GetLatestMessageId() const { return Call<Text>(u"取最新消息id"); }

void HostApi::SetLatestMessageId(const Text& messageId) const { Call<void>(u"置最新消息id", messageId); }

Text HostApi::RespondInteraction(const Text& text, std::int32_t number) const {
  return Call<Text>(u"回应互动事件", text, number);
}

Text HostApi::GetFrameworkOnlineInfo() const { return Call<Text>(u"取框架在线信息"); }

Text HostApi::GetCachedGroups() const { return Call<Text>(u"取缓存全部群"); }

std::int32_t HostApi::RecallPrivateMessage(const Text& text1, const Text& text2) const {
  return Call<std::int32_t>(u"撤回单聊消息", text1, text2);
}

std::int32_t HostApi::RecallGroupMessage(const Text& text1, const Text& text2) const {
  return Call<std::int32_t>(u"撤回群聊消息", text1, text2);
}

std::int32_t HostApi::RecallChannelMessage(const Text& text1, const Text& text2, bool flag) const {
  return Call<std::int32_t>(u"撤回子频道聊消息", text1, text2, flag);
}

}  // namespace vossic
