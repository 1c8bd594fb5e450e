// doctest, taught to print what these tests compare.
#pragma once

#include <doctest.h>

#include <ostream>
#include <vector>

#include "support/encoding.h"

template <class Element>
struct doctest::StringMaker<std::vector<Element>> {
  static String convert(const std::vector<Element>& list) {
    String text;
    for (const Element& element : list) text += "<" + toString(element) + ">";
    return text;
  }
};

template <>
struct doctest::StringMaker<vossic::Utf16> {
  static String convert(const vossic::Utf16& units) { return vossic::Utf8(units).c_str(); }
};
