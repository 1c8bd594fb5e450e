#include "json/json_text.h"

namespace vossic {

TEST_CASE("pretty text breaks lines in objects only, though arrays count in the depth") {
  CHECK(Json("{'a':[{'b':1,'c':[2,null]},3],'d':{},'e':[]}").ToText("", true) ==
        "{\r\n"
        "\t\"a\":[{\r\n"
        "\t\t\t\"b\":1,\r\n"
        "\t\t\t\"c\":[2,null]\r\n"
        "\t\t},3],\r\n"
        "\t\"d\":{\r\n"
        "\t},\r\n"
        "\t\"e\":[]\r\n"
        "}");
}

TEST_CASE("strings and keys get the short escapes and no others") {
  const Utf16 text = u"\"\\/\b\f\n\r\t\x01'中";
  const Utf16 escaped =
      uR"(\"\\\/\b\f\n\r\t)"
      u"\x01'中";
  JsonDocument document = JsonDocument::NewObject();
  document.PutDocumentW(u"", text, JsonDocument::NewStringW(text));
  CHECK(document.ToTextW() == u"{\"" + escaped + u"\":\"" + escaped + u"\"}");
  CHECK(document.ToTextW(u"", false, false) == u"{\"" + text + u"\":\"" + text + u"\"}");
}

TEST_CASE("the GBK text loses one pair of quotes, unless asked not to") {
  const JsonDocument document = JsonDocument::NewString("a\"b");
  CHECK(document.ToText() == R"(a\"b)");
  CHECK(document.ToText("", false, false) == R"(a"b)");
  CHECK(document.ToText("", false, true, false) == R"("a\"b")");
  CHECK(Json("\"abc").ToText() == "\"abc");
  CHECK(Json("\"").ToText() == "");
}

TEST_CASE("an emptied node keeps its type and is still written as a value, as is its copy") {
  JsonDocument document = Json("[1.5,2,true,null,'s',[1],{'a':1},raw]");
  for (int i = 0; i < document.GetCount(); ++i) {
    JsonDocument element = document.GetChild("", i);
    const JsonNodeType type = element.GetType();
    element.Clear();
    CHECK(element.GetType() == type);
    CHECK(element.GetDouble() == 0);
    CHECK(element.GetSourceText() == "");
  }
  CHECK(Written(document) == "[0,0,false,null,'',[],{},null]");
  CHECK(Written(document.CopyAt()) == Written(document));
  CHECK(document.CopyAt().GetType("[7]") == JsonNodeType::kRaw);
}

}  // namespace vossic
