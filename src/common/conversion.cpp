#include "common/conversion.h"

#include <array>
#include <charconv>
#include <limits>

#include "platform/code_page.h"

namespace vossic {

Utf16 GbkToUtf16(TextView text) {
  text = UpToZero(text);
  Utf16 units(text.size(), u'\0');
  units.resize(DecodeCodePage(text, units));
  return units;
}

Text Utf16ToGbk(Utf16View units) {
  units = UpToZero(units);
  Text text(2 * units.size(), '\0');
  text.resize(EncodeCodePage(units, text));
  return text;
}

Text ToText(double value) {
  constexpr int kPrecision = 13;
  std::array<char, 32> buffer{};
  const auto written =
      std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, kPrecision);
  Text text(buffer.data(), written.ptr);
  const std::size_t exponent = text.find('e');
  const bool hasTwoDigits = exponent != Text::npos && text.size() - exponent == TextView("e+20").size();
  if (hasTwoDigits) text.insert(text.end() - 2, '0');
  return text;
}

std::int64_t ToInt64(double value) {
  const bool fits = value >= -0x1p63 && value < 0x1p63;
  return fits ? static_cast<std::int64_t>(value) : std::numeric_limits<std::int64_t>::min();
}

}  // namespace vossic
