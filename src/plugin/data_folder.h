#pragma once

#include "common/types.h"

namespace vossic {

// Makes each missing level of an absolute path, in which '/' separates too. True when the folder then exists.
bool EnsureDirectory(TextView path);

}  // namespace vossic
