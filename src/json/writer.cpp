#include "json/writer.h"

#include "json/escape.h"
#include "json/value.h"

namespace vossic {
namespace {

class Writer {
 public:
  Writer(bool prettyPrint, bool escapeStrings) : pretty(prettyPrint), escape(escapeStrings) {}

  Utf16 Write(const JsonNode& root) && {
    WriteNode(root);
    while (!open.empty()) {
      Container& container = open.back();
      if (container.next == container.children.size()) {
        Close();
        continue;
      }
      if (container.next > 0) out += u',';
      const JsonNode& child = *container.children[container.next++];
      if (container.isObject) WriteKey(child.key);
      WriteNode(child);
    }
    return std::move(out);
  }

 private:
  struct Container {
    std::span<JsonNode* const> children;
    bool isObject;
    std::size_t next = 0;
  };

  // Of a container it writes the opening only.
  void WriteNode(const JsonNode& node) {
    switch (NodeTypeOf(&node)) {
      case JsonNodeType::kNull:
        out += u"null";
        break;
      case JsonNodeType::kBool:
        out += NodeValue<bool>(&node) ? u"true" : u"false";
        break;
      case JsonNodeType::kDouble:
      case JsonNodeType::kInt64:
        out += node.textForm ? Utf16View(*node.textForm) : u"0";
        break;
      case JsonNodeType::kRaw:
        out += node.textForm ? Utf16View(*node.textForm) : u"null";
        break;
      case JsonNodeType::kString:
        WriteString(std::get<Utf16>(node.payload));
        break;
      case JsonNodeType::kArray:
        out += u'[';
        open.push_back({ChildNodes(&node), false});
        break;
      case JsonNodeType::kObject:
        out += u'{';
        open.push_back({ChildNodes(&node), true});
        break;
    }
  }

  void Close() {
    const bool isObject = open.back().isObject;
    open.pop_back();
    if (isObject) StartLine();
    out += isObject ? u'}' : u']';
  }

  void WriteKey(Utf16View key) {
    StartLine();
    WriteString(key);
    out += u':';
  }

  void WriteString(Utf16View text) {
    out += u'"';
    if (escape) {
      EscapeText(text, out);
    } else {
      out += text;
    }
    out += u'"';
  }

  void StartLine() {
    if (pretty) out.append(u"\r\n").append(open.size(), u'\t');
  }

  const bool pretty;
  const bool escape;
  std::vector<Container> open;
  Utf16 out;
};

}  // namespace

Utf16 NodeToTextW(const JsonNode* node, bool pretty, bool escape) {
  return node ? Writer(pretty, escape).Write(*node) : Utf16();
}

}  // namespace vossic
