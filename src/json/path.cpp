/*
 * Splits a path into names and indexes and follows them through a tree. Both walks share one loop
 * and differ in the step functions they pass to it. A step that finds nothing hands null to the
 * steps after it, so a failed lookup ends as null without a check in the loop.
 */
#include "json/path.h"

#include <algorithm>

#include "json/children.h"
#include "json/token.h"

namespace vossic {
namespace {

// An optional minus and the digits with which `text` begins.
std::int32_t ReadIndex(Utf16View text) {
  // For "2].b" the digits end at 1 and give 2; for "]" nothing is left, which reads as 0.
  // 3000000000 does not fit an int32 and becomes -1.
  const std::size_t end = text.find_first_not_of(u"0123456789", text.starts_with(u'-') ? 1 : 0);
  const std::int64_t index = ParseInt64Token(text.substr(0, end));
  return std::in_range<std::int32_t>(index) ? static_cast<std::int32_t>(index) : -1;
}

bool IsNegativeIndex(const PathSegment& segment) {
  const auto* index = std::get_if<std::int32_t>(&segment);
  return index && *index < 0;
}

JsonNode* Walk(JsonNode* node, const std::vector<PathSegment>& segments, auto member, auto element) {
  for (const PathSegment& segment : segments) {
    const auto* key = std::get_if<Utf16>(&segment);
    node = key ? member(node, *key) : element(node, std::get<std::int32_t>(segment));
  }
  return node;
}

}  // namespace

std::vector<PathSegment> ParsePath(Utf16View path) {
  constexpr Utf16View kSpecialUnits = u".[]\\";
  path = UpToZero(path);
  std::vector<PathSegment> segments;
  Utf16 key;
  std::optional<std::int32_t> index;  // the one after the latest '['; every ']' from then on repeats it
  const auto endKey = [&] {
    // Empty names make no step, so "a..b" is the same as "a.b".
    if (!key.empty()) segments.emplace_back(std::exchange(key, {}));
  };

  for (std::size_t at = 0; at < path.size(); ++at) {
    switch (path[at]) {
      case u'.':
        endKey();
        break;
      case u'[':
        endKey();
        index = ReadIndex(path.substr(at + 1));
        break;
      case u']':
        // The units between the brackets were gathered as a name, though the index was already
        // read at '['. Dropping them here makes "a[2].b" come out as "a", 2, "b".
        key.clear();
        if (index) segments.emplace_back(*index);
        break;
      case u'\\':
        if (at + 1 < path.size() && kSpecialUnits.find(path[at + 1]) != Utf16View::npos) ++at;
        [[fallthrough]];
      default:
        key += path[at];
    }
  }
  endKey();
  return segments;
}

JsonNode* ResolvePath(JsonNode* start, Utf16View path) {
  return Walk(start, ParsePath(path), FindMember, ChildAt);
}

JsonNode* ResolvePathCreate(JsonNode* start, Utf16View path) {
  const std::vector<PathSegment> segments = ParsePath(path);
  // Checked for the whole path beforehand, since the walk creates nodes as it goes and would stop
  // with some of them made.
  if (std::ranges::any_of(segments, IsNegativeIndex)) return nullptr;
  return Walk(start, segments, MemberOrCreate, ElementOrCreate);
}

bool PathExists(JsonNode* start, Utf16View path) {
  // Every step leads down, so only a path without steps ends where it began.
  const JsonNode* node = ResolvePath(start, path);
  return node && node != start;
}

}  // namespace vossic
