#include <windows.h>

#include "common/runtime_error.h"
#include "plugin/plugin.h"

// Frees the C++ run-time's reserve for exceptions, which every unload would otherwise leave in the host.
namespace __gnu_cxx {
void __freeres() noexcept;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE /*library*/, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) vossic::Guarded(vossic::ProgramStart);
  if (reason == DLL_PROCESS_DETACH) {
    vossic::DestroyGlobals();
    __gnu_cxx::__freeres();
  }
  return TRUE;
}
