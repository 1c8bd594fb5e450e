#include "json/escape.h"

#include <array>
#include <optional>

namespace vossic {
namespace {

// Each unit above is escaped as a backslash and the letter below it.
constexpr Utf16View kEscapedUnits = u"\"\\/\b\f\n\r\t";
constexpr Utf16View kEscapeLetters = u"\"\\/bfnrt";

// By ASCII code; 0 for a unit that is written as it is.
constexpr auto kLetterFor = [] {
  std::array<char16_t, 128> letters{};
  for (std::size_t i = 0; i < kEscapedUnits.size(); ++i) letters[kEscapedUnits[i]] = kEscapeLetters[i];
  return letters;
}();

struct Escape {
  char16_t unit;
  std::size_t length;
};

std::optional<Escape> ReadUnicodeEscape(Utf16View text) {
  constexpr Utf16View kDigits = u"0123456789abcdefABCDEF";
  constexpr std::size_t kLength = 6;
  if (text.size() < kLength || text[1] != u'u') return std::nullopt;
  std::size_t code = 0;
  for (const char16_t digit : text.substr(2, 4)) {
    const std::size_t place = kDigits.find(digit);
    if (place == Utf16View::npos) return std::nullopt;
    code = code * 16 + (place < 16 ? place : place - 6);
  }
  return Escape{static_cast<char16_t>(code), kLength};
}

// The escape with which `text` begins, if it does.
std::optional<Escape> ReadEscape(Utf16View text, bool decodeUnicode) {
  if (text[0] != u'\\' || text.size() < 2) return std::nullopt;
  const std::size_t letter = kEscapeLetters.find(text[1]);
  if (letter != Utf16View::npos) return Escape{kEscapedUnits[letter], 2};
  return decodeUnicode ? ReadUnicodeEscape(text) : std::nullopt;
}

}  // namespace

void UnescapeInPlace(Utf16& text, bool decodeUnicode) {
  std::size_t written = text.find(u'\\');
  if (written == Utf16::npos) return;
  for (Utf16View rest = Utf16View(text).substr(written); !rest.empty();) {
    const Escape next = ReadEscape(rest, decodeUnicode).value_or(Escape{rest[0], 1});
    if (next.unit == 0) break;
    text[written++] = next.unit;
    rest.remove_prefix(next.length);
  }
  text.resize(written);
}

void EscapeText(Utf16View text, Utf16& out) {
  std::size_t plainFrom = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t letter = text[i] < kLetterFor.size() ? kLetterFor[text[i]] : 0;
    if (letter == 0) continue;
    out += text.substr(plainFrom, i - plainFrom);
    out += u'\\';
    out += letter;
    plainFrom = i + 1;
  }
  out += text.substr(plainFrom);
}

}  // namespace vossic
