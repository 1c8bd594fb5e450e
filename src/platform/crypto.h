#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vossic {

using Sha256Digest = std::array<std::uint8_t, 32>;

// 32 bits from the system's secure source; nothing when that source fails.
std::optional<std::uint32_t> SecureRandomWord();

// Nothing when the system cannot compute the digest.
std::optional<Sha256Digest> Sha256(std::string_view bytes);

}  // namespace vossic
