#pragma once

#include <cstdint>
#include <string>

namespace vossic {

// The path of the process's executable, in GBK and with backslashes.
std::string ProgramPath();

// Shows GBK texts in a message box without an owner window and waits until it is closed.
void ShowSystemBox(const char* text, const char* caption, std::uint32_t style);

[[noreturn]] void EndProcess(int exitCode);

}  // namespace vossic
