// The GBK form of an operation converts its texts and calls the UTF-16 form.
#include "common/conversion.h"
#include "json/json_document.h"

namespace vossic {

// Conversion comes before parsing because a GBK trail byte can equal '\', '[', ']', '{' or '}' in
// ASCII (0x5C, for one). Read byte by byte, half a character would pass for JSON syntax; in UTF-16
// each of these marks is a unit of its own.
bool JsonDocument::Load(TextView text, bool decodeUnicode) { return LoadW(GbkToUtf16(text), decodeUnicode); }

JsonDocument JsonDocument::NewString(TextView value) { return NewStringW(GbkToUtf16(value)); }

bool JsonDocument::Parse(TextView text, bool decodeUnicode) {
  return ParseW(GbkToUtf16(text), decodeUnicode);
}

// The path is converted before it is split for the same reason: a trail byte may look like '[' or
// '\'. Quotes are stripped from the finished GBK text, and only as a pair: `"ab"` has 4 bytes and
// substr(1, 2) leaves `ab`. Escapes between the quotes are not decoded here. The byte test is
// sound since '"' (0x22) lies below the range of GBK trail bytes.
Text JsonDocument::ToText(TextView path, bool pretty, bool escape, bool stripQuotes) const {
  Text text = Utf16ToGbk(ToTextW(GbkToUtf16(path), pretty, escape));
  const bool strip = stripQuotes && text.starts_with('"') && text.ends_with('"');
  return strip ? text.substr(1, text.size() - 2) : text;
}

JsonNodeType JsonDocument::GetType(TextView path) const { return GetTypeW(GbkToUtf16(path)); }

JsonDocument JsonDocument::GetParent(TextView path) const { return GetParentW(GbkToUtf16(path)); }

std::int32_t JsonDocument::GetCount(TextView path) const { return GetCountW(GbkToUtf16(path)); }

// Path and key stay two arguments and are not joined, so a dot or bracket in the key does not
// become a path step here.
bool JsonDocument::RemoveMember(TextView path, TextView key) {
  return RemoveMemberW(GbkToUtf16(path), GbkToUtf16(key));
}

bool JsonDocument::RemoveElement(TextView path, std::int32_t index) {
  return RemoveElementW(GbkToUtf16(path), index);
}

void JsonDocument::Clear(TextView path) { ClearW(GbkToUtf16(path)); }

bool JsonDocument::PutDocument(TextView path, TextView key, const JsonDocument& document) {
  return PutDocumentW(GbkToUtf16(path), GbkToUtf16(key), document);
}

JsonDocument JsonDocument::GetMember(TextView path, TextView key) const {
  return GetMemberW(GbkToUtf16(path), GbkToUtf16(key));
}

Text JsonDocument::GetKey(TextView path) const { return Utf16ToGbk(GetKeyW(GbkToUtf16(path))); }

bool JsonDocument::AppendDocument(TextView path, const JsonDocument& document) {
  return AppendDocumentW(GbkToUtf16(path), document);
}

bool JsonDocument::InsertDocument(TextView path, std::int32_t index, const JsonDocument& document) {
  return InsertDocumentW(GbkToUtf16(path), index, document);
}

JsonDocument JsonDocument::GetChild(TextView path, std::int32_t index) const {
  return GetChildW(GbkToUtf16(path), index);
}

bool JsonDocument::SetElement(TextView path, std::int32_t index, const JsonDocument& document) {
  return SetElementW(GbkToUtf16(path), index, document);
}

bool JsonDocument::Exists(TextView path) const { return ExistsW(GbkToUtf16(path)); }

JsonDocument JsonDocument::GetOrCreate(TextView path) { return GetOrCreateW(GbkToUtf16(path)); }

bool JsonDocument::SetString(TextView path, TextView value) {
  return SetStringW(GbkToUtf16(path), GbkToUtf16(value));
}

bool JsonDocument::SetNull(TextView path) { return SetNullW(GbkToUtf16(path)); }

bool JsonDocument::SetBool(TextView path, bool value) { return SetBoolW(GbkToUtf16(path), value); }

bool JsonDocument::SetDouble(TextView path, double value) { return SetDoubleW(GbkToUtf16(path), value); }

bool JsonDocument::SetInt64(TextView path, std::int64_t value) { return SetInt64W(GbkToUtf16(path), value); }

Text JsonDocument::GetSourceText(TextView path) const { return Utf16ToGbk(GetSourceTextW(GbkToUtf16(path))); }

Text JsonDocument::GetString(TextView path) const { return Utf16ToGbk(GetStringW(GbkToUtf16(path))); }

bool JsonDocument::GetBool(TextView path) const { return GetBoolW(GbkToUtf16(path)); }

double JsonDocument::GetDouble(TextView path) const { return GetDoubleW(GbkToUtf16(path)); }

std::int64_t JsonDocument::GetInt64(TextView path) const { return GetInt64W(GbkToUtf16(path)); }

// Unlike its neighbours this does not forward to one wide call, since the names arrive as UTF-16
// and must be converted back one by one.
std::int32_t JsonDocument::GetKeys(TextView path, TextList& keys) const {
  // The path is resolved once, so the type check and the listing below work on the same node; the
  // empty path in GetKeysW then means that node itself.
  const JsonDocument object(Find(GbkToUtf16(path)));
  // This return comes before the clear: when the path leads to no Object, the caller's list keeps
  // what it held and only the 0 tells.
  if (object.GetTypeW() != JsonNodeType::kObject) return 0;
  ValueArray<Utf16> names;
  const std::int32_t count = object.GetKeysW({}, names);
  keys.clear();
  // The order of the names is kept, so keys[i] is the GBK form of names[i].
  for (const Utf16& name : names) keys.push_back(Utf16ToGbk(name));
  return count;
}

// The results are documents and not texts, so the caller's array goes straight through, with no
// second list as in GetKeys.
std::int32_t JsonDocument::GetChildren(TextView path, ValueArray<JsonDocument>& children) const {
  return GetChildrenW(GbkToUtf16(path), children);
}

JsonDocument JsonDocument::CopyAt(TextView path) { return CopyAtW(GbkToUtf16(path)); }

// The number is passed on as it is, not reduced to a bool here.
bool JsonDocument::SortMembers(TextView path, std::int32_t descending) {
  return SortMembersW(GbkToUtf16(path), descending);
}

bool JsonDocument::MergeText(TextView path, TextView text, bool decodeUnicode, bool addMissing) {
  return MergeTextW(GbkToUtf16(path), GbkToUtf16(text), decodeUnicode, addMissing);
}

}  // namespace vossic
