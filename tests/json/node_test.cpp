#include "json/children.h"
#include "json/json_text.h"
#include "json/value.h"

namespace vossic {

TEST_CASE("the function table counts references, and the last release takes a member out of its object") {
  const JsonDocument document = Json("{'a':1,'b':[2],'c':3}");
  JsonNode* b = FindMember(document.GetNode(), u"b");
  const NodeFunctionTable& table = *b->functionTable;
  CHECK(table.queryInterface(b, nullptr, nullptr) == 1);
  CHECK(table.addRef(b) == 2);
  CHECK(table.release(b) == 1);
  CHECK(table.release(b) == 0);
  CHECK(Written(document) == "{'a':1,'c':3}");
  CHECK_FALSE(document.Exists("b"));
}

TEST_CASE("a text enters a node up to its first zero, and may be the node's own") {
  const Utf16 text = u"long enough for a block of its own";
  const Utf16 withTail = text + u'\0' + u"tail";
  const NodeRef string = NewStringNode(withTail);
  const NodeRef raw = NewRawNode(withTail);
  const auto checkBoth = [&] {
    CHECK(NodeValue<Utf16>(string.Get()) == text);
    CHECK(Utf16(NodeTextFormW(raw.Get())) == text);
  };
  checkBoth();
  SetNodeString(string.Get(), withTail);
  SetNodeRaw(raw.Get(), withTail);
  checkBoth();
  SetNodeString(string.Get(), std::get<Utf16>(string->payload));
  SetNodeRaw(raw.Get(), NodeTextFormW(raw.Get()));
  checkBoth();
}

TEST_CASE("a member table grows at its threshold, keeps its order, and stays grown when emptied") {
  JsonDocument document = JsonDocument::NewObject();
  const auto& table = std::get<MemberTable>(document.GetNode()->payload);
  for (int count = 1; count <= 30; ++count) {
    document.SetInt64('k' + std::to_string(count), count);
    CHECK(table.buckets.size() == (count <= 8 ? 11 : count <= 17 ? 23 : 47));
  }
  for (int i = 0; i < 30; ++i) {
    CHECK(document.GetInt64('k' + std::to_string(i + 1)) == i + 1);
    CHECK(document.GetChild("", i).GetInt64() == i + 1);
  }
  document.Clear();
  CHECK(table.buckets.size() == 47);
  CHECK_FALSE(document.Exists("k1"));
}

TEST_CASE("members with equal hashes are told apart, replaced and removed anywhere in their chain") {
  const Utf16 keys[] = {u"\x0261", u"\x0180", u"\x009F"};
  for (const Utf16& chosen : keys) {
    REQUIRE(KeyHash(chosen) == KeyHash(keys[0]));
    JsonDocument document = JsonDocument::NewObject();
    for (const Utf16& key : keys) document.SetStringW(key, key);
    CHECK(document.PutDocumentW(u"", chosen, JsonDocument::NewStringW(u"new")));
    for (const Utf16& key : keys) CHECK(document.GetStringW(key) == (key == chosen ? u"new" : key));
    CHECK(document.RemoveMemberW(u"", chosen));
    for (const Utf16& key : keys) CHECK(document.ExistsW(key) == (key != chosen));
  }
}

TEST_CASE("a member is replaced where it stands after a sort or a removal has moved it") {
  JsonDocument document = Json("{'c':0,'b':0,'a':0}");
  document.SortMembers();
  document.MergeText("", "{'a':1,'c':1}");
  CHECK(Written(document) == "{'a':1,'b':0,'c':1}");
  document.RemoveMember("", "a");
  document.MergeText("", "{'c':2,'b':2}");
  CHECK(Written(document) == "{'b':2,'c':2}");
}

TEST_CASE("however a node leaves its tree, its handles keep it, without parent and key") {
  using Leave = void (*)(JsonDocument & tree);
  const Leave ways[] = {
      [](JsonDocument& tree) { tree.Release(); },
      [](JsonDocument& tree) { tree.Clear(); },
      [](JsonDocument& tree) { tree.Parse("[]"); },
      [](JsonDocument& tree) { tree.SetNull("[0]"); },
      [](JsonDocument& tree) { tree.RemoveMember("", "a"); },
      [](JsonDocument& tree) { tree.PutDocument("", "a", tree); },
      [](JsonDocument& tree) { tree.MergeText("a", "[2]"); },
      [](JsonDocument& tree) { tree.GetMember("", "a").Detach(); },
  };
  for (const Leave leave : ways) {
    JsonDocument tree = Json("{'a':{'b':[1]}}");
    const JsonDocument held = tree.GetMember("", "a");
    leave(tree);
    CHECK(Written(held) == "{'b':[1]}");
    CHECK(held.GetKey() == "");
    CHECK(held.GetParent().GetNode() == nullptr);
    CHECK(held.GetNode()->refCount.load() == 1);
  }
}

}  // namespace vossic
