/*
 * Decides what an unquoted token is and turns its spelling into a value. ClassifyToken picks the
 * type, and ParseToken sends numbers on to the integer or the double reader, both built on
 * NumberReader. Doubles and comparisons pass through Decimal, which brings different spellings of
 * a number to one form. The number readers refuse nothing: where no digits are found, the value is
 * 0.
 */
#include "json/token.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/conversion.h"

namespace vossic {
namespace {

bool IsBlank(char16_t unit) { return unit <= u' '; }
bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
bool IsSign(char16_t unit) { return unit == u'+' || unit == u'-'; }
bool IsDot(char16_t unit) { return unit == u'.'; }
bool IsExponentLetter(char16_t unit) { return unit == u'e' || unit == u'E'; }

// Takes the pieces of a number off the front of a token. A piece that is not there reads as empty.
class NumberReader {
 public:
  explicit NumberReader(Utf16View token) : rest(token) { TakeWhile(IsBlank); }

  bool Skip(bool (*wanted)(char16_t)) {
    const bool found = !rest.empty() && wanted(rest.front());
    if (found) rest.remove_prefix(1);
    return found;
  }

  // True for a minus.
  bool Sign() {
    const bool negative = rest.starts_with(u'-');
    Skip(IsSign);
    return negative;
  }

  Utf16View Digits() { return TakeWhile(IsDigit); }

  // The value of the digits, but no more than `limit`.
  std::uint64_t Magnitude(std::uint64_t limit) {
    std::uint64_t value = 0;
    for (const char16_t digit : Digits()) {
      // Testing before multiplying keeps the product within 64 bits, and once at the limit the
      // value stays there. With a limit of 100, "123" goes 1, 12, and then 100, as 12 is more than
      // 100 / 10.
      value = value > limit / 10 ? limit : std::min(limit, value * 10 + (digit - u'0'));
    }
    return value;
  }

 private:
  Utf16View TakeWhile(bool (*wanted)(char16_t)) {
    std::size_t length = 0;
    while (length < rest.size() && wanted(rest[length])) ++length;
    const Utf16View taken = rest.substr(0, length);
    rest.remove_prefix(length);
    return taken;
  }

  Utf16View rest;
};

// Exactly ±digits × 10^exponent. The digits neither begin nor end with a 0, so zero has none.
struct Decimal {
  bool negative = false;
  Text digits;
  std::int64_t exponent = 0;

  bool operator==(const Decimal&) const = default;
};

Decimal ReadDecimal(Utf16View token) {
  // More than the digits of any text can make up for.
  constexpr std::uint64_t kExponentLimit = std::uint64_t{1} << 40;

  NumberReader reader(token);
  Decimal number;
  number.negative = reader.Sign();
  const Utf16View whole = reader.Digits();
  reader.Skip(IsDot);
  const Utf16View fraction = reader.Digits();
  if (reader.Skip(IsExponentLetter)) {
    const int sign = reader.Sign() ? -1 : 1;
    number.exponent = sign * static_cast<std::int64_t>(reader.Magnitude(kExponentLimit));
  }

  Text& digits = number.digits;
  digits.resize(whole.size() + fraction.size());
  std::copy(fraction.begin(), fraction.end(), std::copy(whole.begin(), whole.end(), digits.begin()));
  // "12.50e3" has the digits 1250 and the exponent 3 - 2 = 1; dropping the last 0 gives 125 and 2,
  // which is 12500.
  number.exponent -= std::ssize(fraction);
  for (; digits.ends_with('0'); digits.pop_back()) ++number.exponent;
  // Leading zeros do not touch the exponent: "0.05" is 005 with -2, then 5 with -2.
  digits.erase(0, digits.find_first_not_of('0'));
  return number;
}

// When the digits and the power of ten are both exact as doubles, one operation gives the nearest double.
// std::from_chars takes the same short cut, but on 32-bit x86 in 80-bit registers, where it rounds twice.
std::optional<double> ExactProduct(const Decimal& number) {
  constexpr std::int64_t kLargestExactInteger = std::int64_t{1} << 53;
  constexpr std::size_t kMostExactDigits = 16;
  constexpr std::int64_t kLargestExactPower = 22;
  // Sixteen digits cannot overflow the int64 below, and 10^22 is the largest power of ten that a
  // double holds exactly.
  if (number.digits.size() > kMostExactDigits || std::abs(number.exponent) > kLargestExactPower)
    return std::nullopt;
  std::int64_t integer = 0;
  for (const char digit : number.digits) integer = integer * 10 + (digit - '0');
  if (integer > kLargestExactInteger) return std::nullopt;
  double power = 1;
  for (std::int64_t i = std::abs(number.exponent); i > 0; --i) power *= 10;
  // A negative exponent divides by the exact power, as 0.1 and its like have no exact double:
  // "1.5" is 15 / 10.
  return number.exponent < 0 ? static_cast<double>(integer) / power : static_cast<double>(integer) * power;
}

double NearestMagnitude(Decimal&& number) {
  if (number.digits.empty()) return 0;
  if (const std::optional<double> product = ExactProduct(number)) return *product;
  // from_chars reports too large and too small alike, so the place of the first digit tells them
  // apart: 1e400 gives 401 and infinity, 1e-400 gives -399 and 0. This must be worked out before
  // the digits are moved away.
  const bool isLarge = std::ssize(number.digits) + number.exponent > 0;
  const Text text = std::move(number.digits) + 'e' + ToText(number.exponent);
  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) return value;
  return isLarge ? std::numeric_limits<double>::infinity() : 0;
}

// Units are counted, but their order is not checked: after a leading sign, one dot, one exponent
// letter and one more sign may stand anywhere. "1-2" thus counts as a double, and reads as 1.
bool IsNumberToken(Utf16View token, bool& isDouble) {
  if (token.empty() || IsExponentLetter(token.front())) return false;
  if (IsSign(token.front())) token.remove_prefix(1);
  int dots = 0;
  int letters = 0;
  int signs = 0;
  for (const char16_t unit : token) {
    if (IsDigit(unit) || IsBlank(unit)) continue;
    int* seen = IsDot(unit) ? &dots : IsExponentLetter(unit) ? &letters : IsSign(unit) ? &signs : nullptr;
    if (!seen || ++*seen > 1) return false;
  }
  // The spelling decides, not the value, so "1e2" is a double although it is whole.
  isDouble = dots + letters + signs > 0;
  return true;
}

}  // namespace

