#pragma once

#include <concepts>

#include "common/types.h"

namespace vossic {

// Both read up to the first zero. What cannot be converted becomes the code page's default character.
Utf16 GbkToUtf16(TextView text);
Text Utf16ToGbk(Utf16View units);

Text ToText(std::integral auto value) { return std::to_string(value); }

// "%.13g" with an exponent of at least three digits, whatever the C locale: 1e20 gives "1e+020".
Text ToText(double value);

// Truncates toward zero. NaN and values outside the range give the lowest int64.
std::int64_t ToInt64(double value);

// The low 32 bits.
constexpr std::int32_t ToInteger(std::int64_t value) { return static_cast<std::int32_t>(value); }

}  // namespace vossic
