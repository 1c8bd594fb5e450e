#pragma once

#include "json/node.h"

namespace vossic {

// The JSON text of a node; empty for no node. Numbers and Raw tokens are written as they are spelled; once
// emptied, as 0 and null. `pretty` puts each member on a line of its own, ended by CR LF and indented with
// one tab for each container around it. Without `escape`, strings and keys are copied as they are.
Utf16 NodeToTextW(const JsonNode* node, bool pretty, bool escape);

}  // namespace vossic
