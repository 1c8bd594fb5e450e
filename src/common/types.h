#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vossic {

// GBK bytes, none of them zero.
using Text = std::string;
using TextView = std::string_view;

using Utf16 = std::u16string;
using Utf16View = std::u16string_view;

using ByteString = std::vector<std::uint8_t>;

template <class Element>
using ValueArray = std::vector<Element>;
using TextList = ValueArray<Text>;

// A text ends at its first zero, however long the block that carries it.
template <class Unit>
std::basic_string_view<Unit> UpToZero(std::basic_string_view<Unit> text) {
  return text.substr(0, text.find(Unit{0}));
}

}  // namespace vossic
