#include "json/parser.h"

#include <array>

#include "json/children.h"
#include "json/escape.h"
#include "json/token.h"
#include "json/value.h"

namespace vossic {
namespace {

using enum ParseResult;

enum class Dialect { kDocument, kMerge };

// The units for which `Scanner::OnUnit` has a rule.
bool IsMark(char16_t unit) {
  static constexpr auto kMarks = [] {
    std::array<bool, 128> marks{};
    for (const char mark : TextView("{[}]\"':,\\")) marks[mark] = true;
    return marks;
  }();
  return unit < kMarks.size() && kMarks[unit];
}

// Keys and values wait as spans of the text, and are built when the unit that ends them arrives. A value is
// only ever pending inside a container.
class Scanner {
 public:
  Scanner(JsonNode* root, Utf16View source, bool decodeUnicodeEscapes, Dialect dialect)
      : target(root),
        text(source),
        decodeUnicode(decodeUnicodeEscapes),
        merging(dialect == Dialect::kMerge) {}

  ParseResult Run() {
    if (!target || !text.data()) return kNoInput;
    if (text.empty()) return kOk;
    EmptyNode(target);
    const ParseResult result = Scan();
    if (result != kOk) EmptyNode(target);
    return result;
  }

 private:
  static constexpr std::size_t kNone = Utf16View::npos;

  struct PendingKey {
    std::size_t start = kNone;
    std::size_t length = 0;
    bool measured = false;
  };

  struct PendingValue {
    std::size_t start = kNone;
    std::size_t quotedLength = kNone;
  };

  ParseResult Scan() {
    for (at = NextMark(0); at < text.size(); at = NextMark(at + 1)) {
      if (const ParseResult result = OnUnit(text[at]); result != kOk) return result;
    }
    if (!merging && wholeTextIsToken) StoreTopLevelToken();
    return containerStack.empty() ? kOk : kUnbalanced;
  }

  // Most of a text is tokens and blanks, which are passed over in one tight loop.
  std::size_t NextMark(std::size_t from) const {
    while (from < text.size() && !IsMark(text[from])) ++from;
    return from;
  }

  ParseResult OnUnit(char16_t unit) {
    switch (unit) {
      case u'{':
      case u'[':
        return OnOpen(unit == u'{');
      case u'}':
      case u']':
        return OnClose(unit == u']');
      case u'"':
      case u'\'':
        return OnQuote();
      case u':':
        return OnColon();
      case u',':
        return OnComma();
      case u'\\':
        if (HidesNextUnit(at)) ++at;
        return kOk;
      default:
        return kOk;
    }
  }

  ParseResult OnOpen(bool isObject) {
    JsonNode* parent = TopContainer();
    JsonNode* container = target;
    if (parent) {
      NodeRef child = isObject ? NewObjectNode() : NewArrayNode();
      container = child.Get();
      const bool asElement = IsArray(parent);
      if (!asElement && isObject && !merging && key.length == 0) return kMissingKey;
      if (const ParseResult result = Add(std::move(child), asElement); result != kOk) return result;
    } else {
      // A second top-level container of the same kind goes on filling the first.
      isObject ? ConvertToObject(target) : ConvertToArray(target);
    }
    containerStack.push_back(container);
    key = isObject ? UnquotedKey() : PendingKey();
    StartValue(isObject ? kNone : at + 1);
    return kOk;
  }

  // Either closer closes whatever is open, but ']' builds an element and '}' a member, retyping the
  // container.
  ParseResult OnClose(bool asElement) {
    if (value.start != kNone) {
      const bool blank = asElement && !IsQuoted() && !HasNonBlank(ValueSpan());
      if (blank && text[value.start - 1] != u'[') return kBlankElement;
      if (const ParseResult result = BuildValueNode(asElement); result != kOk) return result;
      key = {};
      StartValue(kNone);
    }
    if (TopContainer()) containerStack.pop_back();
    return kOk;
  }

  // Takes the whole string. One that is never closed runs to the end of the text.
  ParseResult OnQuote() {
    const JsonNode* container = TopContainer();
    if (!container && merging) return kUnbalanced;
    const std::size_t start = at + 1;
    at = FindClosingQuote();
    if (at == text.size()) return kOk;

    const std::size_t length = at - start;
    if (!container) {
      // A top-level string keeps its escapes, and what follows it is never read.
      SetNodeString(target, text.substr(start, length));
      wholeTextIsToken = false;
      at = text.size();
    } else if (IsArray(container) || colonSeen) {
      value = {start, length};
    } else {
      key = {start, length, true};
      value = {};
    }
    return kOk;
  }

