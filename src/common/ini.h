// Single items of INI files. Leading blanks of the file, section and key names are skipped.
#pragma once

#include <optional>

#include "common/types.h"

namespace vossic {

// The item's value, cut to 10239 bytes; the empty text when the item is missing or a name is empty.
Text ReadIniItem(const Text& file, const Text& section, const Text& key);

// Without a key it deletes the section, without a value the key. False when nothing could be written.
bool WriteIniItem(const Text& file, const Text& section, const std::optional<Text>& key = {},
                  const std::optional<Text>& value = {});

}  // namespace vossic
