// The UTF-16 form of each operation. The GBK forms are in json_document_gbk.cpp.
#include "json/json_document.h"

#include "common/conversion.h"
#include "json/children.h"
#include "json/deep_copy.h"
#include "json/merge.h"
#include "json/parser.h"
#include "json/path.h"
#include "json/sort.h"
#include "json/value.h"
#include "json/writer.h"

namespace vossic {

JsonNode* JsonDocument::Find(Utf16View path) const { return ResolvePath(root.Get(), path); }

JsonNode* JsonDocument::Create(Utf16View path) { return ResolvePathCreate(root.Get(), path); }

// Handles, loading and writing

bool JsonDocument::LoadW(std::optional<Utf16View> text, bool decodeUnicode) {
  root = NewObjectNode();
  return !text || ParseW(*text, decodeUnicode);
}

void JsonDocument::SetNode(JsonNode* node) {
  if (node) root = NodeRef(node);
}

JsonDocument JsonDocument::NewObject() { return JsonDocument(NewObjectNode()); }

JsonDocument JsonDocument::NewArray() { return JsonDocument(NewArrayNode()); }

JsonDocument JsonDocument::NewNull() { return JsonDocument(NewNullNode()); }

JsonDocument JsonDocument::NewBool(bool value) { return JsonDocument(NewBoolNode(value)); }

JsonDocument JsonDocument::NewStringW(Utf16View value) { return JsonDocument(NewStringNode(value)); }

JsonDocument JsonDocument::NewDouble(double value) { return JsonDocument(NewDoubleNode(value)); }

JsonDocument JsonDocument::NewInt64(std::int64_t value) { return JsonDocument(NewInt64Node(value)); }

bool JsonDocument::ParseW(Utf16View text, bool decodeUnicode) {
  if (!root) root = NewObjectNode();
  return ParseJsonText(root.Get(), UpToZero(text), decodeUnicode) == ParseResult::kOk;
}

Utf16 JsonDocument::ToTextW(Utf16View path, bool pretty, bool escape) const {
  return NodeToTextW(Find(path), pretty, escape);
}

// Queries

JsonNodeType JsonDocument::GetTypeW(Utf16View path) const { return NodeTypeOf(Find(path)); }

JsonDocument JsonDocument::GetParentW(Utf16View path) const {
  const JsonNode* node = Find(path);
  return JsonDocument(node ? node->parent : nullptr);
}

std::int32_t JsonDocument::GetCountW(Utf16View path) const { return NodeCount(Find(path)); }

JsonDocument JsonDocument::GetMemberW(Utf16View path, Utf16View key) const {
  return JsonDocument(FindMember(Find(path), UpToZero(key)));
}

Utf16 JsonDocument::GetKeyW(Utf16View path) const {
  const JsonNode* node = Find(path);
  return node ? node->key : Utf16();
}

JsonDocument JsonDocument::GetChildW(Utf16View path, std::int32_t index) const {
  return JsonDocument(ChildAt(Find(path), index));
}

bool JsonDocument::ExistsW(Utf16View path) const { return PathExists(root.Get(), path); }

std::int32_t JsonDocument::GetKeysW(Utf16View path, ValueArray<Utf16>& keys) const {
  const JsonNode* node = Find(path);
  if (NodeTypeOf(node) != JsonNodeType::kObject) return 0;
  keys.clear();
  for (const JsonNode* member : ChildNodes(node)) keys.push_back(member->key);
  return NodeCount(node);
}

std::int32_t JsonDocument::GetChildrenW(Utf16View path, ValueArray<JsonDocument>& children) const {
  ValueArray<JsonDocument> found;
  for (JsonNode* child : ChildNodes(Find(path))) found.push_back(JsonDocument(child));
  if (found.empty()) return 0;
  children = std::move(found);  // may destroy this handle
  return static_cast<std::int32_t>(children.size());
}

// Edits. The other document may share this tree, so its copy is taken after the walk and before the change.

void JsonDocument::Detach() { DetachNode(root.Get()); }

bool JsonDocument::RemoveMemberW(Utf16View path, Utf16View key) {
  return RemoveMemberByKey(Create(path), UpToZero(key));
}

bool JsonDocument::RemoveElementW(Utf16View path, std::int32_t index) {
  return RemoveElementAt(Create(path), index);
}

void JsonDocument::ClearW(Utf16View path) { EmptyNode(Create(path)); }

bool JsonDocument::PutDocumentW(Utf16View path, Utf16View key, const JsonDocument& document) {
  JsonNode* node = Create(path);
  return SetMember(node, UpToZero(key), DeepCopyNode(document.GetNode()));
}

bool JsonDocument::AppendDocumentW(Utf16View path, const JsonDocument& document) {
  JsonNode* node = Create(path);
  return AppendElement(node, DeepCopyNode(document.GetNode()));
}

bool JsonDocument::InsertDocumentW(Utf16View path, std::int32_t index, const JsonDocument& document) {
  JsonNode* node = Create(path);
  return InsertElementAt(node, index, DeepCopyNode(document.GetNode()));
}

bool JsonDocument::SetElementW(Utf16View path, std::int32_t index, const JsonDocument& document) {
  JsonNode* node = Create(path);
  return SetElementAt(node, index, DeepCopyNode(document.GetNode()));
}

JsonDocument JsonDocument::GetOrCreateW(Utf16View path) { return JsonDocument(Create(path)); }

JsonDocument JsonDocument::CopyAtW(Utf16View path) { return JsonDocument(DeepCopyNode(Create(path))); }

bool JsonDocument::SortMembersW(Utf16View path, std::int32_t descending) {
  return SortObjectMembers(Find(path), (descending & 1) == 0);
}

bool JsonDocument::MergeTextW(Utf16View path, Utf16View text, bool decodeUnicode, bool addMissing) {
  return MergeJsonText(Create(path), UpToZero(text), decodeUnicode, addMissing);
}

// These two have a GBK form only.

bool JsonDocument::MergeObject(TextView path, const JsonDocument& document) {
  return MergeObjectNodes(Create(GbkToUtf16(path)), document.GetNode());
}

bool JsonDocument::AppendArray(TextView path, const JsonDocument& document) {
  return AppendArrayNodes(Create(GbkToUtf16(path)), document.GetNode());
}

// Typed values

bool JsonDocument::SetStringW(Utf16View path, Utf16View value) { return SetNodeString(Create(path), value); }

bool JsonDocument::SetNullW(Utf16View path) { return SetNodeNull(Create(path)); }

bool JsonDocument::SetBoolW(Utf16View path, bool value) { return SetNodeBool(Create(path), value); }

bool JsonDocument::SetDoubleW(Utf16View path, double value) { return SetNodeDouble(Create(path), value); }

bool JsonDocument::SetInt64W(Utf16View path, std::int64_t value) { return SetNodeInt64(Create(path), value); }

Utf16 JsonDocument::GetSourceTextW(Utf16View path) const { return Utf16(NodeTextFormW(Find(path))); }

Utf16 JsonDocument::GetStringW(Utf16View path) const { return NodeValue<Utf16>(Find(path)); }

bool JsonDocument::GetBoolW(Utf16View path) const { return NodeValue<bool>(Find(path)); }

double JsonDocument::GetDoubleW(Utf16View path) const {
  const JsonNode* node = Find(path);
  const auto* integer = PayloadIf<std::int64_t>(node);
  return integer ? static_cast<double>(*integer) : NodeValue<double>(node);
}

std::int64_t JsonDocument::GetInt64W(Utf16View path) const {
  const JsonNode* node = Find(path);
  const auto* real = PayloadIf<double>(node);
  return real ? ToInt64(*real) : NodeValue<std::int64_t>(node);
}

}  // namespace vossic
