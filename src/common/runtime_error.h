#pragma once

#include "common/types.h"

namespace vossic {

inline constexpr Utf16View kInternalError = u"内部错误";

// Shows "运行时出错!" with the reason and ends the host's process with exit code -1.
[[noreturn]] void RaiseRuntimeError(Utf16View reason);

// Turns the exception that is being handled into the run-time error.
[[noreturn]] void RaiseCurrentException();

// Runs `body` on behalf of the host, which knows no C++ exceptions.
template <class Body>
auto Guarded(Body body) noexcept {
  try {
    return body();
  } catch (...) {
    RaiseCurrentException();
  }
}

}  // namespace vossic
