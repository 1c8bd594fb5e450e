// The ten functions through which the host drives the plug-in. The host may call them in any order, from one
// thread at a time. Its texts are GBK or null, and are only read, during the call. Unless said otherwise, the
// result is 0.
#pragma once

#include <cstdint>

namespace vossic {

using HostText = const char*;

extern "C" {

// Writes the plug-in's name and description into the buffers at the two addresses and takes the host's
// function table. 1 when the table parsed.
std::int32_t VOSSIC_STDCALL Init(std::int32_t nameBuffer, std::int32_t descriptionBuffer,
                                 HostText functionTable);
std::int32_t VOSSIC_STDCALL Enable();
std::int32_t VOSSIC_STDCALL Setting();
std::int32_t VOSSIC_STDCALL Disable();
std::int32_t VOSSIC_STDCALL Uninit();

// The text belongs to the library and lasts until it is unloaded.
const char* VOSSIC_STDCALL GetPluginVersion();

std::int32_t VOSSIC_STDCALL onGroupMsg(HostText, HostText groupId, HostText senderId, HostText messageId,
                                       HostText text, HostText, HostText, HostText);

// Traffic that the plug-in ignores.
std::int32_t VOSSIC_STDCALL onEventMsg(HostText, HostText, HostText, HostText, HostText, HostText, HostText);
std::int32_t VOSSIC_STDCALL onFriendMsg(HostText, HostText, HostText, HostText, HostText, HostText, HostText);
std::int32_t VOSSIC_STDCALL onGuildMsg(HostText, HostText, HostText, HostText, HostText, HostText, HostText,
                                       HostText, HostText, HostText);
}

}  // namespace vossic
