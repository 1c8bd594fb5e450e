#include "plugin/owner_file.h"

#include "common/conversion.h"
#include "common/ini.h"
#include "common/runtime_error.h"
#include "platform/crypto.h"
#include "platform/files.h"

namespace vossic {
namespace {

// Each is the name of a section and of its one key.
constexpr Utf16View kOwnerItem = u"主人";
constexpr Utf16View kCodeItem = u"验证码";

Text HexDigest(TextView code) {
  constexpr TextView kDigits = "0123456789abcdef";
  const std::optional<Sha256Digest> digest = Sha256(code);
  if (!digest) RaiseRuntimeError(u"无法计算验证码的摘要");
  Text hex;
  for (const std::uint8_t byte : *digest) hex += {kDigits[byte / 16], kDigits[byte % 16]};
  return hex;
}

bool IsHexDigest(TextView text) {
  return text.size() == 2 * sizeof(Sha256Digest) &&
         text.find_first_not_of("0123456789abcdefABCDEF") == TextView::npos;
}

}  // namespace

OwnerFile::OwnerFile(const Text& dataFolder) : path(dataFolder + Utf16ToGbk(u"主人.ini")) {}

Text OwnerFile::ReadOwner() const { return Read(kOwnerItem); }

bool OwnerFile::CanHoldOwner(TextView userId) {
  return !userId.empty() && userId.find_first_of("\r\n") == TextView::npos;
}

void OwnerFile::WriteOwner(const Text& userId) const {
  Write(kOwnerItem, userId);
  Write(kCodeItem, "");
}

void OwnerFile::WritePendingCode(TextView code) const {
  Write(kCodeItem, HexDigest(code));
  ChangeFileAttributes(path, kHiddenFile);
}

bool OwnerFile::IsPendingCode(TextView code) const {
  const Text pending = Read(kCodeItem);
  return !code.empty() && pending == (IsHexDigest(pending) ? HexDigest(code) : Text(code));
}

Text OwnerFile::Read(Utf16View item) const {
  const Text name = Utf16ToGbk(item);
  return ReadIniItem(path, name, name);
}

void OwnerFile::Write(Utf16View item, const Text& value) const {
  const Text name = Utf16ToGbk(item);
  WriteIniItem(path, name, name, value);
}

}  // namespace vossic
