#include "plugin/plugin.h"

#include "common/host_program.h"
#include "platform/files.h"

namespace vossic {

void ProgramStart() { ChangeDirectory(GetHostProgramFolder() + '\\'); }

void DestroyGlobals() {}

}  // namespace vossic
