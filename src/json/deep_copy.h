#pragma once

#include "json/node.h"

namespace vossic {

// A tree that shares nothing with `source`, without key and parent. A number is spelled anew from its value
// (1.50 becomes 1.5), unless that would name another number than the source's spelling does.
NodeRef DeepCopyNode(const JsonNode* source);

}  // namespace vossic
