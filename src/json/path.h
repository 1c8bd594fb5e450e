// A path names a node by member names between dots and 0-based indexes in brackets: "a[2].b". A backslash
// makes a following '.', '[', ']' or '\' part of the name. No path is refused, and one without steps names
// the node from which the walk starts.
#pragma once

#include "json/node.h"

namespace vossic {

// A member name or an index.
using PathSegment = std::variant<Utf16, std::int32_t>;

// Reads up to the first zero. An index that is no number is 0; one that is too large for an int32 is -1.
std::vector<PathSegment> ParsePath(Utf16View path);

// The read-only walk: the node, or null. An index finds an Object's member by its place, too.
JsonNode* ResolvePath(JsonNode* start, Utf16View path);

// The creating walk: it makes what is missing as nulls, and turns a node that is in the way into the empty
// Object or Array that the next step needs. A path with a negative index gives null and changes nothing.
JsonNode* ResolvePathCreate(JsonNode* start, Utf16View path);

// False for a path without steps.
bool PathExists(JsonNode* start, Utf16View path);

}  // namespace vossic
