#include "json/parser.h"

#include <cmath>

#include "json/json_text.h"

namespace vossic {
namespace {

using enum JsonNodeType;
using enum ParseResult;

void ExpectRewrites(Cases<> cases) {
  for (const auto& test : cases) CHECK_MESSAGE(Written(Json(test.first)) == test.second, test.first);
}

JsonDocument Element(const std::string& token, bool decodeUnicode = false) {
  return Json('[' + token + ']', decodeUnicode).GetChild("", 0);
}

}  // namespace

TEST_CASE("either quote makes a string, and keys may go without and are trimmed") {
  ExpectRewrites({{R"( { "a" : [1, 2.50, true, null] , '中' : {} } )", "{'a':[1,2.50,true,null],'中':{}}"},
                  {"{ a : 'x' , b c\t: true }", "{'a':'x','b c':true}"},
                  {"{' a ':' x '}", "{'a':' x '}"},
                  {"{'a':1,'A':2,'a':3}", "{'a':3,'A':2}"},
                  {"['{[:,]}']", "['{[:,]}']"},
                  {"{'':1}", "{'':1}"}});
  CHECK(Element(R"("it's")").GetString() == "it's");
  CHECK(Element(R"('a"b')").GetString() == "a\"b");
}

TEST_CASE("misplaced separators are tolerated") {
  ExpectRewrites({{"[ ]", "[]"},
                  {"[,1]", "[1]"},
                  {"[1,,2]", "[1,2]"},
                  {"['a' 1,1 'b','x' 'y']", "['a','b','y']"},
                  {"{'a'{'b':1}}", "{'a':{'b':1}}"},
                  {"{'a' 1}", "{}"},
                  {"{'a',1}", "{'':1}"},
                  {"{,}", "{'':}"},
                  {"{'a':}", "{'a':}"},
                  {"{'a':1,}", "{'a':1,'':}"},
                  {"{'a':1,,'b':2}", "{'a':1,'':,'b':2}"},
                  {"{[1]}", "{'':[1]}"}});
}

TEST_CASE("a mismatched closer or a second top-level value retypes the container") {
  ExpectRewrites({{"{'a':1]", "[1]"},
                  {"[1,2}", "{'':2}"},
                  {"{]", "{}"},
                  {"[1][2]", "[1,2]"},
                  {"[1]{'a':2}", "{'a':2}"},
                  {"[1]'x'", "'x'"}});
}

TEST_CASE("outside a container a string stays escaped, a number is stored by value, and the rest is Raw") {
  ExpectRewrites({{" 1.50 ", "1.5"}, {"1e20", "1e+020"}, {"01", "1"}, {"1 2", "1"}, {"'a'junk[", "'a'"}});
  CHECK(Json(R"('a\'b\n')").GetString() == R"(a\'b\n)");
  CHECK(Json("true").GetBool());
  for (const std::string text : {"tru", "'abc", "]", "[1]]", ""}) {
    const JsonDocument document = Json(text + "  ");
    CHECK(document.GetType() == kRaw);
    CHECK(document.GetSourceText() == text);
  }
}

TEST_CASE("outside a container a number keeps its token only where its value cannot hold it") {
  ExpectRewrites({{" 12345678901234567890 ", "12345678901234567890"},
                  {"9223372036854775808", "9223372036854775808"},
                  {"-9223372036854775809", "-9223372036854775809"},
                  {"-09223372036854775808", "-9223372036854775808"},
                  {"1e999", "1e999"},
                  {"-1e999", "-1e999"},
                  {"1e-999", "0"},
                  {"3.141592653589793", "3.14159265359"}});
  CHECK(Json("1e999").GetDouble() == HUGE_VAL);
}

TEST_CASE("a quoted value that a second colon has moved ends with the text") {
  CHECK(Json("{:'xxx':}").GetString("[0]") == "}");
  CHECK(Json("{'a':'xxxxxxxxxxxxxxxx':}").GetString("a") == "}");
  CHECK(Json("{'a':'xx':123}").GetString("a") == "12");
}

TEST_CASE("bad text gives its error code and an emptied target") {
  const struct {
    std::string text;
    ParseResult result;
    JsonNodeType typeLeft;
  } cases[] = {
      {"{", kUnbalanced, kRaw},           {"[1", kUnbalanced, kRaw},
      {"[[1]", kUnbalanced, kArray},      {"['a]", kUnbalanced, kArray},
      {"[1],", kUnbalanced, kArray},      {"[1,]", kBlankElement, kArray},
      {"[, ]", kBlankElement, kArray},    {"{'a':]", kBlankElement, kObject},
      {":", kMissingKey, kObject},        {"{'':{}}", kMissingKey, kObject},
      {"{{}}", kMissingKey, kObject},     {"{'a':[][]}", kMissingKey, kObject},
      {"[1:2]", kMissingKey, kArray},     {"[[1],2:3]", kMissingKey, kArray},
      {"[1}", kMissingKey, kArray},       {"{'a':1}:", kMissingKey, kObject},
      {"[1,2:3]", kColonInArray, kArray},
  };
  for (const auto& test : cases) {
    INFO(test.text);
    const JsonDocument document = Json("{'old':1}");
    CHECK(ParseJsonText(document.GetNode(), Wide(test.text), false) == test.result);
    CHECK(document.GetType() == test.typeLeft);
    CHECK(document.GetCount() == 0);
    CHECK(document.GetSourceText() == "");
  }
  CHECK(ParseJsonText(nullptr, u"1", false) == kNoInput);
}

TEST_CASE("a token's type follows from its units, and it keeps its spelling") {
  const std::pair<JsonNodeType, TextList> cases[] = {
      {kNull, {"null"}},
      {kBool, {"true", "false"}},
      {kInt64, {"01", "-0", "+1", "-", "+", "1 2", "- 1"}},
      {kDouble, {"1e5", "1.", ".5", ".", "1-2", "1e", "1E+5", "-1.5e-5"}},
      {kRaw, {"NULL", "True", "1.2.3", "1e5e", "1--", "0x10", "e5", "NaN", "\fx"}},
  };
  for (const auto& test : cases) {
    for (const Text& token : test.second) {
      CHECK_MESSAGE(Element(token).GetType() == test.first, token);
      CHECK(Element(token).GetSourceText() == token);
    }
  }
}

TEST_CASE("a Double is the nearest to what its token begins with") {
  const std::string zeros(400, '0');
  const Cases<double> cases = {
      {"2.3e2", 230},
      {"1E-2", 0.01},
      {"4679363779116e11", 4679363779116e11},
      {"-.5", -0.5},
      {"+1.50", 1.5},
      {"1-2", 1},
      {"1e", 1},
      {"1e2.5", 100},
      {"1. 5", 1},
      {".", 0},
      {"0e999", 0},
      {"1e-309", 1e-309},
      {"5e-324", 5e-324},
      {"-1e-999", -0.0},
      {"-1e999", -HUGE_VAL},
      {"1e99999999999999999999", HUGE_VAL},
      {"1" + zeros + "e-400", 1},
      {"0." + zeros + "1e5", 0},
      {"9007199254740993." + zeros + "1", 9007199254740994.0},
  };
  for (const auto& test : cases) {
    const double value = Element(test.first).GetDouble();
    CHECK_MESSAGE(value == test.second, test.first);
    CHECK(std::signbit(value) == std::signbit(test.second));
  }
}

TEST_CASE("an Int64 is exact over the whole range, and the lowest one outside it") {
  const Cases<std::int64_t> cases = {{"9007199254740993", 9007199254740993},
                                     {"9223372036854775807", INT64_MAX},
                                     {"-9223372036854775807", -INT64_MAX},
                                     {"9223372036854775808", INT64_MIN},
                                     {"18446744073709551617", INT64_MIN},
                                     {"-99999999999999999999", INT64_MIN},
                                     {"-", 0},
                                     {"1 2", 1}};
  for (const auto& test : cases) CHECK_MESSAGE(Element(test.first).GetInt64() == test.second, test.first);
}

TEST_CASE("strings and keys lose the escapes that are known and keep the others") {
  CHECK(Element(R"("\"\\\/\b\f\n\r\t")").GetString() == "\"\\/\b\f\n\r\t");
  CHECK(Element(R"('\\n \' \x \u0041 \\')").GetString() == R"(\n \' \x \u0041 \)");
  CHECK(Element(R"('\u4e2D\u005cn')", true).GetStringW() == u"中\\n");
  CHECK(Element(R"('\u00g1\u12')", true).GetString() == R"(\u00g1\u12)");
  CHECK(Element(R"('a\u0000b')", true).GetStringW() == u"a");
  CHECK(Json(R"({' \t\u0041 ':1})", true).GetKey("[0]") == "\tA");
}

}  // namespace vossic
