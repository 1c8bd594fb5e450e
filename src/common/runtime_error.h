#pragma once

#include <exception>
#include <typeinfo>

#include "common/types.h"

namespace vossic {

inline constexpr Utf16View kInternalError = u"内部错误";

// Shows "运行时出错!" with the reason and ends the host's process with exit code -1.
[[noreturn]] void RaiseRuntimeError(Utf16View reason);

// The run-time error whose reason fits an exception of this type.
[[noreturn]] void RaiseRuntimeErrorFor(const std::type_info& exception);

// Runs `body` on behalf of the host, which knows no C++ exceptions. Vossic.dll cannot count on unwinding this
// far, so its own throws raise the same error on the spot (dll_main.cpp).
template <class Body>
auto Guarded(Body body) noexcept {
  try {
    return body();
  } catch (const std::exception& exception) {
    RaiseRuntimeErrorFor(typeid(exception));
  } catch (...) {
    RaiseRuntimeError(kInternalError);
  }
}

}  // namespace vossic
