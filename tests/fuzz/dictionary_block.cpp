// Any block: what loads must serialize, and load again to the same entries.
#include "dictionary/owned_table.h"
#include "fuzz/fuzz.h"

void vossic::Fuzz(const std::uint8_t* data, std::size_t size) {
  OwnedTable table;
  if (!table.Load({data, size})) return;
  OwnedTable again;
  Require(again.Load(table.Serialize()) && again.Count() == table.Count(), "a serialized table loads whole");
  table.ForEach([&again](const Item& key, const Item& value, std::int32_t /*userArgument*/) {
    Require(again.ContainsKey(key) && again.Get(key) == value, "every entry comes back");
    return 0;
  });
}
