#include "dictionary/typed_hash_table.h"

#include "dictionary/serialized_form.h"

namespace vossic {
namespace {

// Lists one field of every entry, or only of the entries that hold `value`.
std::int32_t Collect(const HashTableHeader* table, Item HashEntry::*field, ValueArray<Item>& list,
                     const Item* value = nullptr) {
  if (!table) return 0;
  ValueArray<Item> found;  // `value` may be an element of the old list
  AnyEntry(*table, [&](const HashEntry& entry) {
    if (!value || entry.value == *value) found.push_back(entry.*field);
    return false;
  });
  list = std::move(found);
  return static_cast<std::int32_t>(list.size());
}

}  // namespace

bool TypedHashTable::Create(EntryType keyType, EntryType valueType, std::int32_t bucketCount,
                            float loadFactor) {
  table = CreateHashTable(keyType, valueType, bucketCount, loadFactor).release();
  return IsValid();
}

bool TypedHashTable::Load(std::span<const std::uint8_t> block) {
  table = LoadHashTable(block).release();
  return IsValid();
}

PutResult TypedHashTable::Put(const Item& key, const Item& value) {
  return table ? PutEntry(*table, key, value) : PutResult::kRefused;
}

Item TypedHashTable::Get(const Item& key) const {
  if (!table) return Missing();
  if (const HashEntry* entry = FindEntry(*table, key)) return entry->value;
  return table->valueType == EntryType::kInteger ? Item(0) : Missing();
}

bool TypedHashTable::ContainsValue(const Item& value) const {
  return table && AnyEntry(*table, [&](const HashEntry& entry) { return entry.value == value; });
}

bool TypedHashTable::ContainsKey(const Item& key) const { return table && FindEntry(*table, key); }

bool TypedHashTable::Remove(const Item& key) { return table && RemoveEntry(*table, key); }

std::int32_t TypedHashTable::GetKeys(ValueArray<Item>& keys) const {
  return Collect(table, &HashEntry::key, keys);
}

std::int32_t TypedHashTable::FindKeys(const Item& value, ValueArray<Item>& keys) const {
  return Collect(table, &HashEntry::key, keys, &value);
}

std::int32_t TypedHashTable::GetValues(ValueArray<Item>& values) const {
  return Collect(table, &HashEntry::value, values);
}

void TypedHashTable::Clear() {
  if (!table) return;
  for (auto& bucket : table->buckets) bucket.clear();
  table->entryCount = 0;
}

ByteString TypedHashTable::Serialize() const { return table ? WriteHashTable(*table) : ByteString(); }

void TypedHashTable::ForEach(const EntryCallback& callback, std::int32_t userArgument) const {
  if (!table) return;
  AnyEntry(*table,
           [&](const HashEntry& entry) { return callback(entry.key, entry.value, userArgument) != 0; });
}

}  // namespace vossic
