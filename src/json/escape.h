// The backslash escapes of JSON strings and keys.
#pragma once

#include "common/types.h"

namespace vossic {

// Resolves \" \\ \/ \b \f \n \r \t and, with `decodeUnicode`, \u with four hexadecimal digits. Any other
// escape stays as written. A decoded U+0000 ends the text.
void UnescapeInPlace(Utf16& text, bool decodeUnicode);

// Appends `text` to `out` with the eight short escapes. It never writes \u.
void EscapeText(Utf16View text, Utf16& out);

}  // namespace vossic
