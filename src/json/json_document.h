#pragma once

#include "json/node.h"

namespace vossic {

// A handle on one node of a JSON tree, its root, or on none. Handles share: a copy, and a document that a
// query returns, see and make the same changes as the tree they came from, and keep their node alive beyond
// it.
//
// An operation that takes or gives text has a GBK form and a UTF-16 form whose name ends in W; both read a
// text up to its first zero. A path (path.h) starts at the root, and the empty one names the root. Failure is
// a result: false, 0, the empty text, a document without a root.
//
// What is marked "creating" walks its path with `ResolvePathCreate`: it makes a missing path and retypes the
// nodes that stand in its way, and those changes stay even when the operation then fails.
class JsonDocument {
 public:
  JsonDocument() = default;

  JsonDocument Copy() const { return *this; }

  // Gives this handle a new, empty Object as its root, and parses the text, if there is one, into that.
  bool Load(TextView text = {}, bool decodeUnicode = false);
  bool LoadW(std::optional<Utf16View> text = {}, bool decodeUnicode = false);

  void Release() { root = {}; }

  // The root is borrowed from this handle. `SetNode` takes a reference of its own, and ignores null.
  JsonNode* GetNode() const { return root.Get(); }
  void SetNode(JsonNode* node);

  static JsonDocument NewObject();
  static JsonDocument NewArray();
  static JsonDocument NewNull();
  static JsonDocument NewBool(bool value);
  static JsonDocument NewStringW(Utf16View value);
  static JsonDocument NewString(TextView value);
  static JsonDocument NewDouble(double value);
  static JsonDocument NewInt64(std::int64_t value);

  // Parses into the root itself (parser.h), so every handle on it sees the result. The empty text changes
  // nothing, and bad text leaves the root emptied. A UTF-16 view whose data is null is no text, and is
  // refused.
  bool ParseW(Utf16View text, bool decodeUnicode = false);
  bool Parse(TextView text, bool decodeUnicode = false);

  // The JSON text (writer.h). `stripQuotes` takes a pair of double quotes off its ends.
  Utf16 ToTextW(Utf16View path = {}, bool pretty = false, bool escape = true) const;
  Text ToText(TextView path = {}, bool pretty = false, bool escape = true, bool stripQuotes = true) const;

  // `kRaw` for a missing node, too.
  JsonNodeType GetType(TextView path = {}) const;
  JsonNodeType GetTypeW(Utf16View path = {}) const;

  JsonDocument GetParent(TextView path = {}) const;
  JsonDocument GetParentW(Utf16View path = {}) const;

  // The number of members or elements.
  std::int32_t GetCount(TextView path = {}) const;
  std::int32_t GetCountW(Utf16View path = {}) const;

  // Takes the root out of its parent. It then lives as long as its handles.
  void Detach();

  // Creating, though they remove: a missing path is made, and what stands in its way is retyped.
  bool RemoveMemberW(Utf16View path, Utf16View key);
  bool RemoveMember(TextView path, TextView key);
  bool RemoveElement(TextView path, std::int32_t index);
  bool RemoveElementW(Utf16View path, std::int32_t index);

  // Creating, like the removals. Empties the node and keeps its type.
  void Clear(TextView path = {});
  void ClearW(Utf16View path = {});

  // Creating. Stores a deep copy of the other document's root under `key`, in the place of a member of that
  // name.
  bool PutDocument(TextView path, TextView key, const JsonDocument& document);
  bool PutDocumentW(Utf16View path, Utf16View key, const JsonDocument& document);

  JsonDocument GetMember(TextView path, TextView key) const;
  JsonDocument GetMemberW(Utf16View path, Utf16View key) const;

  // The name that the node has as a member of an Object.
  Utf16 GetKeyW(Utf16View path = {}) const;
  Text GetKey(TextView path = {}) const;

