#include "plugin/config.h"

#include "common/text.h"
#include "platform/profile.h"

namespace vossic {
namespace {

constexpr std::size_t kProfileBufferSize = 32767;

TextList ReadSectionNames(const Text& file) {
  std::string buffer(kProfileBufferSize, '\0');
  buffer.resize(ProfileSectionNames(file.c_str(), buffer));
  return SplitBytes(buffer);
}

TextList ReadSection(const Text& file, const Text& section) {
  std::string buffer(kProfileBufferSize, '\0');
  buffer.resize(ProfileSection(file.c_str(), section.c_str(), buffer));
  return SplitBytes(buffer);
}

}  // namespace

void LoadConfig(const Text& file, TypedHashTable& dictionary) {
  for (const Text& section : ReadSectionNames(file)) {
    for (const Text& line : ReadSection(file, section)) {
      const std::int32_t equals = FindText(line, "=");
      const Text name = equals > 0 ? line.substr(0, equals - 1) : Text();
      const Text value = equals > 0 ? line.substr(equals) : line;
      if (!value.empty()) dictionary.Put(section + '.' + name, value);
    }
  }
}

}  // namespace vossic
