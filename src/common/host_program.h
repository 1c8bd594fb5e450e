#pragma once

#include "common/types.h"

namespace vossic {

// The folder of the host's executable, without a trailing backslash.
Text GetHostProgramFolder();

// Shows a short text in a task-modal box with an OK button and waits until it is closed. Allocates nothing,
// so that it can report exhausted memory.
void ShowMessageBox(Utf16View text, Utf16View caption = u"信息：");

}  // namespace vossic
