#pragma once

#include "json/json_document.h"

namespace vossic {

// The bridge to the host's functions. Each operation looks its function up by name at every call; when the
// table has no address for it, nothing is called and the result is the empty text, false or 0. Arguments and
// results pass through unchanged. A parameter goes by its position where only the host knows its meaning.
class HostApi {
 public:
  // Shares the table, if one has been loaded.
  HostApi Copy() const { return *this; }

  // Takes a JSON object of function names and addresses. The empty text keeps the table loaded before; a text
  // that does not parse gives false and leaves no function.
  bool LoadFunctionTable(TextView table) { return functionTable.Parse(table); }

  // Shows a line in the host's console log.
  Text OutputLog(const Text& line) const;

  bool IsLoggedIn() const;
  Text GetBotId() const;
  Text GetBotName() const;
  Text GetBotAppId() const;

  // With a message id, the message is a reply to that one.
  Text SendGroupMessage(const Text& groupId, const Text& message, const Text& text3 = {},
                        const Text& repliedMessageId = {}) const;

  Text SendGroupArkThumbnail(const Text& text1, const Text& text2, const Text& text3, const Text& text4,
                             const Text& text5, const Text& text6, const Text& text7,
                             const Text& text8) const;
  Text SendGroupVoice(const Text& text1, const Text& text2 = {}, const Text& text3 = {}) const;
  Text SendGroupVideo(const Text& text1, const Text& text2 = {}, const Text& text3 = {}) const;
  Text SendGroupRichMedia(const Text& text1, const Text& text2 = {}, const Text& text3 = {}) const;

  // `pairs` holds keys and values in turn, and reaches the host as [{"key":…,"value":…},…]. An empty or odd
  // list reaches it as the empty text.
  Text SendGroupMarkdown(const Text& text1, const Text& text2 = {}, const Text& text3 = {},
                         const TextList& pairs = {}, const Text& text5 = {}, const Text& text6 = {}) const;

  Text SendPrivateMessage(const Text& text1, const Text& text2, const Text& text3 = {},
                          const Text& text4 = {}) const;
  Text SendPrivateVoice(const Text& text1, const Text& text2 = {}, const Text& text3 = {}) const;
  Text SendPrivateVideo(const Text& text1, const Text& text2 = {}, const Text& text3 = {}) const;
  Text SendPrivateRichMedia(const Text& text1, const Text& text2 = {}, const Text& text3 = {}) const;
  Text SendPrivateMarkdown(const Text& text1, const Text& text2 = {}, const Text& text3 = {},
                           const TextList& pairs = {}, const Text& text5 = {}, const Text& text6 = {}) const;

  Text SendChannelMessage(const Text& text1, const Text& text2, const Text& text3 = {},
                          const Text& text4 = {}) const;

  Text GetLatestMessageId() const;
  void SetLatestMessageId(const Text& messageId) const;
  Text RespondInteraction(const Text& text, std::int32_t number) const;
  Text GetFrameworkOnlineInfo() const;

  // The group ids between commas; the list may stand in brackets and each id in double quotes.
  Text GetCachedGroups() const;

  std::int32_t RecallPrivateMessage(const Text& text1, const Text& text2) const;
  std::int32_t RecallGroupMessage(const Text& text1, const Text& text2) const;
  std::int32_t RecallChannelMessage(const Text& text1, const Text& text2, bool flag = false) const;

 private:
  template <class Result, class... Arguments>
  Result Call(Utf16View function, const Arguments&... arguments) const;

  JsonDocument functionTable;
};

}  // namespace vossic
