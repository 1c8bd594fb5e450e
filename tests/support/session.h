#pragma once

#include <optional>

#include "support/files.h"
#include "support/host.h"
#include "support/library.h"

namespace vossic {

using Calls = std::vector<std::string>;

// A buffer of the host's, whose address fits a 32-bit word in both builds if it is static.
struct HostBuffer {
  std::int32_t Address() { return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(bytes)); }

  char bytes[256];
};

// The stand-in host with the plug-in started in it, on a data folder that is new. Texts are in UTF-8.
class Session {
 public:
  Session() { Restart(); }

  // Unloads the library, then loads, initialises and enables it.
  void Restart();

  // Sends a message, with the id "m" in the group "g", and describes the host calls that it causes.
  Calls Say(std::string_view sender, std::string_view text);

  // Has a stranger ask for a code, and reads it off the console.
  std::string AskForCode();

  void MakeOwner(std::string_view sender) { Say(sender, "#设置主人" + AskForCode()); }

  static inline HostBuffer name;
  static inline HostBuffer description;

  const Scratch allData{u"插件数据"};
  const fs::path dataFolder = allData.path / "Vossic";
  const fs::path ownerFile = dataFolder / u"主人.ini";
  Host host;
  std::optional<Library> library;

 private:
  void Deliver(std::string_view sender, std::string_view text);
};

// A reply to `Session::Say`, as it is described.
inline std::string Reply(const std::string& text) { return "发送群消息(g|" + text + "||m)"; }

}  // namespace vossic
