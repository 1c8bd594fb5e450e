/*
 * Counts the references to nodes and takes trees apart. When Release brings a count to zero, the
 * node leaves its parent, gives up its children and is deleted. FreeContents and EmptyNode release
 * children in the same way, but the node itself lives on.
 */
#include "json/node.h"

namespace vossic {
namespace {

std::int32_t QueryInterface(JsonNode* /*node*/, const void* /*interfaceId*/, void** /*out*/) { return 1; }

void Unlink(JsonNode* node) {
  if (auto* elements = PayloadIf<NodeArray>(node->parent)) std::erase(*elements, node);
  if (auto* table = PayloadIf<MemberTable>(node->parent)) MemberTableUnlink(*table, node);
  node->parent = nullptr;
}

// Dead nodes wait in a list threaded through `nextInBucket`, so a tree of any depth is freed without using
// stack and without allocating.
void ReleaseChildren(const JsonNode* node) {
  JsonNode* dead = nullptr;
  const auto releaseChildrenOf = [&dead](const JsonNode* container) {
    for (JsonNode* child : ChildNodes(container)) {
      child->parent = child->nextInBucket = nullptr;
      child->key.clear();
      if (--child->refCount != 0) continue;
      // A dead leaf goes at once; only a node with children must wait its turn. Its bucket link is
      // free for the list, as the node no longer belongs to a member table.
      if (ChildNodes(child).empty()) {
        delete child;
      } else {
        child->nextInBucket = std::exchange(dead, child);
      }
    }
  };
  releaseChildrenOf(node);
  while (dead) {
    const JsonNode* container = std::exchange(dead, dead->nextInBucket);
    releaseChildrenOf(container);
    delete container;
  }
}

}  // namespace

const NodeFunctionTable kNodeFunctionTable = {QueryInterface, AddRef, Release, FreeContents};

std::int32_t AddRef(JsonNode* node) { return node ? ++node->refCount : 0; }

std::int32_t Release(JsonNode* node) {
  if (!node) return 0;
  const std::int32_t count = --node->refCount;
  if (count == 0) {
    Unlink(node);
    ReleaseChildren(node);
    delete node;
  }
  return count;
}

NodeRef DetachNode(JsonNode* node) {
  if (!node || !node->parent) return {};
  Unlink(node);
  // Adopt takes over the count the parent held. The counting constructor would add one more, and
  // the node would never be freed.
  return NodeRef::Adopt(node);
}

void FreeContents(JsonNode* node) {
  if (!node) return;
  ReleaseChildren(node);
  // ReleaseChildren leaves the container's pointers in place, and some now point to deleted nodes,
  // so they must be dropped here.
  if (auto* elements = PayloadIf<NodeArray>(node)) elements->clear();
  if (auto* table = PayloadIf<MemberTable>(node)) EmptyMemberTable(*table);
  // Swapping with an empty string gives back the buffer, which clear() may keep.
  if (auto* string = PayloadIf<Utf16>(node)) Utf16().swap(*string);
  node->textForm.reset();
}

void EmptyNode(JsonNode* node) {
  FreeContents(node);
  if (auto* real = PayloadIf<double>(node)) *real = 0;
  if (auto* integer = PayloadIf<std::int64_t>(node)) *integer = 0;
  if (auto* flag = PayloadIf<bool>(node)) *flag = false;
}

}  // namespace vossic
