#pragma once

#include "json/node.h"

namespace vossic {

// Orders an Object's members by name, as the user's locale does. False for any other node.
bool SortObjectMembers(JsonNode* node, bool ascending);

}  // namespace vossic
