#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace vossic {

// GBK, the encoding of every text at the host boundary and in files.
inline constexpr unsigned codePage = 936;

// Convert between `codePage` and UTF-16 and return how much of `out` they filled. What cannot be converted
// becomes the code page's default character. A byte makes at most one unit and a unit at most two bytes;
// `out` must have that much room. Neither calls `new`, so both work when memory is exhausted.
std::size_t DecodeCodePage(std::string_view bytes, std::span<char16_t> out);
std::size_t EncodeCodePage(std::u16string_view units, std::span<char> out);

// Negative, 0 or positive, as the user's locale orders the two: a before A before b, and 10 before 9.
int CompareLinguistic(const std::u16string& first, const std::u16string& second);

}  // namespace vossic
