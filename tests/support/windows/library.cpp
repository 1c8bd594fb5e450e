#include "support/library.h"

#include <bit>
#include <stdexcept>

#include "support/windows/image.h"

namespace vossic {
namespace {

std::shared_ptr<void> Load() {
  HMODULE module = LoadLibraryA("Vossic.dll");
  if (!module) throw std::runtime_error("Vossic.dll does not load");
  return {module, FreeLibrary};
}

int WINAPI CatchBox(HWND /*owner*/, const char* text, const char* caption, UINT style) {
  if (Library::onBox) Library::onBox(text, caption, style);
  return IDOK;
}

}  // namespace

Library::Library() : module(Load()) {
  const auto find = [this]<class Function>(Function& function, const char* name) {
    function = std::bit_cast<Function>(GetProcAddress(static_cast<HMODULE>(module.get()), name));
    if (!function) throw std::runtime_error(std::string("Vossic.dll does not export ") + name);
  };
  find(Init, "Init");
  find(Enable, "Enable");
  find(Setting, "Setting");
  find(Disable, "Disable");
  find(Uninit, "Uninit");
  find(GetPluginVersion, "GetPluginVersion");
  find(onGroupMsg, "onGroupMsg");
  Image(module.get()).Redirect("MessageBoxA", CatchBox);
}

}  // namespace vossic
