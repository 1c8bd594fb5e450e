#include "plugin/plugin.h"

#include "common/host_memory.h"
#include "common/host_program.h"
#include "platform/files.h"
#include "plugin/config.h"
#include "plugin/data_folder.h"
#include "plugin/globals.h"
#include "plugin/owner_file.h"

namespace vossic {

std::optional<Globals> globals;

namespace {

constexpr std::size_t kHostBufferSize = 256;

void CreateGlobals() { globals = Globals(); }

void DropConfig() {
  DestroyHashTable(globals->configDictionary.GetHandle());
  globals->configDictionary.Detach();
}

void ReadOwner() { globals->ownerId = OwnerFile(globals->dataFolder).ReadOwner(); }

}  // namespace

void ProgramStart() {
  // Without the backslash, "C:" would not name the drive's root.
  ChangeDirectory(GetHostProgramFolder() + '\\');
  CreateGlobals();
}

void DestroyGlobals() {
  if (globals) DropConfig();  // the process can end before they are made
  globals.reset();
}

bool InitPlugin(std::int32_t nameBuffer, std::int32_t descriptionBuffer, const Text& functionTable) {
  const Text name = Utf16ToGbk(pluginName);
  globals->dataFolder = GetHostProgramFolder() + Utf16ToGbk(u"\\插件数据\\") + name + '\\';
  WriteToMemory(name, nameBuffer, kHostBufferSize);
  WriteToMemory(Utf16ToGbk(pluginDescription), descriptionBuffer, kHostBufferSize);
  return globals->hostApi.LoadFunctionTable(functionTable);
}

void EnablePlugin() {
  EnsureDirectory(globals->dataFolder);
  DropConfig();
  globals->configDictionary.Create(EntryType::kText, EntryType::kText);
  LoadConfig(globals->dataFolder + "config.ini", globals->configDictionary);
  ReadOwner();
}

void ReloadOwner() {
  ReadOwner();
  ShowMessageBox(u"刷新主人成功");
}

void DisablePlugin() { DropConfig(); }

}  // namespace vossic
