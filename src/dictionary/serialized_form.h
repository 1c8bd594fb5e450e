// A table as one self-contained block. Its words are 32-bit little-endian:
//
//   "hash", key type, value type, entry count
//   a key word and a value word for each entry, in enumeration order
//   the data of those keys and values, in the same order and without gaps
//
// The word of an integer is the integer. That of a text or byte string is its data's offset in the block, or
// 0 when it is missing. A text's data ends with a zero byte; a byte string's is the word 1, its length, its
// bytes.
#pragma once

#include <span>

#include "dictionary/hash_table.h"

namespace vossic {

ByteString WriteHashTable(const HashTableHeader& table);

// Null when the block is unsound or anything in it points outside it. Of two entries with one key, the later
// one counts.
std::unique_ptr<HashTableHeader> LoadHashTable(std::span<const std::uint8_t> block);

}  // namespace vossic
