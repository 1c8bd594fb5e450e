// Makes the system fail the loaded plug-in, for the rest of the process.
#pragma once

#include "support/library.h"

namespace vossic {

// Every allocation after the next `successes` fails.
void ExhaustMemory(const Library& library, int successes);

void BreakRandomSource(const Library& library);

}  // namespace vossic