  ParseResult OnColon() {
    if (!merging && key.start == kNone) return kMissingKey;
    const JsonNode* container = TopContainer();
    if (!container) return kUnbalanced;
    if (IsArray(container)) return kColonInArray;
    colonSeen = true;
    value.start = at + 1;
    if (key.start != kNone && !key.measured) key = {key.start, at - key.start, true};
    return kOk;
  }

  ParseResult OnComma() {
    const JsonNode* container = TopContainer();
    if (!container) return kUnbalanced;
    const bool inArray = IsArray(container);
    const bool pending = value.start != kNone;
    const ParseResult result = pending ? BuildValueNode(inArray) : kOk;
    key = pending || !inArray ? UnquotedKey() : PendingKey();
    StartValue(at + 1);
    return result;
  }

  ParseResult BuildValueNode(bool asElement) {
    if (IsQuoted()) {
      Utf16 string(ValueSpan());
      UnescapeInPlace(string, decodeUnicode);
      return Add(NewNode(std::move(string)), asElement);
    }
    const Utf16View token = TrimUtf16(ValueSpan());
    if (asElement && token.empty()) return kOk;
    return Add(NewNode(ParseToken(token), token), asElement);
  }

  ParseResult Add(NodeRef child, bool asElement) {
    if (asElement) {
      AppendElement(containerStack.back(), std::move(child));
      return kOk;
    }
    if (key.start == kNone) return kMissingKey;
    keyBuffer = TrimUtf16(text.substr(key.start, key.length));
    UnescapeInPlace(keyBuffer, decodeUnicode);
    SetMember(containerStack.back(), keyBuffer, std::move(child));
    return kOk;
  }

  // At the top level a number is stored by value, and keeps its token only if the value cannot hold it.
  void StoreTopLevelToken() {
    const Utf16View token = TrimUtf16(text);
    ClassifyToken(token) == JsonNodeType::kRaw ? SetNodeRaw(target, token)
                                               : SetNodeValue(target, ParseToken(token));
    if (IsOutOfRange(token)) target->textForm = token;
  }

  // Null when no container is open. If the scan's last look found none, the whole text is one token.
  JsonNode* TopContainer() {
    wholeTextIsToken = containerStack.empty();
    return containerStack.empty() ? nullptr : containerStack.back();
  }

  static bool IsArray(const JsonNode* node) { return NodeTypeOf(node) == JsonNodeType::kArray; }

  bool HidesNextUnit(std::size_t backslash) const {
    const Utf16View next = text.substr(backslash + 1, 1);
    return next == u"\"" || next == u"'" || next == u"\\";
  }

  std::size_t FindClosingQuote() const {
    std::size_t end = at + 1;
    for (; end < text.size() && text[end] != text[at]; ++end) {
      if (text[end] == u'\\' && HidesNextUnit(end)) ++end;
    }
    return end;
  }

  PendingKey UnquotedKey() const { return {merging ? kNone : at + 1}; }

  void StartValue(std::size_t start) {
    value = {start};
    colonSeen = false;
  }

  bool IsQuoted() const { return value.quotedLength != kNone; }

  // A second colon moves the start of a quoted value but not its length, so the text's end may cut the span.
  Utf16View ValueSpan() const {
    return text.substr(value.start, IsQuoted() ? value.quotedLength : at - value.start);
  }

  JsonNode* const target;
  const Utf16View text;
  const bool decodeUnicode;
  const bool merging;

  std::size_t at = 0;
  NodeArray containerStack;  // the innermost last
  PendingKey key;
  PendingValue value;
  bool colonSeen = false;  // in an Object, a string before the colon is a key and one after it a value
  bool wholeTextIsToken = true;
  Utf16 keyBuffer;
};

}  // namespace

ParseResult ParseJsonText(JsonNode* target, Utf16View text, bool decodeUnicode) {
  return Scanner(target, text, decodeUnicode, Dialect::kDocument).Run();
}

ParseResult ParseMergeText(JsonNode* target, Utf16View text, bool decodeUnicode) {
  return Scanner(target, text, decodeUnicode, Dialect::kMerge).Run();
}

}  // namespace vossic
