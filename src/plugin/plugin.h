// What the exports do, once the host's texts have been copied. They may run in any order between
// `ProgramStart` and `DestroyGlobals`.
#pragma once

#include "common/types.h"

namespace vossic {

inline constexpr Utf16View pluginName = u"Vossic";
inline constexpr Utf16View pluginDescription = u"向全部群推送主动消息";
inline constexpr const char* versionText = "1.0.0";

// Runs when the library is loaded: the host's folder becomes the current directory, and the globals are made.
void ProgramStart();

// Runs when the library is unloaded.
void DestroyGlobals();

// Registers with the host; touches no file. A buffer address of 0 is skipped. False when the table does not
// parse.
bool InitPlugin(std::int32_t nameBuffer, std::int32_t descriptionBuffer, const Text& functionTable);

// Makes the data folder, and reads the configuration and the owner from it.
void EnablePlugin();

// Reads the owner again, and says so in a message box.
void ReloadOwner();

// Drops the configuration. Commands go on being handled.
void DisablePlugin();

struct GroupMessage {
  Text groupId;
  Text senderId;
  Text messageId;
  Text text;
};

// Runs the command that the message holds, if it holds one that its sender may give.
void HandleGroupMessage(const GroupMessage& message);

}  // namespace vossic
