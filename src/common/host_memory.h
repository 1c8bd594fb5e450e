// The host hands over its buffers and functions as 32-bit addresses, in which 0 stands for none.
#pragma once

#include <cstddef>
#include <type_traits>

#include "common/types.h"

namespace vossic {

template <class Pointer>
Pointer FromAddress(std::int32_t address) {
  return reinterpret_cast<Pointer>(std::uintptr_t{static_cast<std::uint32_t>(address)});
}

// A null pointer is the empty text.
inline Text CopyHostText(const char* text) { return text ? text : ""; }

// Writes `text` and its terminating zero, cut to `capacity` bytes in all. Address 0 is skipped.
inline void WriteToMemory(TextView text, std::int32_t address, std::size_t capacity) {
  if (address == 0 || capacity == 0) return;
  auto* buffer = FromAddress<char*>(address);
  buffer[text.copy(buffer, capacity - 1)] = '\0';
}

inline const char* ToWord(const Text& text) { return text.c_str(); }
inline std::int32_t ToWord(std::int32_t integer) { return integer; }

// Calls the stdcall function at `address` with texts, integers and booleans, and reads its result as a `Text`
// (copied), `bool`, `std::int32_t` or `void`. Address 0 calls nothing and gives the empty result.
template <class Result, class... Arguments>
Result CallFunctionByAddress(std::int32_t address, const Arguments&... arguments) {
  constexpr bool kGivesText = std::is_same_v<Result, Text>;
  using Word = std::conditional_t<kGivesText, const char*, std::int32_t>;
  using Function = Word(VOSSIC_STDCALL*)(decltype(ToWord(arguments))...);

  const Word word = address == 0 ? Word{} : FromAddress<Function>(address)(ToWord(arguments)...);
  if constexpr (kGivesText) {
    return CopyHostText(word);
  } else {
    return static_cast<Result>(word);
  }
}

}  // namespace vossic
