#include "json/deep_copy.h"

#include "json/children.h"
#include "json/token.h"
#include "json/value.h"

namespace vossic {
namespace {

NodeRef CopyWithoutChildren(const JsonNode* source) {
  switch (NodeTypeOf(source)) {
    case JsonNodeType::kArray:
      return NewArrayNode();
    case JsonNodeType::kObject:
      return NewObjectNode();
    case JsonNodeType::kRaw:
      return source->textForm ? NewRawNode(*source->textForm) : NewNode(Raw());
    case JsonNodeType::kDouble:
    case JsonNodeType::kInt64: {
      NodeRef copy = NewNode(Payload(source->payload));
      if (!NameSameNumber(NodeTextFormW(copy.Get()), NodeTextFormW(source)))
        copy->textForm = source->textForm;
      return copy;
    }
    default:
      return NewNode(Payload(source->payload));
  }
}

}  // namespace

NodeRef DeepCopyNode(const JsonNode* source) {
  if (!source) return {};
  NodeRef root = CopyWithoutChildren(source);
  std::vector<std::pair<const JsonNode*, JsonNode*>> unfilled = {{source, root.Get()}};
  while (!unfilled.empty()) {
    const auto [from, to] = unfilled.back();
    unfilled.pop_back();
    const bool isObject = NodeTypeOf(from) == JsonNodeType::kObject;
    for (const JsonNode* child : ChildNodes(from)) {
      NodeRef copy = CopyWithoutChildren(child);
      if (NodeCount(child) > 0) unfilled.emplace_back(child, copy.Get());
      isObject ? SetMember(to, child->key, std::move(copy)) : AppendElement(to, std::move(copy));
    }
  }
  return root;
}

}  // namespace vossic
