// Makes the system fail the loaded plug-in, for the rest of the process.
#pragma once

#include "support/library.h"

namespace vossic {

// Every allocation after the next `successes` fails.
void ExhaustMemory(const Library& library, int successes);

// Every call of the system function fails: getrandom, or on Windows one of BCrypt's with four arguments.
void BreakFunction(const Library& library, std::string_view name);

}  // namespace vossic
