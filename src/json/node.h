// The values of a JSON tree. Nodes are reference counted: a container holds one reference to each child and a
// `NodeRef` holds one to its node, while a plain pointer only borrows. A child that leaves its container
// while it is held elsewhere lives on, without parent and key.
//
// Throughout the model a null node is accepted and gives the empty result, no operation uses stack in
// proportion to a tree's depth, and exhausted memory is the run-time error, never a result.
#pragma once

#include <atomic>
#include <optional>
#include <span>
#include <utility>
#include <variant>

#include "common/types.h"
#include "json/containers.h"

namespace vossic {

// A Raw node is an unquoted token that is no literal and no number.
enum class JsonNodeType : std::int32_t { kRaw = -1, kNull, kDouble, kInt64, kBool, kString, kArray, kObject };

struct Raw {};
struct Null {};

// In the order of `JsonNodeType`.
using Payload = std::variant<Raw, Null, double, std::int64_t, bool, Utf16, NodeArray, MemberTable>;

// At the head of every node, for holders that know it only by its address.
struct NodeFunctionTable {
  std::int32_t (*queryInterface)(JsonNode* node, const void* interfaceId, void** out);
  std::int32_t (*addRef)(JsonNode* node);
  std::int32_t (*release)(JsonNode* node);
  void (*freeContents)(JsonNode* node);
};

extern const NodeFunctionTable kNodeFunctionTable;

struct JsonNode {
  const NodeFunctionTable* functionTable = &kNodeFunctionTable;
  std::atomic<std::int32_t> refCount = 1;
  std::uint32_t keyHash = 0;  // `keyHash`, `key` and `nextInBucket` belong to the parent's member table
  Utf16 key{};
  Payload payload;
  JsonNode* nextInBucket = nullptr;
  JsonNode* parent = nullptr;
  std::optional<Utf16> textForm{};  // how a literal, a number or a Raw token is spelled; none once emptied
  std::size_t placeHint = 0;        // where the parent's member table last saw it in its order
};

// Both give the new count. The last release frees the node and releases its children.
std::int32_t AddRef(JsonNode* node);
std::int32_t Release(JsonNode* node);

// Owns one reference.
class NodeRef {
 public:
  NodeRef() = default;
  explicit NodeRef(JsonNode* shared) : node(shared) { AddRef(node); }
  NodeRef(const NodeRef& other) : NodeRef(other.node) {}
  NodeRef(NodeRef&& other) noexcept : node(other.Surrender()) {}
  NodeRef& operator=(NodeRef other) noexcept {
    std::swap(node, other.node);
    return *this;
  }
  ~NodeRef() {
    if (node) Release(node);
  }

  // Takes over a reference that is already counted.
  static NodeRef Adopt(JsonNode* counted) {
    NodeRef ref;
    ref.node = counted;
    return ref;
  }

  // Gives the reference away, still counted.
  [[nodiscard]] JsonNode* Surrender() { return std::exchange(node, nullptr); }

  JsonNode* Get() const { return node; }
  JsonNode* operator->() const { return node; }
  explicit operator bool() const { return node != nullptr; }

 private:
  JsonNode* node = nullptr;
};

// No node gives `kRaw`, too.
inline JsonNodeType NodeTypeOf(const JsonNode* node) {
  return node ? static_cast<JsonNodeType>(static_cast<int>(node->payload.index()) - 1) : JsonNodeType::kRaw;
}

// The node's payload when it is a `Value`, else null.
template <class Value, class Node>
auto* PayloadIf(Node* node) {
  return node ? std::get_if<Value>(&node->payload) : nullptr;
}

// An Array's elements or an Object's members, in order; valid until that container changes.
inline std::span<JsonNode* const> ChildNodes(const JsonNode* node) {
  if (const auto* elements = PayloadIf<NodeArray>(node)) return *elements;
  if (const auto* table = PayloadIf<MemberTable>(node)) return table->order;
  return {};
}

// Takes the node out of its parent and hands back the parent's reference; none for a node without a parent.
NodeRef DetachNode(JsonNode* node);

// Releases the children and drops the string and the text form. The type, and a number or a Bool, stay.
void FreeContents(JsonNode* node);

// `FreeContents`, and a number becomes 0 and a Bool false.
void EmptyNode(JsonNode* node);

}  // namespace vossic
