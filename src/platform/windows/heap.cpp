// All of the library's memory comes from the process heap. The C++ run-time is linked into the library, so
// these replace its own operators and never the host's.
#include <windows.h>

#include <new>

void* operator new(std::size_t size) {
  void* block = HeapAlloc(GetProcessHeap(), 0, size);
  if (!block) throw std::bad_alloc();
  return block;
}

void operator delete(void* block) noexcept {
  if (block) HeapFree(GetProcessHeap(), 0, block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }
