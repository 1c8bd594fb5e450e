// Windows INI files in GBK. A reader fills `buffer`, cutting what does not fit, and returns the number of
// bytes before the final zero: 0 when the file, the section or the key is missing.
#pragma once

#include <cstddef>
#include <span>

namespace vossic {

std::size_t ProfileValue(const char* file, const char* section, const char* key, std::span<char> buffer);

// The section names in file order, each ended by a zero byte.
std::size_t ProfileSectionNames(const char* file, std::span<char> buffer);

// The item lines of one section in file order, each ended by a zero byte.
std::size_t ProfileSection(const char* file, const char* section, std::span<char> buffer);

// A null key deletes the section and a null value the key. False when the file cannot be written.
bool SetProfileValue(const char* file, const char* section, const char* key, const char* value);

}  // namespace vossic
