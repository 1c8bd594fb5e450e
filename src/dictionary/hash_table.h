// The table behind a `TypedHashTable`: chained, with one type for all keys and one for all values.
#pragma once

#include <forward_list>
#include <memory>
#include <variant>

#include "common/types.h"

namespace vossic {

enum class EntryType : std::int32_t { kInteger = 3, kText = 10, kByteString = 11 };

// A text or byte string that is not there. It is an item of its own, and differs from an empty one.
using Missing = std::monostate;

// A key or a value.
using Item = std::variant<Missing, std::int32_t, Text, ByteString>;

struct HashEntry {
  std::uint32_t hash;
  Item key;
  Item value;
};

// Entries are enumerated bucket by bucket, each from its front, where new entries go.
struct HashTableHeader {
  std::vector<std::forward_list<HashEntry>> buckets;
  std::int32_t entryCount;
  float loadFactor;
  EntryType keyType;
  EntryType valueType;
};

enum class PutResult : std::int32_t { kRefused = -1, kAdded = 0, kReplaced = 1 };

// Null for an unknown type, a bucket count below 1, or a load factor that is not above 1e-7.
std::unique_ptr<HashTableHeader> CreateHashTable(EntryType keyType, EntryType valueType,
                                                 std::int32_t bucketCount, float loadFactor);

// Frees a table that a handle made, with its entries; null is ignored. No handle may use it afterwards.
void DestroyHashTable(HashTableHeader* table);

std::uint32_t HashItem(const Item& item);

HashEntry* FindEntry(HashTableHeader& table, const Item& key);

// Refuses an item that is not of the table's type.
PutResult PutEntry(HashTableHeader& table, const Item& key, const Item& value);

bool RemoveEntry(HashTableHeader& table, const Item& key);

// Visits the entries in enumeration order until `visit` answers true, and tells whether it did.
template <class Visit>
bool AnyEntry(const HashTableHeader& table, Visit visit) {
  for (const auto& bucket : table.buckets) {
    for (const HashEntry& entry : bucket) {
      if (visit(entry)) return true;
    }
  }
  return false;
}

}  // namespace vossic
