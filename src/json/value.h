// Making nodes, and giving a node another value in place. A string or a Raw token is read up to its first
// zero, and may be a text of the very node that takes it.
#pragma once

#include "json/node.h"

namespace vossic {

// A literal or a number is spelled as its value is: "null", "true", `ToText` of the number.
NodeRef NewNode(Payload&& value);
NodeRef NewNode(Payload&& value, Utf16View textForm);

inline NodeRef NewNullNode() { return NewNode(Null()); }
inline NodeRef NewBoolNode(bool value) { return NewNode(value); }
inline NodeRef NewDoubleNode(double value) { return NewNode(value); }
inline NodeRef NewInt64Node(std::int64_t value) { return NewNode(value); }
inline NodeRef NewStringNode(Utf16View text) { return NewNode(Utf16(UpToZero(text))); }
inline NodeRef NewRawNode(Utf16View token) { return NewNode(Raw(), UpToZero(token)); }
inline NodeRef NewArrayNode() { return NewNode(NodeArray()); }
inline NodeRef NewObjectNode() { return NewNode(MemberTable()); }

// Frees the node's contents and stores the value. The node keeps its holders, its key and its place in its
// parent. False for no node.
bool SetNodeValue(JsonNode* node, Payload&& value);

inline bool SetNodeNull(JsonNode* node) { return SetNodeValue(node, Null()); }
inline bool SetNodeBool(JsonNode* node, bool value) { return SetNodeValue(node, value); }
inline bool SetNodeDouble(JsonNode* node, double value) { return SetNodeValue(node, value); }
inline bool SetNodeInt64(JsonNode* node, std::int64_t value) { return SetNodeValue(node, value); }
inline bool SetNodeString(JsonNode* node, Utf16View text) {
  return SetNodeValue(node, Utf16(UpToZero(text)));
}
bool SetNodeRaw(JsonNode* node, Utf16View token);

// The node's payload when it is a `Value`, else the empty `Value`.
template <class Value>
Value NodeValue(const JsonNode* node) {
  const Value* value = PayloadIf<Value>(node);
  return value ? *value : Value();
}

// Empty for a node that has no text form.
inline Utf16View NodeTextFormW(const JsonNode* node) {
  return node && node->textForm ? Utf16View(*node->textForm) : Utf16View();
}

}  // namespace vossic
