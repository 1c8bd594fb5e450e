#include "plugin/exports.h"

#include "plugin/plugin.h"

namespace vossic {

std::int32_t VOSSIC_STDCALL Init(std::int32_t, std::int32_t, HostText) { return 0; }

std::int32_t VOSSIC_STDCALL Enable() { return 0; }

std::int32_t VOSSIC_STDCALL Setting() { return 0; }

std::int32_t VOSSIC_STDCALL Disable() { return 0; }

std::int32_t VOSSIC_STDCALL Uninit() { return 0; }

const char* VOSSIC_STDCALL GetPluginVersion() { return versionText; }

std::int32_t VOSSIC_STDCALL onGroupMsg(HostText, HostText, HostText, HostText, HostText, HostText, HostText,
                                       HostText) {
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
