#include "support/library.h"

#include "platform/posix/stand_in.h"
#include "plugin/plugin.h"

namespace vossic {

Library::Library()
    : module(nullptr, [](void*) { DestroyGlobals(); }),
      Init(vossic::Init),
      Enable(vossic::Enable),
      Setting(vossic::Setting),
      Disable(vossic::Disable),
      Uninit(vossic::Uninit),
      GetPluginVersion(vossic::GetPluginVersion),
      onGroupMsg(vossic::onGroupMsg) {
  onSystemBox = [](const char* text, const char* caption, std::uint32_t style) {
    if (onBox) onBox(text, caption, style);
  };
  ProgramStart();
}

}  // namespace vossic
