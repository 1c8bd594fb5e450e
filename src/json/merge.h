// Combining other JSON into a node. A false result leaves the target as it was.
#pragma once

#include "json/node.h"

namespace vossic {

// Merges an object or array text. Two Objects are merged member by member, at every depth, and names that the
// target lacks are added only with `addMissing`. In every other pairing the text's value takes the place of
// the target, which must then be a member of an Object; whoever holds the old node keeps the old node.
bool MergeJsonText(JsonNode* target, Utf16View text, bool decodeUnicode, bool addMissing);

// Puts a copy of each member of the Object `source` into `target`, replacing members of the same name whole.
bool MergeObjectNodes(JsonNode* target, const JsonNode* source);

// Appends a copy of each element of the Array `source` to `target`.
bool AppendArrayNodes(JsonNode* target, const JsonNode* source);

}  // namespace vossic
