#pragma once

namespace vossic {

inline constexpr const char* versionText = "1.0.0";

// Runs when the library is loaded: the host's folder becomes the current directory.
void ProgramStart();

// Runs when the library is unloaded.
void DestroyGlobals();

}  // namespace vossic
