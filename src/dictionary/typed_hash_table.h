#pragma once

#include <functional>
#include <span>

#include "common/key_hash.h"
#include "dictionary/hash_table.h"

namespace vossic {

// A non-zero answer stops the walk. It must not change the table.
using EntryCallback =
    std::function<std::int32_t(const Item& key, const Item& value, std::int32_t userArgument)>;

// A handle on a typed table, or on none. It does not own its table: several handles can refer to one, and no
// operation here frees it. Whoever knows that a table is done with calls `DestroyHashTable`.
//
// Keys and values go in and come out as copies. Without a table every operation gives its empty result and
// leaves a list as it was.
class TypedHashTable {
 public:
  TypedHashTable Copy() const { return *this; }
  void Detach() { table = nullptr; }

  // Both point the handle at a new table, or at none when they are refused (hash_table.h, serialized_form.h).
  bool Create(EntryType keyType, EntryType valueType, std::int32_t bucketCount = kDefaultBucketCount,
              float loadFactor = kDefaultLoadFactor);
  bool Load(std::span<const std::uint8_t> block);

  bool IsValid() const { return table != nullptr; }
  HashTableHeader* GetHandle() const { return table; }
  void SetHandle(HashTableHeader* handle) { table = handle; }

  std::int32_t Count() const { return table ? table->entryCount : 0; }

  // Refused without a table, and for an item that is not of the table's type.
  PutResult Put(const Item& key, const Item& value);

  // For an absent key, 0 from a table of integers and `Missing` from any other.
  Item Get(const Item& key) const;

  bool ContainsValue(const Item& value) const;
  bool ContainsKey(const Item& key) const;
  bool Remove(const Item& key);

  // Each replaces the list, in enumeration order, and counts it.
  std::int32_t GetKeys(ValueArray<Item>& keys) const;
  std::int32_t FindKeys(const Item& value, ValueArray<Item>& keys) const;
  std::int32_t GetValues(ValueArray<Item>& values) const;

  // A grown table stays grown.
  void Clear();

  ByteString Serialize() const;

  void ForEach(const EntryCallback& callback, std::int32_t userArgument = 0) const;

 private:
  HashTableHeader* table = nullptr;
};

}  // namespace vossic
