/*
 * Pins the byte layout of a serialized table by comparing it with blocks written out in
 * hexadecimal, in both directions. Block turns the digits into bytes, a table built with Put has
 * to serialize to them, and a second table has to load them back to the same entries. The later
 * cases feed Load blocks that Serialize would not produce: a repeated key, and headers, offsets or
 * lengths that don't hold.
 */
#include <sstream>

#include "dictionary/owned_table.h"
#include "support/check.h"

namespace vossic {
namespace {

using enum EntryType;

// From groups of hexadecimal digits, two to a byte.
ByteString Block(const std::string& hex) {
  ByteString block;
  std::istringstream groups(hex);
  for (std::string group; groups >> group;) {
    for (std::size_t i = 0; i < group.size(); i += 2) {
      block.push_back(static_cast<std::uint8_t>(std::stoi(group.substr(i, 2), nullptr, 16)));
    }
  }
  block.shrink_to_fit();  // so that the sanitizer sees a read past the end
  return block;
}

}  // namespace

TEST_CASE("a table serializes to exactly these bytes and loads from them, but from no shorter block") {
  // A block is the word "hash", the key type, the value type and the count, then a key word and a
  // value word per entry, then the data. Words are little-endian. An integer stands in its word
  // itself; the other types have an offset from the start of the block there, or 0 for the missing
  // item. With one entry the data begins at 16 + 8 = 24, hence 18000000, and the text "b" follows
  // the two bytes of "a" at 1A000000.
  const struct {
    EntryType keyType, valueType;
    std::vector<std::pair<Item, Item>> entries;
    std::string hex;
  } cases[] = {
      {kText, kText, {}, "68617368 0A000000 0A000000 00000000"},
      {kText, kText, {{"a", "b"}}, "68617368 0A000000 0A000000 01000000 18000000 1A000000 6100 6200"},
      {kInteger, kInteger, {{5, 7}}, "68617368 03000000 03000000 01000000 05000000 07000000"},
      {kByteString,
       kInteger,
       {{ByteString{0xAB}, 1}},
       "68617368 0B000000 03000000 01000000 18000000 01000000 01000000 01000000 AB"},
      {kInteger,
       kText,
       {{-5, ""}, {0, Missing()}},
       "68617368 03000000 0A000000 02000000 00000000 00000000 FBFFFFFF 20000000 00"},
      {kText,
       kByteString,
       {{Missing(), ByteString()}},
       "68617368 0A000000 0B000000 01000000 00000000 18000000 01000000 00000000"},
  };
  for (const auto& test : cases) {
    INFO(test.hex);
    const ByteString block = Block(test.hex);
    OwnedTable table(test.keyType, test.valueType);
    // The order of Put is not that of the slots: -5 goes in before 0, but the block lists 0 first.
    for (const auto& [key, value] : test.entries) table.Put(key, value);
    CHECK(table.Serialize() == block);

    OwnedTable loaded;
    // Runs through the proper prefixes, from the empty block to the one that lacks just the last
    // byte.
    for (auto end = block.begin(); end != block.end(); ++end)
      CHECK_FALSE(loaded.Load(ByteString(block.begin(), end)));
    REQUIRE(loaded.Load(block));
    CHECK(loaded.BucketCount() == test.entries.size() + 11);
    for (const auto& [key, value] : test.entries) CHECK(loaded.Get(key) == value);
    CHECK(loaded.Serialize() == block);
  }
}

TEST_CASE("of two slots with one key the later counts") {
  OwnedTable table;
  // The header announces two entries, but the second slot replaces the value 1 of key 5 by 2, so
  // Count gives 1.
  REQUIRE(table.Load(Block("68617368 03000000 03000000 02000000 05000000 01000000 05000000 02000000")));
  CHECK(table.Count() == 1);
  CHECK(table.Get(5) == Item(2));
}

TEST_CASE("an unsound block is refused whole and leaves the handle without a table") {
  const OwnedTable before(kText, kText);
  // The negative length in the last block is -8. Its end would be 24 + 8 - 8 = 24, which lies
  // inside the 32 bytes, so looking at the end alone would not catch it.
  for (const std::string hex : {
           "48617368 03000000 03000000 00000000",                                      // "Hash"
           "68617368 04000000 03000000 00000000",                                      // key type
           "68617368 03000000 0C000000 00000000",                                      // value type
           "68617368 03000000 03000000 FFFFFFFF",                                      // negative count
           "68617368 03000000 03000000 00000020",                                      // 8 × count wraps
           "68617368 0A000000 03000000 01000000 FFFFFFFF 00000000",                    // offset
           "68617368 03000000 0B000000 01000000 00000000 18000000 01000000 F8FFFFFF",  // length
       }) {
    // The handle starts on a real table, so IsValid shows that the refusal took it away. The table
    // itself still belongs to `before`, which frees it.
    TypedHashTable handle = before.Copy();
    CHECK_MESSAGE(!handle.Load(Block(hex)), hex);
    CHECK_FALSE(handle.IsValid());
  }
}

}  // namespace vossic
