#include "common/random.h"

#include <algorithm>

#include "common/runtime_error.h"
#include "platform/crypto.h"

namespace vossic {

std::int32_t RandomInteger(std::int32_t min, std::int32_t max) {
  const auto [low, high] = std::minmax({std::max(min, 0), std::max(max, 0)});
  const std::uint32_t choices = static_cast<std::uint32_t>(high - low) + 1;
  // Words beyond the last whole round of choices would favour the low ones, so they are drawn again.
  const std::uint64_t fairWords = (std::uint64_t{1} << 32) / choices * choices;
  while (true) {
    const std::optional<std::uint32_t> word = SecureRandomWord();
    if (!word) RaiseRuntimeError(u"无法取得安全的随机数");
    if (*word < fairWords) return low + static_cast<std::int32_t>(*word % choices);
  }
}

}  // namespace vossic
