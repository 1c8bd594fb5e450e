// Paths are written the Windows way: in GBK or UTF-16, with backslashes. A change that fails is not reported.
#pragma once

#include <cstdint>
#include <string>

namespace vossic {

inline constexpr std::uint32_t kHiddenFile = 2;

// Makes one folder inside a folder that exists.
void MakeDirectory(const std::u16string& path);

bool IsDirectory(const std::u16string& path);

void ChangeDirectory(const std::string& path);

// Gives the file exactly these attributes.
void ChangeFileAttributes(const std::string& file, std::uint32_t attributes);

}  // namespace vossic
