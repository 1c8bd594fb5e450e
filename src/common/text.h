// Searching and cutting GBK texts. Positions count bytes from 1. The second byte of a GBK character can equal
// '[', ']', '\' or a letter, so every scan steps by character and never matches there.
#pragma once

#include <cstddef>
#include <limits>

#include "common/types.h"

namespace vossic {

enum class Compare { kExact, kIgnoreAsciiCase };

inline constexpr std::size_t kEveryOccurrence = std::numeric_limits<std::size_t>::max();

// The position of the first `sought`; -1 when there is none, or when `sought` is empty.
std::int32_t FindText(TextView text, TextView sought, Compare compare = Compare::kExact);

// `text` with the first `count` occurrences of `sought` at or after `start` replaced.
Text ReplaceText(TextView text, TextView sought, TextView replacement, std::size_t count = kEveryOccurrence,
                 std::size_t start = 1, Compare compare = Compare::kExact);

// The pieces between the separators. Empty pieces are kept, except an empty last one.
TextList SplitText(TextView text, TextView separator = ",");

// Splits as `SplitText` does, but plain bytes, in which no two belong together.
TextList SplitBytes(std::string_view bytes, std::string_view separator = {"\0", 1});

// `text` without its ASCII spaces and full-width spaces.
Text RemoveAllSpaces(TextView text);

}  // namespace vossic
