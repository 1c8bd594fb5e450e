// Finding, adding and removing the children of one node. A child that is put in must have no parent; the node
// that takes it is first converted to the kind of container that is needed. Each of the changes is false, and
// changes nothing, when the node or the child is missing or the index is refused.
#pragma once

#include "json/node.h"

namespace vossic {

// A node of another type loses its contents and becomes the empty container.
bool ConvertToObject(JsonNode* node);
bool ConvertToArray(JsonNode* node);

JsonNode* FindMember(const JsonNode* object, Utf16View key);

// An Array's element, or an Object's member by its place in the order.
JsonNode* ChildAt(const JsonNode* node, std::int32_t index);

inline std::int32_t NodeCount(const JsonNode* node) {
  return static_cast<std::int32_t>(ChildNodes(node).size());
}

// Puts `child` under `key`. A member with that key is released, and `child` takes its place in the order.
bool SetMember(JsonNode* object, Utf16View key, NodeRef child);

bool AppendElement(JsonNode* array, NodeRef child);

// `index` runs from 0 to the number of elements.
bool InsertElementAt(JsonNode* array, std::int32_t index, NodeRef child);

// Replaces the element at `index`, first filling the array up to there with nulls.
bool SetElementAt(JsonNode* array, std::int32_t index, NodeRef child);

// The child, made as a null when it is missing; so are the elements before it. None for a negative index.
JsonNode* MemberOrCreate(JsonNode* object, Utf16View key);
JsonNode* ElementOrCreate(JsonNode* array, std::int32_t index);

// These convert nothing. False when there is no such child.
bool RemoveMemberByKey(JsonNode* object, Utf16View key);
bool RemoveElementAt(JsonNode* array, std::int32_t index);

}  // namespace vossic
