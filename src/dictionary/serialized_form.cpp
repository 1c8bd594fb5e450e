#include "dictionary/serialized_form.h"

#include <algorithm>
#include <optional>

#include "common/key_hash.h"

namespace vossic {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::string_view kMagic = "hash";
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kHeadSize = 4 * kWordSize;
constexpr std::size_t kSlotSize = 2 * kWordSize;
constexpr std::size_t kByteStringHeadSize = 2 * kWordSize;

void AppendWord(ByteString& bytes, auto value) {
  const auto word = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < kWordSize; ++i) bytes.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
}

// Takes a word off the front. The caller has made sure that there is one.
std::uint32_t TakeWord(Bytes& bytes) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < kWordSize; ++i) word |= std::uint32_t{bytes[i]} << (8 * i);
  bytes = bytes.subspan(kWordSize);
  return word;
}

// Adds the item's data, if it has any, to the data area that begins at `dataOffset`, and gives its word.
std::size_t WriteItem(const Item& item, ByteString& data, std::size_t dataOffset) {
  if (std::holds_alternative<Missing>(item)) return 0;
  if (const auto* integer = std::get_if<std::int32_t>(&item)) return *integer;
  const std::size_t offset = dataOffset + data.size();
  if (const auto* text = std::get_if<Text>(&item)) {
    data.insert(data.end(), text->begin(), text->end());
    data.push_back(0);
  } else {
    const auto& bytes = std::get<ByteString>(item);
    AppendWord(data, 1);
    AppendWord(data, bytes.size());
    data.insert(data.end(), bytes.begin(), bytes.end());
  }
  return offset;
}

std::optional<Item> ReadItem(Bytes block, EntryType type, std::uint32_t word) {
  if (type == EntryType::kInteger) return static_cast<std::int32_t>(word);
  if (word == 0) return Missing();
  if (word >= block.size()) return std::nullopt;
  Bytes data = block.subspan(word);
  if (type == EntryType::kText) {
    const auto end = std::ranges::find(data, 0);
    if (end == data.end()) return std::nullopt;
    return Text(data.begin(), end);
  }
  if (data.size() < kByteStringHeadSize) return std::nullopt;
  TakeWord(data);
  const std::uint32_t length = TakeWord(data);
  if (length > data.size()) return std::nullopt;
  data = data.first(length);
  return ByteString(data.begin(), data.end());
}

}  // namespace

ByteString WriteHashTable(const HashTableHeader& table) {
  ByteString block(kMagic.begin(), kMagic.end());
  AppendWord(block, table.keyType);
  AppendWord(block, table.valueType);
  AppendWord(block, table.entryCount);

  const std::size_t dataOffset = kHeadSize + kSlotSize * table.entryCount;
  ByteString data;
  AnyEntry(table, [&](const HashEntry& entry) {
    AppendWord(block, WriteItem(entry.key, data, dataOffset));
    AppendWord(block, WriteItem(entry.value, data, dataOffset));
    return false;
  });
  block.insert(block.end(), data.begin(), data.end());
  return block;
}

std::unique_ptr<HashTableHeader> LoadHashTable(Bytes block) {
  if (block.size() < kHeadSize || !std::equal(kMagic.begin(), kMagic.end(), block.begin())) return nullptr;
  Bytes words = block.subspan(kMagic.size());
  const auto keyType = static_cast<EntryType>(TakeWord(words));
  const auto valueType = static_cast<EntryType>(TakeWord(words));
  // Read without its sign, a negative count is too large as well.
  const std::uint32_t count = TakeWord(words);
  if (count > words.size() / kSlotSize) return nullptr;

  auto table = CreateHashTable(keyType, valueType, static_cast<std::int32_t>(count) + kDefaultBucketCount,
                               kDefaultLoadFactor);
  if (!table) return nullptr;
  for (std::uint32_t slot = 0; slot < count; ++slot) {
    const std::optional<Item> key = ReadItem(block, keyType, TakeWord(words));
    const std::optional<Item> value = ReadItem(block, valueType, TakeWord(words));
    if (!key || !value) return nullptr;
    PutEntry(*table, *key, *value);
  }
  return table;
}

}  // namespace vossic
