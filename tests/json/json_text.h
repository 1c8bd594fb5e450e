// To keep the tables readable, JSON texts in these tests are UTF-8 and have ' where " would stand.
#pragma once

#include <algorithm>

#include "json/json_document.h"
#include "support/check.h"

namespace vossic {

inline JsonDocument Json(const std::string& text, bool decodeUnicode = false) {
  JsonDocument document;
  REQUIRE_MESSAGE(document.Load(Gbk(text), decodeUnicode), text);
  return document;
}

inline std::string Written(const JsonDocument& document) {
  std::string text = Utf8(document.ToTextW());
  std::ranges::replace(text, '"', '\'');
  return text;
}

template <class Expected = std::string>
using Cases = std::initializer_list<std::pair<std::string, Expected>>;

}  // namespace vossic
