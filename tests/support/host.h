// The stand-in host's side of the function table: 25 stdcall functions that record how they were called.
#pragma once

#include <map>

#include "common/types.h"

namespace vossic {

struct HostCall {
  std::string_view function;  // UTF-8
  TextList arguments;         // the bytes that arrived, an integer in decimal

  // In UTF-8, as "function(first|second)".
  std::string Describe() const;
};

// Only one can exist at a time. Function names are given in UTF-8.
class Host {
 public:
  Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  static std::uint32_t AddressOf(std::string_view function);

  // The GBK text for `Init`, with every function but `without`.
  static Text FunctionTable(std::string_view without = {});

  // The newest console line among the calls; empty when there is none.
  Text LastLogLine() const;

  // Describes the calls so far and forgets them.
  std::vector<std::string> TakeCalls();

  std::vector<HostCall> calls;
  std::map<std::string_view, Text> textResults;  // a function that has none answers a null pointer
  std::int32_t integerResult = 0;
};

}  // namespace vossic
