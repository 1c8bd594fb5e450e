#include <windows.h>

#include "common/runtime_error.h"
#include "plugin/plugin.h"

namespace __gnu_cxx {

// Frees the C++ run-time's reserve for exceptions, which every unload would otherwise leave in the host.
void __freeres() noexcept;

// Takes the place of the run-time's own, which writes to a console and brings 46 KB of demangler with it.
void __verbose_terminate_handler() { vossic::RaiseRuntimeError(vossic::kInternalError); }

}  // namespace __gnu_cxx

extern "C" BOOL WINAPI DllMain(HINSTANCE /*library*/, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) vossic::Guarded(vossic::ProgramStart);
  if (reason == DLL_PROCESS_DETACH) {
    vossic::DestroyGlobals();
    __gnu_cxx::__freeres();
  }
  return TRUE;
}
