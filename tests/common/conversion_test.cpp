#include "common/conversion.h"

#include <cmath>
#include <limits>

#include "support/check.h"

namespace vossic {

TEST_CASE("texts convert with code page 936, up to their first zero") {
  const Text bytes = "a\xD6\xF7\xC8\xCB\xA9\xA5\xA9\xA7\xA3\xBA";
  CHECK(Utf16ToGbk(u"a主人━┃：") == bytes);
  CHECK(GbkToUtf16(bytes) == u"a主人━┃：");
  CHECK(GbkToUtf16({}).empty());
  CHECK(GbkToUtf16({"a\0b", 3}) == u"a");
  CHECK(Utf16ToGbk({u"a\0b", 3}) == "a");
}

TEST_CASE("what cannot be converted becomes one default character") {
  CHECK(Utf16ToGbk(u"aกb") == "a?b");
  CHECK(GbkToUtf16("a\xD6").size() == 2);
}

TEST_CASE("a double's text has 13 digits and an exponent of at least three") {
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"},           {-0.0, "-0"},
      {100000, "100000"},     {3.141592653589793, "3.14159265359"},
      {1e20, "1e+020"},       {1e13, "1e+013"},
      {-1.5e-5, "-1.5e-005"}, {-1.234567890123456e-300, "-1.234567890123e-300"},
      {0.0001, "0.0001"},     {HUGE_VAL, "inf"},
  };
  for (const auto& [value, text] : cases) CHECK(ToText(value) == text);
}

TEST_CASE("a double is truncated toward zero, and outside the range gives the lowest int64") {
  CHECK(ToInt64(3.9) == 3);
  CHECK(ToInt64(-3.9) == -3);
  for (const double value : {0x1p63, -1e19, HUGE_VAL, std::nan("")}) {
    CHECK(ToInt64(value) == std::numeric_limits<std::int64_t>::min());
  }
}

}  // namespace vossic
