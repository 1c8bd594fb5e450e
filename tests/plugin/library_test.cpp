// Vossic.dll as a Windows binary: what it exports and imports, how it is called and what it leaves behind.
#include "support/library.h"

#include <array>
#include <set>
#include <span>

#include "support/check.h"
#include "support/session.h"
#include "support/windows/image.h"

namespace vossic {
namespace {

struct Outcome {
  std::uintptr_t result;
  int bytesRemoved;
};

// Calls `function` with ten null words on a stack that lies `misalignment` bytes off a 16-byte boundary.
Outcome CallWithNulls(FARPROC function, int misalignment) {
  auto result = reinterpret_cast<std::uintptr_t>(function);
  int bytesRemoved = 0;
  asm volatile(
      "mov %%esp, %%edi\n"
      "and $-16, %%esp\n"
      "sub %%ecx, %%esp\n"
      ".rept 10\n push $0\n .endr\n"
      "mov %%esp, %%esi\n"
      "call *%%eax\n"
      "neg %%esi\n"
      "add %%esp, %%esi\n"
      "mov %%edi, %%esp\n"
      : "+a"(result), "+c"(misalignment), "=&S"(bytesRemoved)
      :
      : "edx", "edi", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "memory", "cc");
  return {result, bytesRemoved};
}

std::size_t BlocksInUse() {
  std::array<HANDLE, 16> heaps{};
  std::size_t blocks = 0;
  for (HANDLE heap : std::span(heaps.data(), GetProcessHeaps(heaps.size(), heaps.data()))) {
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ++blocks;
    }
  }
  return blocks;
}

// Windows hands out the lowest free slot, so this grows with every one that is lost.
DWORD NextTlsSlot() {
  const DWORD slot = TlsAlloc();
  TlsFree(slot);
  return slot;
}

}  // namespace

TEST_CASE("the ten exports are found by name and ordinal, take null texts and remove their arguments") {
  const struct {
    const char* name;
    int bytesRemoved;
    std::uintptr_t result;
  } exports[] = {
      {"Disable", 0, 0},     {"Enable", 0, 0},      {"GetPluginVersion", 0, 0}, {"Init", 12, 1},
      {"Setting", 0, 0},     {"Uninit", 0, 0},      {"onEventMsg", 28, 0},      {"onFriendMsg", 28, 0},
      {"onGroupMsg", 32, 0}, {"onGuildMsg", 40, 0},
  };
  const Scratch data(u"插件数据");
  const Library library;
  auto* module = static_cast<HMODULE>(library.module.get());
  CHECK(Image(module).Exports().NumberOfFunctions == 10);

  WORD ordinal = 0;
  for (const auto& expected : exports) {
    INFO(std::string(expected.name));
    FARPROC function = GetProcAddress(module, expected.name);
    REQUIRE((function != nullptr));
    CHECK((function == GetProcAddress(module, MAKEINTRESOURCEA(++ordinal))));
    for (const int misalignment : {0, 4, 8, 12}) {
      const Outcome outcome = CallWithNulls(function, misalignment);
      CHECK(outcome.bytesRemoved == expected.bytesRemoved);
      if (expected.name == TextView("GetPluginVersion")) {
        CHECK(TextView(reinterpret_cast<const char*>(outcome.result)) == "1.0.0");
      } else {
        CHECK(outcome.result == expected.result);
      }
    }
  }
}

TEST_CASE("the library is small, is marked for ASLR and DEP, and needs nothing but Windows") {
  const Library library;
  const Image image(library.module.get());
  CHECK(fs::file_size(ProgramFolder() / "Vossic.dll") < 600'000);
  const WORD marks = image.Headers().OptionalHeader.DllCharacteristics;
  CHECK((marks & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE));
  CHECK((marks & IMAGE_DLLCHARACTERISTICS_NX_COMPAT));
  const std::set<std::string> windows = {"bcrypt.dll", "KERNEL32.dll", "msvcrt.dll", "SHLWAPI.dll",
                                         "USER32.dll"};
  for (const std::string& name : image.ImportedLibraries()) CHECK_MESSAGE(windows.contains(name), name);
}

TEST_CASE("the plug-in keeps its state when a thread of the host's starts or ends") {
  Session session;
  session.MakeOwner("owner");
  for (const DWORD reason : {DLL_THREAD_ATTACH, DLL_THREAD_DETACH}) {
    Image(session.library->module.get()).Notify(reason);
    CHECK_FALSE(session.Say("owner", "取缓存全部群").empty());
  }
}

TEST_CASE("loading and unloading again and again leaves no memory and no TLS slot behind") {
  Session session;
  WriteFile(session.dataFolder / "config.ini", "[section]\r\nname=a value that needs a block of its own\r\n");
  const auto cycle = [&session] {
    session.Restart();
    session.library->Enable();
    session.MakeOwner("owner");
    session.Say("owner", "群发群 hello");
    session.library.reset();
  };
  cycle();  // Windows keeps some things from the first time for good
  const DWORD slot = NextTlsSlot();
  const std::size_t blocks = BlocksInUse();
  for (int i = 0; i < 20; ++i) cycle();
  const std::size_t blocksAfterwards = BlocksInUse();
  CHECK(blocksAfterwards == blocks);
  CHECK(NextTlsSlot() == slot);
  CHECK(GetModuleHandleA("Vossic.dll") == nullptr);
}

}  // namespace vossic
