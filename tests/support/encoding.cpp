#include "support/encoding.h"

#include <filesystem>

#include "common/conversion.h"

namespace vossic {

// A path is the one converter between UTF-8 and UTF-16 that the standard library has not deprecated.

Utf16 Wide(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).u16string();
}

Text Gbk(std::string_view utf8) { return Utf16ToGbk(Wide(utf8)); }

std::string Utf8(Utf16View units) {
  const std::u8string utf8 = std::filesystem::path(units).u8string();
  return {utf8.begin(), utf8.end()};
}

std::string Utf8(TextView gbk) { return Utf8(GbkToUtf16(gbk)); }

}  // namespace vossic
