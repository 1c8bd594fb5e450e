#pragma once

#include "dictionary/typed_hash_table.h"

namespace vossic {

// Puts each item of an INI file that has a value into a text-to-text dictionary, under "section.name". A line
// without '=' is a value with the empty name. A file that cannot be read has no items.
void LoadConfig(const Text& file, TypedHashTable& dictionary);

}  // namespace vossic
