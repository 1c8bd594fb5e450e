#include "json/path.h"

#include "json/json_text.h"

namespace vossic {

TEST_CASE("every path parses into names and indexes") {
  const Cases<> cases = {
      {"", ""},
      {"..", ""},
      {".a..b.", "<a><b>"},
      {"a[2].b", "<a>#2<b>"},
      {"a[1][20]b", "<a>#1#20<b>"},
      {"[][x][+1][ 1]", "#0#0#0#0"},
      {"[-1][3x]", "#-1#3"},
      {"a]b", "<b>"},
      {"[0", "<0>"},
      {"[7]a]", "#7#7"},
      {"[4294967296]", "#-1"},
      {R"(a\.b\[\]\\.c)", R"(<a.b[]\><c>)"},
      {R"(a\x\)", R"(<a\x\>)"},
      {"乕乗.乚", "<乕乗><乚>"},
  };
  for (const auto& test : cases) {
    std::string steps;
    for (const PathSegment& step : ParsePath(Wide(test.first))) {
      const auto* key = std::get_if<Utf16>(&step);
      steps += key ? '<' + Utf8(*key) + '>' : '#' + std::to_string(std::get<std::int32_t>(step));
    }
    CHECK_MESSAGE(steps == test.second, test.first);
  }
}

TEST_CASE("the read-only walk finds a node or nothing") {
  const JsonDocument document = Json("{'a':[5,{'b':6}],'c.d':7}");
  const Cases<> cases = {{"a[1].b", "6"}, {"[0][0]", "5"}, {R"(c\.d)", "7"}, {"c.d", ""},
                         {"a.b", ""},     {"a[2]", ""},    {"a[-1]", ""},    {"a[0].x.y", ""}};
  for (const auto& test : cases) {
    CHECK_MESSAGE(document.ToText(test.first) == test.second, test.first);
    CHECK(document.Exists(test.first) == !test.second.empty());
  }
  CHECK_FALSE(document.Exists(""));
  CHECK_FALSE(document.Exists("."));
}

TEST_CASE("the creating walk makes what is missing and retypes what is in the way") {
  const Cases<> cases = {{"", "true"},
                         {"a[3]", "{'a':[1,null,null,true]}"},
                         {"a.b", "{'a':{'b':true}}"},
                         {"[0]", "[true]"},
                         {"b[1].c", "{'a':[1],'b':[null,{'c':true}]}"}};
  for (const auto& test : cases) {
    JsonDocument document = Json("{'a':[1]}");
    CHECK(document.SetBool(test.first, true));
    CHECK(Written(document) == test.second);
  }
}

TEST_CASE("a creating walk with a negative index changes nothing") {
  JsonDocument document = Json("{'a':1}");
  for (const char* path : {"[-1]", "a.b[-1]", "x[0][-2].y"}) CHECK_FALSE(document.SetNull(path));
  CHECK(Written(document) == "{'a':1}");
}

}  // namespace vossic
