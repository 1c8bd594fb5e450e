#include "json/children.h"

#include "json/value.h"

namespace vossic {
namespace {

std::int32_t ElementCount(const JsonNode* node) { return PayloadIf<NodeArray>(node) ? NodeCount(node) : 0; }

// Settles the references once `child` stands in the container, in the place of `replaced` if there was one.
void Attach(JsonNode* parent, NodeRef& child, JsonNode* replaced = nullptr) {
  child.Surrender()->parent = parent;
  if (!replaced) return;
  replaced->parent = nullptr;
  Release(replaced);
}

}  // namespace

bool ConvertToObject(JsonNode* node) {
  return PayloadIf<MemberTable>(node) || SetNodeValue(node, MemberTable());
}

bool ConvertToArray(JsonNode* node) { return PayloadIf<NodeArray>(node) || SetNodeValue(node, NodeArray()); }

JsonNode* FindMember(const JsonNode* object, Utf16View key) {
  const auto* table = PayloadIf<MemberTable>(object);
  return table ? MemberTableFind(*table, key) : nullptr;
}

JsonNode* ChildAt(const JsonNode* node, std::int32_t index) {
  return index >= 0 && index < NodeCount(node) ? ChildNodes(node)[index] : nullptr;
}

bool SetMember(JsonNode* object, Utf16View key, NodeRef child) {
  if (!child || !ConvertToObject(object)) return false;
  Attach(object, child, MemberTablePut(std::get<MemberTable>(object->payload), key, child.Get()));
  return true;
}

bool AppendElement(JsonNode* array, NodeRef child) {
  return InsertElementAt(array, ElementCount(array), std::move(child));
}

bool InsertElementAt(JsonNode* array, std::int32_t index, NodeRef child) {
  if (!child || index < 0 || index > ElementCount(array) || !ConvertToArray(array)) return false;
  NodeArrayInsert(std::get<NodeArray>(array->payload), index, child.Get());
  Attach(array, child);
  return true;
}

bool SetElementAt(JsonNode* array, std::int32_t index, NodeRef child) {
  if (!child || !ElementOrCreate(array, index)) return false;
  Attach(array, child, std::exchange(std::get<NodeArray>(array->payload)[index], child.Get()));
  return true;
}

JsonNode* MemberOrCreate(JsonNode* object, Utf16View key) {
  if (!FindMember(object, key)) SetMember(object, key, NewNullNode());
  return FindMember(object, key);
}

JsonNode* ElementOrCreate(JsonNode* array, std::int32_t index) {
  if (index < 0 || !ConvertToArray(array)) return nullptr;
  while (NodeCount(array) <= index) AppendElement(array, NewNullNode());
  return ChildAt(array, index);
}

bool RemoveMemberByKey(JsonNode* object, Utf16View key) {
  return static_cast<bool>(DetachNode(FindMember(object, key)));
}

bool RemoveElementAt(JsonNode* array, std::int32_t index) {
  return index < ElementCount(array) && DetachNode(ChildAt(array, index));
}

}  // namespace vossic
