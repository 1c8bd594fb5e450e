// runtime_error memory|FUNCTION: makes that fail inside an export, and prints the message box that follows.
#include <cstdio>

#include "support/encoding.h"
#include "support/host.h"
#include "support/sabotage.h"

int main(int /*argc*/, char** argv) {
  using namespace vossic;
  const Library library;
  // The bytes as they are, since converting them would take memory.
  Library::onBox = [](const char* text, const char* caption, std::uint32_t /*style*/) {
    std::printf("%s%s\n", caption, text);
    std::fflush(stdout);
  };

  if (argv[1] == TextView("memory")) {
    const Text table = Host::FunctionTable();
    ExhaustMemory(library, 20);  // in the middle of the table
    library.Init(0, 0, table.c_str());
  } else {
    BreakFunction(library, argv[1]);
    library.onGroupMsg("", "g", "sender", "m", Gbk("#设置主人").c_str(), "", "", "");
  }
  std::puts("the export returned");
}
