#include "platform/profile.h"

#include <windows.h>

namespace vossic {

std::size_t ProfileValue(const char* file, const char* section, const char* key, std::span<char> buffer) {
  return GetPrivateProfileStringA(section, key, "", buffer.data(), buffer.size(), file);
}

std::size_t ProfileSectionNames(const char* file, std::span<char> buffer) {
  return GetPrivateProfileSectionNamesA(buffer.data(), buffer.size(), file);
}

std::size_t ProfileSection(const char* file, const char* section, std::span<char> buffer) {
  return GetPrivateProfileSectionA(section, buffer.data(), buffer.size(), file);
}

bool SetProfileValue(const char* file, const char* section, const char* key, const char* value) {
  return WritePrivateProfileStringA(section, key, value, file) != FALSE;
}

}  // namespace vossic
