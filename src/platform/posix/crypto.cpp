#include "platform/crypto.h"

#include <openssl/sha.h>
#include <sys/random.h>

namespace vossic {

std::optional<std::uint32_t> SecureRandomWord() {
  std::uint32_t word = 0;
  if (getrandom(&word, sizeof word, 0) != sizeof word) return std::nullopt;
  return word;
}

std::optional<Sha256Digest> Sha256(std::string_view bytes) {
  Sha256Digest digest{};
  const auto* input = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!SHA256(input, bytes.size(), digest.data())) return std::nullopt;
  return digest;
}

}  // namespace vossic
