#pragma once

#include <optional>
#include <set>

#include "common/conversion.h"
#include "dictionary/typed_hash_table.h"
#include "host/host_api.h"

namespace vossic {

// Converted once, since every chat message is compared with them.
struct CommandWords {
  Text setOwner = Utf16ToGbk(u"#设置主人");
  Text broadcast = Utf16ToGbk(u"群发群");
  Text countGroups = Utf16ToGbk(u"取缓存全部群");
};

// All of the plug-in's state.
struct Globals {
  HostApi hostApi;
  TypedHashTable configDictionary;  // its table's only holder
  Text dataFolder;                  // ends with a backslash; empty before `Init`
  Text ownerId;                     // empty when there is no owner
  std::set<Text> spentCodes;        // typed in public, so never accepted again, whatever the owner file says
  CommandWords commandWords;
};

// Set from load to unload.
extern std::optional<Globals> globals;

}  // namespace vossic
