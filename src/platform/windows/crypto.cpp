#include "platform/crypto.h"

#include <windows.h>

#include <bcrypt.h>

namespace vossic {
namespace {

// Owns the BCrypt handle that is written to `value`.
template <auto close>
struct Handle {
  Handle() = default;
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (value) close(value);
  }

  BCRYPT_HANDLE value = nullptr;
};

void CloseProvider(BCRYPT_ALG_HANDLE provider) { BCryptCloseAlgorithmProvider(provider, 0); }
void CloseHash(BCRYPT_HASH_HANDLE hash) { BCryptDestroyHash(hash); }

}  // namespace

std::optional<std::uint32_t> SecureRandomWord() {
  std::uint32_t word = 0;
  const NTSTATUS status =
      BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&word), sizeof word, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
  if (!BCRYPT_SUCCESS(status)) return std::nullopt;
  return word;
}

std::optional<Sha256Digest> Sha256(std::string_view bytes) {
  Handle<CloseProvider> provider;
  Handle<CloseHash> hash;
  Sha256Digest digest{};
  // BCrypt only reads its input, though it does not declare it const.
  auto* input = reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data()));
  const bool done =
      BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&provider.value, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) &&
      BCRYPT_SUCCESS(BCryptCreateHash(provider.value, &hash.value, nullptr, 0, nullptr, 0, 0)) &&
      BCRYPT_SUCCESS(BCryptHashData(hash.value, input, bytes.size(), 0)) &&
      BCRYPT_SUCCESS(BCryptFinishHash(hash.value, digest.data(), digest.size(), 0));
  if (!done) return std::nullopt;
  return digest;
}

}  // namespace vossic
