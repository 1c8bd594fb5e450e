#include "support/session.h"

#include <stdexcept>

#include "support/encoding.h"

namespace vossic {

void Session::Restart() {
  library.emplace();
  if (library->Init(name.Address(), description.Address(), Host::FunctionTable().c_str()) != 1) {
    throw std::runtime_error("Init refuses the function table");
  }
  library->Enable();
}

Calls Session::Say(std::string_view sender, std::string_view text) {
  Deliver(sender, text);
  return host.TakeCalls();
}

std::string Session::AskForCode() {
  Deliver("stranger", "#设置主人");
  std::string code = host.LastLogLine();
  host.calls.clear();
  return code;
}

void Session::Deliver(std::string_view sender, std::string_view text) {
  if (library->onGroupMsg("1", "g", Gbk(sender).c_str(), "m", Gbk(text).c_str(), "6", "7", "8") != 0) {
    throw std::runtime_error("onGroupMsg does not answer 0");
  }
}

}  // namespace vossic
