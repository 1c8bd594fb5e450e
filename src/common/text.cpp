#include "common/text.h"

#include <algorithm>

namespace vossic {
namespace {

constexpr std::size_t kNone = TextView::npos;
constexpr TextView kFullWidthSpace = "\xA1\xA1";

bool IsLeadByte(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code >= 0x81 && code <= 0xFE;
}

// The offset behind the character at `at`. A lead byte at the very end is a character by itself.
std::size_t NextCharacter(TextView text, std::size_t at) {
  return std::min(at + (IsLeadByte(text[at]) ? 2 : 1), text.size());
}

Text LowerAscii(TextView text) {
  Text lower(text);
  for (std::size_t at = 0; at < lower.size(); at = NextCharacter(lower, at)) {
    if (lower[at] >= 'A' && lower[at] <= 'Z') lower[at] += 'a' - 'A';
  }
  return lower;
}

// The offset of the first `sought` from the character at `from` on, or `kNone`.
std::size_t Scan(TextView text, TextView sought, std::size_t from, Compare compare) {
  if (sought.empty()) return kNone;
  for (std::size_t at = from; at < text.size(); at = NextCharacter(text, at)) {
    const TextView here = text.substr(at, sought.size());
    if (compare == Compare::kExact ? here == sought : LowerAscii(here) == LowerAscii(sought)) return at;
  }
  return kNone;
}

template <class FindFrom>
TextList Split(TextView text, std::size_t separatorLength, FindFrom findSeparator) {
  TextList pieces;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = separatorLength ? std::min(findSeparator(from), text.size()) : text.size();
    pieces.emplace_back(text.substr(from, end - from));
    from = end + separatorLength;
  }
  return pieces;
}

}  // namespace

std::int32_t FindText(TextView text, TextView sought, Compare compare) {
  const std::size_t at = Scan(text, sought, 0, compare);
  return at == kNone ? -1 : static_cast<std::int32_t>(at + 1);
}

Text ReplaceText(TextView text, TextView sought, TextView replacement, std::size_t count, std::size_t start,
                 Compare compare) {
  std::size_t from = 0;
  while (from < text.size() && from + 1 < start) from = NextCharacter(text, from);
  Text result(text.substr(0, from));
  for (; count > 0; --count) {
    const std::size_t at = Scan(text, sought, from, compare);
    if (at == kNone) break;
    result.append(text.substr(from, at - from)).append(replacement);
    from = at + sought.size();
  }
  result += text.substr(from);
  return result;
}

TextList SplitText(TextView text, TextView separator) {
  return Split(text, separator.size(),
               [&](std::size_t from) { return Scan(text, separator, from, Compare::kExact); });
}

TextList SplitBytes(std::string_view bytes, std::string_view separator) {
  return Split(bytes, separator.size(), [&](std::size_t from) { return bytes.find(separator, from); });
}

Text RemoveAllSpaces(TextView text) { return ReplaceText(ReplaceText(text, " ", ""), kFullWidthSpace, ""); }

}  // namespace vossic
