#pragma once

#include "common/types.h"

namespace vossic {

// "主人.ini": the owner's user id, and the digest of a pending verification code. A file that is missing
// reads as empty, and a write that fails is not reported.
class OwnerFile {
 public:
  explicit OwnerFile(const Text& dataFolder);

  Text ReadOwner() const;

  // An empty id would erase the owner, and one with a line break would write lines of its own.
  static bool CanHoldOwner(TextView userId);

  // Stores the owner and empties the pending code.
  void WriteOwner(const Text& userId) const;

  // Stores the code's digest in the place of a pending one, and hides the file.
  void WritePendingCode(TextView code) const;

  // A stored value that is no digest is a code in plain form, as older files have it.
  bool IsPendingCode(TextView code) const;

 private:
  Text Read(Utf16View item) const;
  void Write(Utf16View item, const Text& value) const;

  Text path;
};

}  // namespace vossic
