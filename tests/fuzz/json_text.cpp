// Any text: parse, write, copy, merge, free.
#include "fuzz/json_invariants.h"
#include "json/json_document.h"

void vossic::Fuzz(const std::uint8_t* data, std::size_t size) {
  // Without a terminator, so that the sanitizer sees a read past the end.
  const std::vector<char16_t> units(data, data + size);
  const Utf16View text(units.data(), units.size());
  const bool option = size % 2 == 0;

  JsonDocument document;
  if (!document.ParseW(text, option)) Require(document.GetCount() == 0, "bad text leaves an emptied root");
  document.ToTextW({}, option, !option);

  JsonDocument copy = document.CopyAt();
  Require(CheckTree(copy.GetNode()) == CheckTree(document.GetNode()), "a copy has every node");
  Require(copy.CopyAt().ToTextW() == copy.ToTextW(), "a second copy changes nothing");

  copy.MergeTextW({}, text, !option, option);
  CheckTree(copy.GetNode());
}
