#include "support/files.h"

#include "platform/posix/stand_in.h"

namespace vossic {

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

bool IsHidden(const fs::path& file) { return fs::status(file).permissions() == kHiddenPermissions; }

std::shared_ptr<void> LockAgainstWriting(const fs::path& file) {
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
  return {nullptr, [file](void*) { fs::permissions(file, fs::perms::owner_write, fs::perm_options::add); }};
}

void ForgetIniFile(const fs::path& /*file*/) {}

}  // namespace vossic
