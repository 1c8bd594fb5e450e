// A program that links this file has its own `operator new` and `getrandom`.
#include "support/sabotage.h"

#include <sys/random.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <new>

namespace {

int allocationsLeft = INT_MAX;
bool randomSourceWorks = true;

}  // namespace

void* operator new(std::size_t size) {
  void* block = allocationsLeft-- > 0 ? std::malloc(size) : nullptr;
  if (!block) throw std::bad_alloc();
  return block;
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }

ssize_t getrandom(void* buffer, std::size_t length, unsigned /*flags*/) {
  return randomSourceWorks && getentropy(buffer, length) == 0 ? static_cast<ssize_t>(length) : -1;
}

namespace vossic {

void ExhaustMemory(const Library& /*library*/, int successes) { allocationsLeft = successes; }

void BreakFunction(const Library& /*library*/, std::string_view name) {
  if (name == "getrandom") randomSourceWorks = false;
}

}  // namespace vossic
