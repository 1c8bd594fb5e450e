#include "dictionary/hash_table.h"

#include "common/key_hash.h"

namespace vossic {
namespace {

using enum EntryType;

constexpr double kLeastLoadFactor = 1e-7;

bool IsKnown(EntryType type) { return type == kInteger || type == kText || type == kByteString; }

bool HasType(const Item& item, EntryType type) {
  if (std::holds_alternative<Missing>(item)) return type != kInteger;
  // A zero byte would end the text early in the serialized form.
  if (const auto* text = std::get_if<Text>(&item)) return type == kText && text->find('\0') == Text::npos;
  return type == (std::holds_alternative<ByteString>(item) ? kByteString : kInteger);
}

auto& BucketOf(HashTableHeader& table, std::uint32_t hash) {
  return table.buckets[BucketIndex(hash, table.buckets.size())];
}

void Rehash(HashTableHeader& table) {
  decltype(table.buckets) old(GrownSize(table.buckets.size()));
  old.swap(table.buckets);
  for (auto& chain : old) {
    while (!chain.empty()) {
      auto& bucket = BucketOf(table, chain.front().hash);
      bucket.splice_after(bucket.before_begin(), chain, chain.before_begin());
    }
  }
}

}  // namespace

std::unique_ptr<HashTableHeader> CreateHashTable(EntryType keyType, EntryType valueType,
                                                 std::int32_t bucketCount, float loadFactor) {
  const bool sound =
      IsKnown(keyType) && IsKnown(valueType) && bucketCount > 0 && loadFactor > kLeastLoadFactor;
  if (!sound) return nullptr;
  auto table = std::make_unique<HashTableHeader>(HashTableHeader{{}, 0, loadFactor, keyType, valueType});
  table->buckets.resize(bucketCount);
  return table;
}

void DestroyHashTable(HashTableHeader* table) { delete table; }

std::uint32_t HashItem(const Item& item) {
  if (const auto* integer = std::get_if<std::int32_t>(&item)) return static_cast<std::uint32_t>(*integer);
  if (const auto* text = std::get_if<Text>(&item)) return KeyHash(*text);
  if (const auto* bytes = std::get_if<ByteString>(&item)) return KeyHash(*bytes);
  return 0;
}

HashEntry* FindEntry(HashTableHeader& table, const Item& key) {
  const std::uint32_t hash = HashItem(key);
  for (HashEntry& entry : BucketOf(table, hash)) {
    if (entry.hash == hash && entry.key == key) return &entry;
  }
  return nullptr;
}

PutResult PutEntry(HashTableHeader& table, const Item& key, const Item& value) {
  if (!HasType(key, table.keyType) || !HasType(value, table.valueType)) return PutResult::kRefused;
  if (HashEntry* entry = FindEntry(table, key)) {
    entry->value = value;
    return PutResult::kReplaced;
  }
  if (MustGrow(table.entryCount, table.buckets.size(), table.loadFactor)) Rehash(table);
  const std::uint32_t hash = HashItem(key);
  BucketOf(table, hash).push_front({hash, key, value});
  ++table.entryCount;
  return PutResult::kAdded;
}

bool RemoveEntry(HashTableHeader& table, const Item& key) {
  const HashEntry* found = FindEntry(table, key);
  if (!found) return false;
  BucketOf(table, found->hash).remove_if([found](const HashEntry& entry) { return &entry == found; });
  --table.entryCount;
  return true;
}

}  // namespace vossic
