// Enough of Windows' INI rules for ordinary files: blanks around names and values do not count, names ignore
// ASCII case, and a line that begins with ';' is a comment. Writing keeps the items only.
#include "platform/profile.h"

#include <strings.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/posix/stand_in.h"

namespace vossic {
namespace {

namespace fs = std::filesystem;

struct Item {
  std::string name;
  std::optional<std::string> value;  // none on a line without '='

  std::string Line() const { return value ? name + '=' + *value : name; }
};

struct Section {
  std::string name;
  std::vector<Item> items;
};

std::string Trim(const std::string& text) {
  constexpr const char* kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

auto Named(const char* name) {
  return [name](const auto& entry) { return strcasecmp(entry.name.c_str(), name) == 0; };
}

template <class Entry>
Entry& FindOrAdd(std::vector<Entry>& entries, const char* name) {
  const auto found = std::ranges::find_if(entries, Named(name));
  return found != entries.end() ? *found : entries.emplace_back(Entry{name, {}});
}

std::vector<Section> Read(const char* file) {
  std::vector<Section> sections;
  std::ifstream in(NativePath(file));
  for (std::string line; std::getline(in, line);) {
    line = Trim(line);
    if (line.starts_with('[')) {
      sections.push_back({Trim(line.substr(1, line.rfind(']') - 1)), {}});
    } else if (!line.empty() && !line.starts_with(';') && !sections.empty()) {
      const std::size_t equals = line.find('=');
      Item& item = sections.back().items.emplace_back(Item{Trim(line.substr(0, equals)), {}});
      if (equals != line.npos) item.value = Trim(line.substr(equals + 1));
    }
  }
  return sections;
}

bool Write(const char* file, const std::vector<Section>& sections) {
  const fs::path path = NativePath(file);
  // As on Windows, a read-only file stops the administrator too.
  std::error_code missing;
  if ((fs::status(path, missing).permissions() & fs::perms::owner_write) == fs::perms::none) return false;
  std::ofstream out(path);
  for (const Section& section : sections) {
    out << '[' << section.name << "]\r\n";
    for (const Item& item : section.items) out << item.Line() << "\r\n";
  }
  return out.flush().good();
}

// Copies what fits beside `zeros` closing zero bytes.
std::size_t Deliver(const std::string& text, std::span<char> buffer, std::size_t zeros) {
  std::ranges::fill(buffer, '\0');
  return text.copy(buffer.data(), buffer.size() - zeros);
}

}  // namespace

std::size_t ProfileValue(const char* file, const char* section, const char* key, std::span<char> buffer) {
  std::vector<Section> sections = Read(file);
  return Deliver(FindOrAdd(FindOrAdd(sections, section).items, key).value.value_or(""), buffer, 1);
}

std::size_t ProfileSectionNames(const char* file, std::span<char> buffer) {
  std::string names;
  for (const Section& section : Read(file)) names += section.name + '\0';
  return Deliver(names, buffer, 2);
}

std::size_t ProfileSection(const char* file, const char* section, std::span<char> buffer) {
  std::vector<Section> sections = Read(file);
  std::string lines;
  for (const Item& item : FindOrAdd(sections, section).items) lines += item.Line() + '\0';
  return Deliver(lines, buffer, 2);
}

bool SetProfileValue(const char* file, const char* section, const char* key, const char* value) {
  std::vector<Section> sections = Read(file);
  if (!key) {
    std::erase_if(sections, Named(section));
  } else if (!value) {
    std::erase_if(FindOrAdd(sections, section).items, Named(key));
  } else {
    FindOrAdd(FindOrAdd(sections, section).items, key).value = value;
  }
  return Write(file, sections);
}

}  // namespace vossic
