/*
 * Connects libFuzzer's entry point to a target's Fuzz, and gives targets a check that aborts,
 * which the fuzzer reports as a crash.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace vossic {

inline void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "broken rule: %s\n", rule);
  std::abort();
}

// Each target defines this.
void Fuzz(const std::uint8_t* data, std::size_t size);

}  // namespace vossic

// Not inline, so only one source file of a target may include this header.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vossic::Fuzz(data, size);
  return 0;
}
