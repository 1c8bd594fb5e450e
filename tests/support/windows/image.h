// A look inside a loaded Windows library.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vossic {

class Image {
 public:
  explicit Image(void* module) : base(static_cast<BYTE*>(module)) {}

  const IMAGE_NT_HEADERS& Headers() const { return *At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew); }

  // Calls the library's entry point, as Windows does with a DLL_* reason.
  void Notify(DWORD reason) const {
    At<BOOL WINAPI(void*, DWORD, void*)>(Headers().OptionalHeader.AddressOfEntryPoint)(base, reason, nullptr);
  }

  const IMAGE_EXPORT_DIRECTORY& Exports() const {
    return *Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
  }

  std::vector<std::string> ImportedLibraries() const {
    std::vector<std::string> names;
    for (auto* library = Imports(); library->Name; ++library) names.emplace_back(At<char>(library->Name));
    return names;
  }

  // Makes the library call `replacement` in place of the Windows function that it imports as `name`.
  template <class Function>
  void Redirect(std::string_view name, Function* replacement) const {
    for (auto* library = Imports(); library->Name; ++library) {
      auto* slot = At<DWORD>(library->FirstThunk);
      for (auto* entry = At<DWORD>(library->OriginalFirstThunk); *entry; ++entry, ++slot) {
        if (reinterpret_cast<const char*>(At<IMAGE_IMPORT_BY_NAME>(*entry)->Name) != name) continue;
        DWORD protection = 0;
        VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
        *slot = reinterpret_cast<DWORD>(replacement);
        VirtualProtect(slot, sizeof *slot, protection, &protection);
      }
    }
  }

 private:
  template <class Record>
  Record* At(DWORD offset) const {
    return reinterpret_cast<Record*>(base + offset);
  }

  template <class Record>
  Record* Directory(int entry) const {
    return At<Record>(Headers().OptionalHeader.DataDirectory[entry].VirtualAddress);
  }

  IMAGE_IMPORT_DESCRIPTOR* Imports() const {
    return Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
  }

  BYTE* base;
};

}  // namespace vossic
