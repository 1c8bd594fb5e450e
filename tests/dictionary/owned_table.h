#pragma once

#include "dictionary/typed_hash_table.h"

namespace vossic {

// A handle that frees the table it ends up with.
struct OwnedTable : TypedHashTable {
  OwnedTable() = default;
  OwnedTable(EntryType keyType, EntryType valueType) { Create(keyType, valueType); }
  OwnedTable(const OwnedTable&) = delete;
  OwnedTable& operator=(const OwnedTable&) = delete;
  ~OwnedTable() { DestroyHashTable(GetHandle()); }

  std::size_t BucketCount() const { return GetHandle()->buckets.size(); }
};

}  // namespace vossic
