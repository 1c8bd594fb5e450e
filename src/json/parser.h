// Reads JSON text in one pass. The grammar is lenient, and callers rely on its exact shape: either quote
// opens a string, keys may be unquoted and are trimmed, an unknown token becomes a Raw node, and most
// misplaced separators are tolerated. A number inside a container keeps its token as its text form.
#pragma once

#include "json/node.h"

namespace vossic {

enum class ParseResult : std::int32_t {
  kOk = 0,
  kNoInput = -2,       // no target, or a text whose data is null
  kMissingKey = -4,    // a member or a colon without a key
  kUnbalanced = -5,    // a separator outside every container, or a container left open
  kBlankElement = -7,  // ']' after a comma
  kColonInArray = -8,
};

// Replaces the contents of `target`. The empty text and `kNoInput` leave it as it is; any other failure
// leaves it emptied.
ParseResult ParseJsonText(JsonNode* target, Utf16View text, bool decodeUnicode);

// The same for a text that is to be merged: its keys must be quoted, a string outside a container is refused,
// and a token outside a container is ignored.
ParseResult ParseMergeText(JsonNode* target, Utf16View text, bool decodeUnicode);

}  // namespace vossic
