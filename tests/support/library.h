#pragma once

#include <memory>

#include "common/types.h"
#include "plugin/exports.h"

namespace vossic {

// The plug-in, loaded for as long as this object lives. On Windows it is the Vossic.dll beside the program,
// known only by its exports; elsewhere the same code is linked in.
class Library {
 public:
  Library();

  // Receives each message box that the plug-in shows, with its texts in GBK.
  static inline void (*onBox)(const char* text, const char* caption, std::uint32_t style) = nullptr;

  // Owns the load. On Windows it is the module handle.
  const std::shared_ptr<void> module;

  decltype(&vossic::Init) Init;
  decltype(&vossic::Enable) Enable;
  decltype(&vossic::Setting) Setting;
  decltype(&vossic::Disable) Disable;
  decltype(&vossic::Uninit) Uninit;
  decltype(&vossic::GetPluginVersion) GetPluginVersion;
  decltype(&vossic::onGroupMsg) onGroupMsg;
};

}  // namespace vossic
