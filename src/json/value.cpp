#include "json/value.h"

#include "common/conversion.h"

namespace vossic {
namespace {

Utf16 WidenAscii(const Text& text) { return {text.begin(), text.end()}; }

std::optional<Utf16> OwnTextForm(const Payload& value) {
  if (std::holds_alternative<Null>(value)) return u"null";
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? u"true" : u"false";
  if (const auto* real = std::get_if<double>(&value)) return WidenAscii(ToText(*real));
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return WidenAscii(ToText(*integer));
  return std::nullopt;
}

}  // namespace

NodeRef NewNode(Payload&& value) {
  NodeRef node = NodeRef::Adopt(new JsonNode{.payload = std::move(value)});
  node->textForm = OwnTextForm(node->payload);
  return node;
}

NodeRef NewNode(Payload&& value, Utf16View textForm) {
  return NodeRef::Adopt(new JsonNode{.payload = std::move(value), .textForm = Utf16(textForm)});
}

bool SetNodeValue(JsonNode* node, Payload&& value) {
  if (!node) return false;
  FreeContents(node);
  node->payload = std::move(value);
  node->textForm = OwnTextForm(node->payload);
  return true;
}

bool SetNodeRaw(JsonNode* node, Utf16View token) {
  Utf16 copy(UpToZero(token));  // before the node's own texts are freed
  if (!SetNodeValue(node, Raw())) return false;
  node->textForm = std::move(copy);
  return true;
}

}  // namespace vossic
