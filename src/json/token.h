// What an unquoted token of a JSON text stands for.
#pragma once

#include "json/node.h"

namespace vossic {

// Without the spaces, tabs and line breaks at both ends.
Utf16View TrimUtf16(Utf16View text);

bool HasNonBlank(Utf16View text);

// Null, Bool, Double, Int64 or Raw, for a trimmed token. Any arrangement of digits and blanks with at most
// one dot, one exponent letter and one further sign is a number, so "-", "1e" and "1 2" are.
JsonNodeType ClassifyToken(Utf16View token);

// The value of a trimmed token, of the type that `ClassifyToken` gives.
Payload ParseToken(Utf16View token);

// Both read as much of the token as makes a number and ignore the rest. The double is the nearest one, and
// never NaN; an integer outside the range gives the lowest int64.
double ParseDoubleToken(Utf16View token);
std::int64_t ParseInt64Token(Utf16View token);

// Whether a trimmed token is an Int64 outside the range, or a Double whose value is infinite.
bool IsOutOfRange(Utf16View token);

// Whether two number tokens name exactly the same number, however many digits they have.
bool NameSameNumber(Utf16View first, Utf16View second);

}  // namespace vossic
