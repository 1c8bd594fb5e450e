/*
 * Covers the document handle as a whole: loading and parsing, reference counts, the state without
 * a root, and the conversions of the getters. Json builds a document from text with single quotes
 * and Written gives such text back, so expected trees can be read as literals. Editing below the
 * root is only touched here, to prepare values or to see it refused.
 */
#include "json/json_text.h"

namespace vossic {

TEST_CASE("Parse changes the shared root, while Load leaves other handles on the old one") {
  JsonDocument document = Json("[1]");
  const JsonDocument copy = document.Copy();
  // Parsing the empty text succeeds and changes nothing, whereas Load without a text puts an empty
  // object in place.
  CHECK(document.Parse(""));
  CHECK(Written(copy) == "[1]");
  CHECK(document.Parse("{'a':2}"));
  CHECK(document.Load());
  CHECK(Written(document) == "{}");
  CHECK(Written(copy) == "{'a':2}");
  // Bad text leaves an emptied root of the kind it began with: the 1 already read is gone, but the
  // array stays.
  CHECK_FALSE(document.Load("[1,]"));
  CHECK(Written(document) == "[]");
}

TEST_CASE("a UTF-16 text ends at its first zero, and one without data is refused") {
  JsonDocument document;
  CHECK(document.LoadW());
  CHECK_FALSE(document.LoadW(Utf16View()));
  // The fifth unit, a comma after the zero, would make the text invalid if it were read.
  CHECK(document.ParseW({u"[1]\0,", 5}));
  CHECK_FALSE(document.ParseW({}));
  // The path ends as "[1]" and the value as "ab". Index 1 is just past the only element, so the
  // array grows by one.
  CHECK(document.SetStringW({u"[1]\0.x", 6}, {u"ab\0cd", 5}));
  CHECK(Written(document) == "[1,'ab']");
}

TEST_CASE("SetNode takes a reference of its own and ignores null") {
  JsonDocument document;
  // The temporary document drops its reference at the end of this statement, so the node lives on
  // only through the new one.
  document.SetNode(Json("[1]").GetNode());
  // Dropping the old reference before taking the new one would free the node that is being set.
  document.SetNode(document.GetNode());
  document.SetNode(nullptr);
  CHECK(document.GetNode()->refCount.load() == 1);
  CHECK(Written(document) == "[1]");
}

TEST_CASE("a document without a root reads as empty and takes no changes") {
  JsonDocument document;
  const JsonDocument other = Json("[1]");
  document.Clear("a");
  document.Detach();
  CHECK_FALSE(document.SetInt64("a[0]", 1));
  CHECK_FALSE(document.AppendDocument("", other));
  CHECK_FALSE(document.AppendArray("", other));
  CHECK_FALSE(document.MergeText("", "{}"));
  CHECK_FALSE(document.SortMembers());
  CHECK(document.CopyAt().GetNode() == nullptr);
  CHECK(document.GetParent().GetNode() == nullptr);
  // The types of real nodes start at 0, so -1 can't be mistaken for one.
  CHECK(static_cast<int>(document.GetType()) == -1);
  CHECK(document.ToText() + document.GetKey() + document.GetSourceText() == "");
}

TEST_CASE("the factories and the setters make the same values") {
  JsonDocument set = JsonDocument::NewArray();
  CHECK(set.SetNull("[0]"));
  CHECK(set.SetDouble("[1]", 1e20));
  // The lowest value, whose magnitude has no positive counterpart in 64 bits.
  CHECK(set.SetInt64("[2]", INT64_MIN));
  CHECK(set.SetBool("[3]", true));
  CHECK(set.SetString("[4]", Gbk("中")));
  CHECK(Written(set) == "[null,1e+020,-9223372036854775808,true,'中']");

  // The order matters: the position in this array is also the type's number, and the element's
  // index in the other document.
  const JsonDocument made[] = {JsonDocument::NewNull(), JsonDocument::NewDouble(1e20),
                               JsonDocument::NewInt64(INT64_MIN), JsonDocument::NewBool(true),
                               JsonDocument::NewString(Gbk("中"))};
  for (int code = 0; code < 5; ++code) {
    CHECK(static_cast<int>(made[code].GetType()) == code);
    CHECK(Written(made[code]) == Written(set.GetChild("", code)));
  }
}

TEST_CASE("the getters convert between the two kinds of number, and nothing else") {
  // 9007199254740993 is 2^53 + 1, which a double can't hold: GetDouble gives 2^53 while GetInt64
  // stays exact. -3.90 keeps its last zero as source text and is cut towards zero to -3. The
  // string '12' is not read as a number.
  const JsonDocument document =
      Json("{'字':'12','int':9007199254740993,'real':-3.90,'flag':true,'list':[1]}");
  const struct {
    std::string path, source, string;
    bool flag;
    double real;
    std::int64_t integer;
  } cases[] = {
      {"字", "", "12", false, 0, 0},
      {"int", "9007199254740993", "", false, 0x1p53, 9007199254740993},
      {"real", "-3.90", "", false, -3.9, -3},
      {"flag", "true", "", true, 0, 0},
      {"list", "", "", false, 0, 0},
      {"missing", "", "", false, 0, 0},
  };
  for (const auto& test : cases) {
    INFO(test.path);
    const Text path = Gbk(test.path);
    CHECK(document.GetSourceText(path) == test.source);
    CHECK(document.GetString(path) == test.string);
    CHECK(document.GetBool(path) == test.flag);
    CHECK(document.GetDouble(path) == test.real);
    CHECK(document.GetInt64(path) == test.integer);
  }
}

}  // namespace vossic
