#include "json/writer.h"

#include "json/escape.h"
#include "json/value.h"

namespace vossic {
namespace {

// The walk through a large tree spends most of its time waiting for memory. The parser makes nodes in the
// order in which they are written, so those that come next mostly lie a little further along the heap. A
// prefetch is only a hint: it is harmless where that guess is wrong, and at any address.
void PrefetchAhead(const JsonNode& node) {
  constexpr std::size_t kDistance = 4096;
  constexpr std::size_t kCacheLine = 64;
  constexpr std::size_t kLines = 4;
  const auto start = reinterpret_cast<std::uintptr_t>(&node) + kDistance;
  for (std::size_t line = 0; line < kLines; ++line) {
    __builtin_prefetch(reinterpret_cast<const void*>(start + line * kCacheLine));
  }
}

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
      PrefetchAhead(child);
      if (container.isObject) WriteKey(child.key);
      WriteNode(child);
    }
    return std::move(out);
  }

 private:
  struct Container {
    std::span<JsonNode* const> children;
    bool isObject = false;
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
      case JsonNodeType::kObject:
        Open(node);
        break;
    }
  }

  void Open(const JsonNode& node) {
    // Filled in place: pushing a temporary makes the whole write measurably slower.
    Container& container = open.emplace_back();
    container.children = ChildNodes(&node);
    container.isObject = NodeTypeOf(&node) == JsonNodeType::kObject;
    out += container.isObject ? u'{' : u'[';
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
