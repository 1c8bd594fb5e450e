/*
 * Covers queries and changes inside a tree, with expected results written as whole documents, so
 * that an unwanted side effect shows as well. ExpectEdits runs a list of edits, each on a freshly
 * parsed document, and compares both the result and the tree afterwards. The remaining tests
 * follow one document through several steps, where handles into the same tree, refilled lists and
 * copies affect each other.
 */
#include "json/json_text.h"

namespace vossic {
namespace {

// Both the returned result and the tree are given, because a refused edit can still have changed
// the tree on its way to the target.
struct Edit {
  bool (*apply)(JsonDocument& document);
  bool result;
  std::string after;
};

void ExpectEdits(const std::string& before, std::initializer_list<Edit> edits) {
  for (const Edit& edit : edits) {
    // The position in the list, starting at 0, tells which edit failed, as a lambda has no text to
    // show.
    INFO("edit ", &edit - edits.begin());
    JsonDocument document = Json(before);
    CHECK(edit.apply(document) == edit.result);
    CHECK(Written(document) == edit.after);
  }
}

// Gives a temporary, so an edit that kept its node instead of a copy would leave a second holder's
// node in the tree.
JsonDocument Nine() { return JsonDocument::NewInt64(9); }

}  // namespace

TEST_CASE("queries give handles into the same tree") {
  JsonDocument document = Json("{'甲':{'x.y':[1,2]},'b':'text'}");
  // The second argument is a plain key, so its dot doesn't separate steps as it would in a path.
  JsonDocument list = document.GetMember(Gbk("甲"), "x.y");
  CHECK(list.GetKey() == "x.y");
  CHECK(list.GetKey("[0]") == "");
  CHECK(list.GetParent().GetKey() == Gbk("甲"));
  CHECK(document.GetParent("b").GetNode() == document.GetNode());
  CHECK(document.GetCount("b") == 0);
  CHECK(document.GetChild("", 2).GetNode() == nullptr);
  CHECK(list.GetMember("", "0").GetNode() == nullptr);
  // Taking out the 1 moves the 2 to index 0. Index 1 is then just past the end, and the next line
  // creates an object there.
  list.GetChild("", 0).Detach();
  list.GetOrCreate("[1].z").SetInt64("", 3);
  CHECK(Written(document) == "{'甲':{'x.y':[2,{'z':3}]},'b':'text'}");
}

TEST_CASE("a removal takes one child from the right kind of container, after a creating walk") {
  // A wrong kind of container at the end of the path is left alone, but the steps before it are
  // created. In the last edit the walk to a.y turns the array into an object with a null member,
  // though nothing is removed. Where two calls are joined by ||, the second runs because the first
  // gives false.
  ExpectEdits(
      "{'a':[1,2,3],'b':4}",
      {
          {[](JsonDocument& d) { return d.RemoveMember("", "a"); }, true, "{'b':4}"},
          {[](JsonDocument& d) { return d.RemoveElement("a", 1); }, true, "{'a':[1,3],'b':4}"},
          {[](JsonDocument& d) { return d.RemoveElement("a", 3) || d.RemoveElement("a", -1); }, false,
           "{'a':[1,2,3],'b':4}"},
          {[](JsonDocument& d) { return d.RemoveElement("", 0) || d.RemoveMember("a", "k"); }, false,
           "{'a':[1,2,3],'b':4}"},
          {[](JsonDocument& d) { return d.RemoveMember("a.y", "k"); }, false, "{'a':{'y':null},'b':4}"},
      });
}

TEST_CASE("a document goes in as a copy, even into itself") {
  // Putting the document under its own b shows when the copy is made: the inner b is still 2, so
  // it was copied before b became an object. Inserting at index 1 of a one-element array appends,
  // while setting index 3 fills the gap at 1 and 2 with nulls.
  ExpectEdits(
      "{'a':[1],'b':2}",
      {
          {[](JsonDocument& d) { return d.PutDocument("", "a", Nine()); }, true, "{'a':9,'b':2}"},
          {[](JsonDocument& d) { return d.PutDocument("b", "c", d); }, true,
           "{'a':[1],'b':{'c':{'a':[1],'b':2}}}"},
          {[](JsonDocument& d) { return d.AppendDocument("", d); }, true, "[{'a':[1],'b':2}]"},
          {[](JsonDocument& d) { return d.InsertDocument("a", 0, Nine()); }, true, "{'a':[9,1],'b':2}"},
          {[](JsonDocument& d) { return d.InsertDocument("a", 1, Nine()); }, true, "{'a':[1,9],'b':2}"},
          {[](JsonDocument& d) { return d.SetElement("a", 0, Nine()); }, true, "{'a':[9],'b':2}"},
          {[](JsonDocument& d) { return d.SetElement("a", 3, Nine()); }, true, "{'a':[1,null,null,9],'b':2}"},
      });
}

TEST_CASE("a refused index or a document without a root leaves the target as it was") {
  const std::string before = "{'a':[1],'b':2}";
  // Index 2 is one past the allowed end of a one-element array. An object or a number isn't turned
  // into an array when the index is refused. The last edit differs: the walk has already created c
  // as null before the missing root is noticed.
  ExpectEdits(
      before,
      {
          {[](JsonDocument& d) { return d.InsertDocument("a", 2, Nine()); }, false, before},
          {[](JsonDocument& d) { return d.InsertDocument("", 1, Nine()); }, false, before},
          {[](JsonDocument& d) { return d.InsertDocument("b", -1, Nine()); }, false, before},
          {[](JsonDocument& d) { return d.SetElement("b", -1, Nine()); }, false, before},
          {[](JsonDocument& d) { return d.SetElement("b", 0, {}) || d.AppendDocument("b", {}); }, false,
           before},
          {[](JsonDocument& d) { return d.PutDocument("c", "k", {}); }, false, "{'a':[1],'b':2,'c':null}"},
      });
}

TEST_CASE("the keys of an object refill the list, and other nodes leave it alone") {
  const JsonDocument document = Json("{'b':[1],'甲':{}}");
  TextList keys = {"old"};
  CHECK(document.GetKeys("", keys) == 2);
  // An array has no keys, and the two from the line before stay in the list.
  CHECK(document.GetKeys("b", keys) == 0);
  CHECK(keys == TextList{"b", Gbk("甲")});
  // An index in a path also selects a member of an object by position, here the second. That one
  // is an empty object, so the list is refilled with nothing, which is not the same as being left
  // alone.
  CHECK(document.GetKeys("[1]", keys) == 0);
  CHECK(keys.empty());

  ValueArray<Utf16> wideKeys = {u"old"};
  CHECK(document.GetKeysW(u"", wideKeys) == 2);
  CHECK(document.GetKeysW(u"missing", wideKeys) == 0);
  CHECK(wideKeys == ValueArray<Utf16>{u"b", u"甲"});
}

TEST_CASE("a list of children can be refilled from a document in it") {
  ValueArray<JsonDocument> children;
  // The document is a temporary, so the handle in the list is what keeps the inner array alive for
  // the next line.
  CHECK(Json("{'a':[1,[]]}").GetChildren("", children) == 1);
  // The list being replaced holds the very document the call is made on, which has to last until
  // its children are collected.
  CHECK(children[0].GetChildren("", children) == 2);
  // Unlike an empty object asked for its keys, an empty array leaves the list as it was.
  CHECK(children[1].GetChildren("", children) == 0);
  REQUIRE(children.size() == 2);
  CHECK(Written(children[0]) == "1");
}

TEST_CASE("a copy is a tree of its own, taken after a creating walk") {
  JsonDocument document = Json("{'a':{'z':[null,true,'x',raw],'y':{}}}");
  const JsonDocument copy = document.CopyAt("a");
  document.Clear("a.z");
  CHECK(Written(copy) == "{'z':[null,true,'x',raw],'y':{}}");
  // The key belongs to the place in the old tree, so the copy, a root, has none.
  CHECK(copy.GetKey() == "");
  // The missing n is created in the document first and then copied, which is why it appears in the
  // last line as well.
  CHECK(Written(document.CopyAt("n")) == "null");
  CHECK(Written(document) == "{'a':{'z':[],'y':{}},'n':null}");
}

TEST_CASE("a copy respells a number only where that names the same number") {
  CHECK(Written(Json("[1.50,01,-0,1e5,1e20,0.0e7,1 2]").CopyAt()) == "[1.5,1,0,100000,1e+020,0,1]");
  // Here respelling could change the number. 9223372036854775808 is one more than the largest
  // 64-bit integer, 1e999 is too large for a double and 1e-999 would become 0, so the source text
  // is kept.
  const std::string exact =
      "[3.141592653589793,12345678901234567890,9223372036854775808,0.10000000000000000001,1e999,1e-999]";
  CHECK(Written(Json(exact).CopyAt()) == exact);
  CHECK(JsonDocument::NewDouble(3.141592653589793).CopyAt().GetDouble() == 3.141592653589793);
}

TEST_CASE("members are sorted by name, linguistically, and still found") {
  JsonDocument document = Json("{'b':1,'9':2,'A':3,'c':[],'10':5,'a':{},'B':7}");
  // 3 gives the reverse of the order that 2 gives. Small and capital forms of a letter stand
  // together, and '10' comes before '9', as digits are compared as characters and not as numbers.
  CHECK(document.SortMembers("", 3));
  CHECK(Written(document) == "{'c':[],'B':7,'b':1,'A':3,'a':{},'9':2,'10':5}");
  CHECK(document.SortMembers("", 2));
  // An empty object counts as sorted, while an array is refused. So is a missing path, which isn't
  // created either, as the text below shows.
  CHECK(document.SortMembers("a"));
  CHECK_FALSE(document.SortMembers("c"));
  CHECK_FALSE(document.SortMembers("missing"));
  CHECK(Written(document) == "{'10':5,'9':2,'a':{},'A':3,'b':1,'B':7,'c':[]}");
  // Sorting changes the order of the members only, and a lookup by key has to work as before.
  CHECK(document.GetInt64("A") == 3);
}

}  // namespace vossic
