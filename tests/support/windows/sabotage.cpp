#include "support/sabotage.h"

#include "support/windows/image.h"

namespace vossic {
namespace {

int allocationsLeft = 0;

void* WINAPI ScarceHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
  return allocationsLeft-- > 0 ? HeapAlloc(heap, flags, size) : nullptr;
}

LONG WINAPI BrokenBCrypt(void* /*handle*/, BYTE* /*buffer*/, ULONG /*size*/, ULONG /*flags*/) {
  return static_cast<LONG>(STATUS_INVALID_HANDLE);
}

}  // namespace

void ExhaustMemory(const Library& library, int successes) {
  allocationsLeft = successes;
  Image(library.module.get()).Redirect("HeapAlloc", ScarceHeapAlloc);
}

void BreakFunction(const Library& library, std::string_view name) {
  Image(library.module.get()).Redirect(name, BrokenBCrypt);
}

}  // namespace vossic
