// Tests are written, and report, in UTF-8.
#pragma once

#include "common/types.h"

namespace vossic {

Utf16 Wide(std::string_view utf8);
Text Gbk(std::string_view utf8);

std::string Utf8(Utf16View units);
std::string Utf8(TextView gbk);

}  // namespace vossic
