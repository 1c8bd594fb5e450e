// Files as an operator sees them, without going through the code under test. Contents are given in UTF-8 and
// stored in GBK.
#pragma once

#include <filesystem>
#include <memory>

#include "common/types.h"

namespace vossic {

namespace fs = std::filesystem;

// The folder of the running program.
fs::path ProgramFolder();

// The path as the plug-in writes it: GBK, with backslashes.
Text PluginPath(const fs::path& path);

// The empty text for a missing file.
std::string ReadFile(const fs::path& file);

// Makes the file's folder too.
void WriteFile(const fs::path& file, std::string_view content);

bool IsHidden(const fs::path& file);

// The file can be read but not written for as long as the result lives.
[[nodiscard]] std::shared_ptr<void> LockAgainstWriting(const fs::path& file);

// Makes the system forget what it has cached of an INI file.
void ForgetIniFile(const fs::path& file);

// A name in the program's folder, under which nothing exists at first and nothing is left in the end.
class Scratch {
 public:
  explicit Scratch(const fs::path& name);
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() { Remove(); }

  void Remove() const;

  const fs::path path;
};

}  // namespace vossic
