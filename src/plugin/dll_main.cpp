#include <windows.h>

#include "common/runtime_error.h"
#include "plugin/plugin.h"

namespace __gnu_cxx {

// Frees the C++ run-time's reserve for exceptions, which every unload would otherwise leave in the host.
void __freeres() noexcept;

// Takes the place of the run-time's own, which writes to a console and brings 46 KB of demangler with it.
void __verbose_terminate_handler() { vossic::RaiseRuntimeError(vossic::kInternalError); }

}  // namespace __gnu_cxx

// The linker sends every throw in the library here, the C++ run-time's included, so that nothing is unwound.
// In a host that has loaded MinGW's shared libgcc, the start-up code registers the library's frames with that
// one, and the library's own unwinder would abort for want of them.
extern "C" [[noreturn]] void __wrap___cxa_throw(void* /*exception*/, const std::type_info* type,
                                                void (* /*destroy*/)(void*)) {
  vossic::RaiseRuntimeErrorFor(*type);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE /*library*/, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) vossic::Guarded(vossic::ProgramStart);
  if (reason == DLL_PROCESS_DETACH) {
    vossic::DestroyGlobals();
    __gnu_cxx::__freeres();
  }
  return TRUE;
}
