#include "common/runtime_error.h"

#include <array>
#include <new>
#include <stdexcept>

#include "common/host_program.h"
#include "platform/process.h"

namespace vossic {

void RaiseRuntimeError(Utf16View reason) {
  // Put together on the stack, since the heap may be what failed.
  std::array<char16_t, 128> message{};
  std::size_t length = Utf16View(u"运行时出错!\r\n\r\n").copy(message.data(), message.size());
  length += reason.copy(&message[length], message.size() - length);
  ShowMessageBox({message.data(), length});
  EndProcess(-1);
}

void RaiseRuntimeErrorFor(const std::type_info& exception) {
  // The last two are sizes that no heap could supply.
  const bool outOfMemory = exception == typeid(std::bad_alloc) || exception == typeid(std::length_error) ||
                           exception == typeid(std::bad_array_new_length);
  RaiseRuntimeError(outOfMemory ? u"内存不足" : kInternalError);
}

}  // namespace vossic
