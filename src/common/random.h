#pragma once

#include <cstdint>

namespace vossic {

// A uniform draw from [min, max] out of the system's secure source; a failure of that source is the run-time
// error. A bound below 0 counts as 0, and the bounds may come in either order.
std::int32_t RandomInteger(std::int32_t min, std::int32_t max);

}  // namespace vossic
