#include "plugin/exports.h"

#include "common/host_memory.h"
#include "common/runtime_error.h"
#include "plugin/plugin.h"

namespace vossic {

std::int32_t VOSSIC_STDCALL Init(std::int32_t nameBuffer, std::int32_t descriptionBuffer,
                                 HostText functionTable) {
  return Guarded([&] { return InitPlugin(nameBuffer, descriptionBuffer, CopyHostText(functionTable)); }) ? 1
                                                                                                         : 0;
}

std::int32_t VOSSIC_STDCALL Enable() {
  Guarded(EnablePlugin);
  return 0;
}

std::int32_t VOSSIC_STDCALL Setting() {
  Guarded(ReloadOwner);
  return 0;
}

std::int32_t VOSSIC_STDCALL Disable() {
  Guarded(DisablePlugin);
  return 0;
}

// Only unloading releases the plug-in's state.
std::int32_t VOSSIC_STDCALL Uninit() { return 0; }

const char* VOSSIC_STDCALL GetPluginVersion() { return versionText; }

std::int32_t VOSSIC_STDCALL onGroupMsg(HostText, HostText groupId, HostText senderId, HostText messageId,
                                       HostText text, HostText, HostText, HostText) {
  Guarded([&] {
    HandleGroupMessage(
        {CopyHostText(groupId), CopyHostText(senderId), CopyHostText(messageId), CopyHostText(text)});
  });
  return 0;
}

std::int32_t VOSSIC_STDCALL onEventMsg(HostText, HostText, HostText, HostText, HostText, HostText, HostText) {
  return 0;
}

std::int32_t VOSSIC_STDCALL onFriendMsg(HostText, HostText, HostText, HostText, HostText, HostText,
                                        HostText) {
  return 0;
}

std::int32_t VOSSIC_STDCALL onGuildMsg(HostText, HostText, HostText, HostText, HostText, HostText, HostText,
                                       HostText, HostText, HostText) {
  return 0;
}

}  // namespace vossic