// Trims four kinds of blank, while IsBlank accepts every unit up to the space. A token of other
// control units therefore survives trimming, though HasNonBlank is false for it.
Utf16View TrimUtf16(Utf16View text) {
  const auto trimmed = [](char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n';
  };
  while (!text.empty() && trimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && trimmed(text.back())) text.remove_suffix(1);
  return text;
}

bool HasNonBlank(Utf16View text) { return !std::ranges::all_of(text, IsBlank); }

JsonNodeType ClassifyToken(Utf16View token) {
  if (token == u"null") return JsonNodeType::kNull;
  if (token == u"true" || token == u"false") return JsonNodeType::kBool;
  bool isDouble = false;
  if (!IsNumberToken(token, isDouble)) return JsonNodeType::kRaw;
  return isDouble ? JsonNodeType::kDouble : JsonNodeType::kInt64;
}

Payload ParseToken(Utf16View token) {
  switch (ClassifyToken(token)) {
    case JsonNodeType::kNull:
      return Null();
    case JsonNodeType::kBool:
      return token == u"true";
    case JsonNodeType::kDouble:
      return ParseDoubleToken(token);
    case JsonNodeType::kInt64:
      return ParseInt64Token(token);
    default:
      return Raw();
  }
}

double ParseDoubleToken(Utf16View token) {
  Decimal number = ReadDecimal(token);
  const double sign = number.negative ? -1 : 1;
  // Multiplying by the sign keeps the minus of a zero: "-0.0" gives negative zero.
  return sign * NearestMagnitude(std::move(number));
}

std::int64_t ParseInt64Token(Utf16View token) {
  NumberReader reader(token);
  const bool negative = reader.Sign();
  // With either sign, 2^63 comes out as the lowest int64.
  const std::uint64_t magnitude = reader.Magnitude(std::uint64_t{1} << 63);
  // The subtraction wraps in unsigned arithmetic, so the lowest int64 needs no case of its own.
  return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

bool IsOutOfRange(Utf16View token) {
  const Payload value = ParseToken(token);
  if (const auto* real = std::get_if<double>(&value)) return std::isinf(*real);
  const auto* integer = std::get_if<std::int64_t>(&value);
  // The lowest int64 is also what too large a magnitude is cut to, so only the spelling can tell.
  // "9223372036854775808" without the minus is out of range; with it, the value is exact.
  return integer && *integer == INT64_MIN && !NameSameNumber(token, u"-9223372036854775808");
}

// Compares the spellings exactly, with no rounding to a double: "1.0" and "10e-1" both become the
// digit 1 with exponent 0.
bool NameSameNumber(Utf16View first, Utf16View second) {
  const Decimal a = ReadDecimal(first);
  const Decimal b = ReadDecimal(second);
  // Zeros are matched by having no digits, since their signs and exponents may still differ: "0"
  // ends with exponent 1, "0e5" with 6.
  return a == b || (a.digits.empty() && b.digits.empty());
}

}  // namespace vossic
