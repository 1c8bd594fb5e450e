// A program that links this file starts with MinGW's shared libgcc loaded, as another plug-in may have it.
#include <windows.h>

#include <stdexcept>

namespace {

[[gnu::constructor]] void LoadSharedLibgcc() {
  if (!LoadLibraryA("libgcc_s_dw2-1.dll")) throw std::runtime_error("the shared libgcc does not load");
}

}  // namespace
