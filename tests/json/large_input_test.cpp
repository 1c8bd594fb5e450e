#include "json/json_text.h"

namespace vossic {
namespace {

constexpr int kSize = 200'000;

Utf16 Repeat(Utf16View piece) {
  Utf16 text;
  for (int i = 0; i < kSize; ++i) text += piece;
  return text;
}

}  // namespace

// The comparisons are in parentheses so that a failure does not print the texts.

TEST_CASE("deep nesting is parsed, copied, written and freed without using up the stack") {
  const Utf16 text = Repeat(u"[") + Repeat(u"]");
  JsonDocument document;
  REQUIRE(document.ParseW(text));
  CHECK((document.CopyAt().ToTextW() == text));
  CHECK_FALSE(document.ParseW(Repeat(u"[")));
}

TEST_CASE("a merge goes to any depth") {
  const auto nested = [](Utf16View innermost) { return Repeat(u"{\"a\":").append(innermost) + Repeat(u"}"); };
  JsonDocument document;
  REQUIRE(document.ParseW(nested(u"1")));
  CHECK(document.MergeTextW(u"", nested(u"2")));
  CHECK(document.GetInt64W(Repeat(u"a.")) == 2);
}

TEST_CASE("a wide array, a string of escapes and a path of escapes come through whole") {
  JsonDocument document;
  for (const Utf16& text : {u"[" + Repeat(u"1,") + u"1]", u"[\"" + Repeat(u"\\n\\\\") + u"\"]"}) {
    REQUIRE(document.ParseW(text));
    CHECK((document.ToTextW() == text));
  }
  CHECK(document.SetNullW(Repeat(u"\\.")));
  CHECK((document.GetKeyW(u"[0]") == Repeat(u".")));
}

TEST_CASE("many members come out sorted") {
  constexpr int kCount = 1009;
  JsonDocument document = JsonDocument::NewObject();
  for (int i = 0; i < kCount; ++i) document.SetNull(std::to_string(i * 389 % kCount));
  TextList expected;
  document.GetKeys("", expected);
  std::ranges::sort(expected);
  TextList keys;
  CHECK(document.SortMembers());
  CHECK(document.GetKeys("", keys) == kCount);
  CHECK((keys == expected));
}

}  // namespace vossic
