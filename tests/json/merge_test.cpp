#include "json/json_text.h"
#include "json/parser.h"

namespace vossic {

TEST_CASE("objects merge member by member, other values are replaced, and new names come on request") {
  const Text text = "{'d':1.50,' a ':{'y':3.141592653589793,'z':4},'b':[9],'c':{'k':true},'':{},'e'}";
  JsonDocument document = Json("{'a':{'x':1,'y':2},'b':[1,2],'c':'s'}");
  CHECK(document.MergeText("", text));
  CHECK(Written(document) == "{'a':{'x':1,'y':3.141592653589793},'b':[9],'c':{'k':true}}");
  CHECK(document.MergeText("", text, false, true));
  CHECK(Written(document) ==
        "{'a':{'x':1,'y':3.141592653589793,'z':4},'b':[9],'c':{'k':true},'d':1.5,'':{}}");
}

TEST_CASE("a merge text replaces a member only, and only with a container") {
  const std::string before = "{'a':'s','b':[1]}";
  const struct {
    std::string path, text;
    bool result;
    std::string after;
  } cases[] = {
      {"a", R"([1.50,'\u4e2d'])", true, "{'a':[1.50,'中'],'b':[1]}"},
      {"n", "{'k':1}", true, "{'a':'s','b':[1],'n':{'k':1}}"},
      {"", "[1,2]", false, before},
      {"b[0]", "{}", false, before},
      {"", "{'a':1,b:2}", false, before},
      {"a", "123", false, before},
      {"a", "", false, before},
      {"", "true", true, before},
      {"", "", true, before},
  };
  for (const auto& test : cases) {
    INFO(test.path, " <- ", test.text);
    JsonDocument document = Json(before);
    CHECK(document.MergeText(test.path, test.text, true) == test.result);
    CHECK(Written(document) == test.after);
  }
}

TEST_CASE("the merge dialect has error codes of its own") {
  using enum ParseResult;
  const std::pair<Utf16View, ParseResult> cases[] = {
      {u"{a:1}", kMissingKey}, {u"{'a':1,}", kMissingKey}, {u"{[1]}", kMissingKey}, {u"'a'", kUnbalanced},
      {u":", kUnbalanced},     {u"[1:2]", kColonInArray},  {{}, kNoInput}};
  for (const auto& test : cases) {
    CHECK_MESSAGE(ParseMergeText(JsonDocument::NewObject().GetNode(), test.first, false) == test.second,
                  Utf8(test.first));
  }
}

TEST_CASE("another document's members replace whole, and its elements are appended") {
  JsonDocument document = Json("{'a':{'x':1},'b':0,'c':[1]}");
  CHECK(document.MergeObject("", Json("{'d':{},'a':{'y':2}}")));
  CHECK(document.AppendArray("c", Json("[2,3]")));
  CHECK(document.AppendArray("d", Json("[]")));
  CHECK_FALSE(document.MergeObject("b", Json("[1]")));
  CHECK_FALSE(document.AppendArray("b", Json("{}")));
  CHECK_FALSE(document.AppendArray("b", {}));
  CHECK(Written(document) == "{'a':{'y':2},'b':0,'c':[1,2,3],'d':[]}");
}

TEST_CASE("a document merges into itself and into its own descendants") {
  JsonDocument array = Json("[5]");
  CHECK(array.AppendArray("[0]", array));
  CHECK(array.AppendArray("", array));
  CHECK(Written(array) == "[[5],[5]]");

  JsonDocument object = Json("{'a':5}");
  CHECK(object.MergeObject("a", object));
  CHECK(object.MergeObject("", object));
  CHECK(Written(object) == "{'a':{'a':5}}");
}

}  // namespace vossic