  // Creating. Adds a deep copy of the other document's root, at the end or at an index from 0 to the count.
  bool AppendDocument(TextView path, const JsonDocument& document);
  bool AppendDocumentW(Utf16View path, const JsonDocument& document);
  bool InsertDocument(TextView path, std::int32_t index, const JsonDocument& document);
  bool InsertDocumentW(Utf16View path, std::int32_t index, const JsonDocument& document);

  // An Array's element, or an Object's member by its place.
  JsonDocument GetChild(TextView path, std::int32_t index) const;
  JsonDocument GetChildW(Utf16View path, std::int32_t index) const;

  // Creating. Replaces an element by a deep copy of the other document's root; a gap before it fills with
  // nulls.
  bool SetElement(TextView path, std::int32_t index, const JsonDocument& document);
  bool SetElementW(Utf16View path, std::int32_t index, const JsonDocument& document);

  // The root itself does not count as existing.
  bool ExistsW(Utf16View path) const;
  bool Exists(TextView path) const;

  // Creating.
  JsonDocument GetOrCreate(TextView path);
  JsonDocument GetOrCreateW(Utf16View path);

  // Creating. The node takes the value in place, so its handles see it.
  bool SetString(TextView path, TextView value);
  bool SetStringW(Utf16View path, Utf16View value);
  bool SetNullW(Utf16View path = {});
  bool SetNull(TextView path = {});
  bool SetBoolW(Utf16View path, bool value);
  bool SetBool(TextView path, bool value);
  bool SetDoubleW(Utf16View path, double value);
  bool SetDouble(TextView path, double value);
  bool SetInt64W(Utf16View path, std::int64_t value);
  bool SetInt64(TextView path, std::int64_t value);

  // How a literal, a number or a Raw token is spelled.
  Text GetSourceText(TextView path = {}) const;
  Utf16 GetSourceTextW(Utf16View path = {}) const;

  // A node of another type reads as the empty value, except that the two kinds of number convert.
  Text GetString(TextView path = {}) const;
  Utf16 GetStringW(Utf16View path = {}) const;
  bool GetBoolW(Utf16View path = {}) const;
  bool GetBool(TextView path = {}) const;
  double GetDoubleW(Utf16View path = {}) const;
  double GetDouble(TextView path = {}) const;
  std::int64_t GetInt64W(Utf16View path = {}) const;
  std::int64_t GetInt64(TextView path = {}) const;

  // Refills the list with an Object's member names and counts them. Any other node leaves the list as it was.
  std::int32_t GetKeysW(Utf16View path, ValueArray<Utf16>& keys) const;
  std::int32_t GetKeys(TextView path, TextList& keys) const;

  // Refills the list, which may hold this very handle, with the children and counts them. A node without
  // children leaves the list as it was.
  std::int32_t GetChildrenW(Utf16View path, ValueArray<JsonDocument>& children) const;
  std::int32_t GetChildren(TextView path, ValueArray<JsonDocument>& children) const;

  // A deep copy (deep_copy.h). Creating, though it only copies: a missing path is made in this document.
  JsonDocument CopyAtW(Utf16View path = {});
  JsonDocument CopyAt(TextView path = {});

  // Orders an Object's members by name (sort.h). Only the lowest bit of `descending` counts.
  bool SortMembersW(Utf16View path = {}, std::int32_t descending = 0);
  bool SortMembers(TextView path = {}, std::int32_t descending = 0);

  // Creating; see merge.h. The other document may be this one.
  bool MergeTextW(Utf16View path, Utf16View text, bool decodeUnicode = false, bool addMissing = false);
  bool MergeText(TextView path, TextView text, bool decodeUnicode = false, bool addMissing = false);
  bool MergeObject(TextView path, const JsonDocument& document);
  bool AppendArray(TextView path, const JsonDocument& document);

 private:
  explicit JsonDocument(NodeRef node) : root(std::move(node)) {}
  explicit JsonDocument(JsonNode* node) : root(node) {}

  JsonNode* Find(Utf16View path) const;
  JsonNode* Create(Utf16View path);

  NodeRef root;
};

}  // namespace vossic
