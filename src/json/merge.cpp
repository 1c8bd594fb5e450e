/*
 * Changes a target node in place from a parsed text or from another node. MergeJsonText parses
 * into a scratch node first, so a text that fails to parse cannot disturb the target.
 * MergeObjectNodes and AppendArrayNodes check the types, copy the source's children, and only then
 * convert and fill the target.
 */
#include "json/merge.h"

#include "json/children.h"
#include "json/deep_copy.h"
#include "json/parser.h"
#include "json/value.h"

namespace vossic {
namespace {

bool IsObject(const JsonNode* node) { return NodeTypeOf(node) == JsonNodeType::kObject; }

// The list of Object pairs replaces recursion. Merging {"a":{"x":2,"y":3},"b":4} into
// {"a":{"x":1}} queues the pair under "a"; without `addMissing` only x changes, with it y and b
// are added as well.
void MergeMembers(JsonNode* target, const JsonNode* source, bool addMissing) {
  std::vector<std::pair<JsonNode*, const JsonNode*>> unmerged = {{target, source}};
  while (!unmerged.empty()) {
    const auto [into, from] = unmerged.back();
    unmerged.pop_back();
    for (const JsonNode* member : ChildNodes(from)) {
      JsonNode* existing = FindMember(into, member->key);
      if (IsObject(existing) && IsObject(member)) {
        unmerged.emplace_back(existing, member);
      } else if (existing || addMissing) {
        SetMember(into, member->key, DeepCopyNode(member));
      }
    }
  }
}

bool MergeNodes(JsonNode* target, NodeRef source, bool addMissing) {
  if (IsObject(target) && IsObject(source.Get())) {
    MergeMembers(target, source.Get(), addMissing);
    return true;
  }
  // A target without a parent fails the first test, because no node reads as kRaw; an Array's
  // element fails it too.
  return IsObject(target->parent) && SetMember(target->parent, target->key, std::move(source));
}

// The target may be the source or lie inside it, so every copy is taken before the target changes.
std::vector<std::pair<Utf16, NodeRef>> CopyChildren(const JsonNode* source) {
  std::vector<std::pair<Utf16, NodeRef>> copies;
  for (const JsonNode* child : ChildNodes(source)) copies.emplace_back(child->key, DeepCopyNode(child));
  return copies;
}

}  // namespace

bool MergeJsonText(JsonNode* target, Utf16View text, bool decodeUnicode, bool addMissing) {
  NodeRef source = NewNullNode();
  if (!target || ParseMergeText(source.Get(), text, decodeUnicode) != ParseResult::kOk) return false;
  // A text that opens no container has no members to merge, and no value to put in the target's place.
  if (NodeTypeOf(source.Get()) == JsonNodeType::kNull) return IsObject(target);
  return MergeNodes(target, std::move(source), addMissing);
}

bool MergeObjectNodes(JsonNode* target, const JsonNode* source) {
  if (!target || !IsObject(source)) return false;
  auto copies = CopyChildren(source);
  ConvertToObject(target);
  for (auto& [key, copy] : copies) SetMember(target, key, std::move(copy));
  return true;
}

bool AppendArrayNodes(JsonNode* target, const JsonNode* source) {
  if (!target || NodeTypeOf(source) != JsonNodeType::kArray) return false;
  auto copies = CopyChildren(source);
  ConvertToArray(target);
  for (auto& [key, copy] : copies) AppendElement(target, std::move(copy));
  return true;
}

}  // namespace vossic
