#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vossic {

// Hashes the bytes of a text or a byte string, from the last to the first.
template <class Sequence>
std::uint32_t KeyHash(const Sequence& key) {
  const auto bytes = std::as_bytes(std::span(key.data(), key.size()));
  std::uint32_t hash = 0;
  for (std::size_t i = bytes.size(); i-- > 0;) hash = hash * 31 + std::to_integer<std::uint32_t>(bytes[i]);
  return hash;
}

constexpr std::size_t BucketIndex(std::uint32_t hash, std::size_t bucketCount) {
  return (hash & 0x7FFFFFFF) % static_cast<std::uint32_t>(bucketCount);
}

// How every hash table here starts out and grows.
inline constexpr std::int32_t kDefaultBucketCount = 11;
inline constexpr float kDefaultLoadFactor = 0.75F;

constexpr std::size_t GrownSize(std::size_t size) { return 2 * size + 1; }

// Whether `count` has reached the threshold: the bucket count times the load factor, truncated.
constexpr bool MustGrow(std::size_t count, std::size_t bucketCount, float loadFactor) {
  return static_cast<double>(count + 1) > static_cast<double>(bucketCount) * loadFactor;
}

}  // namespace vossic
