#include "common/ini.h"

#include <cstring>

#include "platform/profile.h"

namespace vossic {
namespace {

constexpr std::size_t kValueBufferSize = 10240;

const char* Name(const Text& name) { return name.c_str() + std::strspn(name.c_str(), " "); }

bool IsBlank(const Text& name) { return *Name(name) == '\0'; }

}  // namespace

Text ReadIniItem(const Text& file, const Text& section, const Text& key) {
  if (IsBlank(file) || IsBlank(section) || IsBlank(key)) return {};
  Text buffer(kValueBufferSize, '\0');
  return buffer.substr(0, ProfileValue(Name(file), Name(section), Name(key), buffer));
}

bool WriteIniItem(const Text& file, const Text& section, const std::optional<Text>& key,
                  const std::optional<Text>& value) {
  return SetProfileValue(Name(file), Name(section), key ? Name(*key) : nullptr,
                         value ? value->c_str() : nullptr);
}

}  // namespace vossic
