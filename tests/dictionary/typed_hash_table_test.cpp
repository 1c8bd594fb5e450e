/*
 * Checks the behaviour of a table in memory against a simple model and against orders worked out
 * by hand. The random test compares results with a std::map and so says nothing about order; the
 * tests after it fix the order of a walk, the growth steps and what a growth does to a chain. The
 * last ones cover ownership between handles, and refusals. Tables are held by OwnedTable, which
 * frees them, while plain TypedHashTable handles only borrow them.
 */
#include "dictionary/typed_hash_table.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "dictionary/owned_table.h"
#include "support/check.h"

namespace vossic {
namespace {

using enum EntryType;
using Items = ValueArray<Item>;

// Items 0 and 1 of a text or byte string type are the missing one and the empty one.
Item NthItem(EntryType type, int n) {
  // Integers start at -5, so negative keys and 0 occur. Texts and byte strings repeat one byte and
  // differ in length alone: n = 4 gives three bytes.
  if (type == kInteger) return n - 5;
  if (n == 0) return Missing();
  return type == kText ? Item(Text(n - 1, '\xAB')) : Item(ByteString(n - 1, 0));
}

}  // namespace

TEST_CASE("random operations agree with a map, for every pair of types") {
  // A fixed seed repeats the same sequence in each run, so a failure can be reproduced.
  std::mt19937 random(1);
  for (const EntryType keyType : {kInteger, kText, kByteString}) {
    for (const EntryType valueType : {kInteger, kText, kByteString}) {
      OwnedTable table(keyType, valueType);
      std::map<Item, Item> model;
      for (int step = 0; step < 500; ++step) {
        // Forty possible keys are enough to take the table past its first growth, and few enough
        // for replacements and removals to hit present ones.
        const Item key = NthItem(keyType, static_cast<int>(random() % 40));
        const Item value = NthItem(valueType, static_cast<int>(random() % 20));
        const bool present = model.contains(key);
        REQUIRE(table.ContainsKey(key) == present);
        // A lookup that finds nothing gives 0 in a table of integer values and the missing item in
        // the others. model[key] would insert an absent key, so it is evaluated only for a present
        // one.
        REQUIRE(table.Get(key) == (present ? model[key] : valueType == kInteger ? Item(0) : Missing()));
        REQUIRE(table.ContainsValue(value) ==
                std::ranges::any_of(model, [&](auto& e) { return e.second == value; }));
        if (random() % 3 == 0) {
          REQUIRE(table.Remove(key) == present);
          model.erase(key);
        } else {
          REQUIRE(table.Put(key, value) == (present ? PutResult::kReplaced : PutResult::kAdded));
          model[key] = value;
        }
        REQUIRE(table.Count() == std::ssize(model));
      }
    }
  }
}

TEST_CASE("entries are listed and walked bucket by bucket, the newest of a bucket first") {
  OwnedTable table(kInteger, kText);
  // With 11 buckets, 1 and 12 share bucket 1, where the later 12 comes first. 24 falls in bucket 2
  // and 9 in bucket 9, and six entries cause no growth.
  for (const int key : {1, -5, 24, 9, 12, 0}) table.Put(key, key % 2 ? "odd" : "even");
  Items list;
  CHECK(table.GetKeys(list) == 6);
  CHECK(list == Items{0, 12, 1, 24, -5, 9});
  CHECK(table.GetValues(list) == 6);
  CHECK(list == Items{"even", "even", "odd", "even", "odd", "odd"});
  // The value sought is an element of the list that receives the keys, so it has to stay readable
  // until the search is over.
  CHECK(table.FindKeys(list[2], list) == 3);
  CHECK(list == Items{1, -5, 9});
  CHECK(table.FindKeys("none", list) == 0);
  CHECK(list.empty());

  // A nonzero result ends the walk: 0 is not the stop key 12, so the walk goes on to 12, lists it
  // as well and stops before 1.
  table.ForEach(
      [&](const Item& key, const Item& value, std::int32_t stop) {
        list.insert(list.end(), {key, value});
        return key == Item(stop);
      },
      12);
  CHECK(list == Items{0, "even", 12, "even"});
}

TEST_CASE("a table grows at its threshold, which reverses a chain, and stays grown when cleared") {
  OwnedTable table(kInteger, kInteger);
  constexpr int kStep = 11 * 23;  // one chain before the first growth and after it
  for (int count = 1; count <= 18; ++count) {
    table.Put(count * kStep, count);
    // The ninth entry takes the table from 11 to 23 buckets and the eighteenth from 23 to 47,
    // twice the old number plus one.
    CHECK(table.BucketCount() == (count <= 8 ? 11 : count <= 17 ? 23 : 47));
    Items values;
    table.GetValues(values);
    // Before the growth the chain runs from 8 down to 1. Moving the entries from its head, each to
    // the front of the new chain, turns it round, and only then is 9 put in front.
    if (count == 9) CHECK(values == Items{9, 1, 2, 3, 4, 5, 6, 7, 8});
  }
  table.Clear();
  CHECK(table.Count() == 0);
  CHECK_FALSE(table.ContainsKey(kStep));
  CHECK(table.BucketCount() == 47);
}

TEST_CASE("handles share a table and never free it") {
  OwnedTable owner(kText, kInteger);
  TypedHashTable handle = owner.Copy();
  handle.Put("a", 1);
  handle.Detach();
  CHECK_FALSE(handle.IsValid());
  OwnedTable other;
  // Create has to let go of the owner's table without freeing it. Otherwise the lookup at the end
  // would read freed memory, and the owner would free it again.
  other.SetHandle(owner.GetHandle());
  // The product of 1 bucket and 1e30 is far beyond a 32-bit integer, and the table still has to
  // take an entry.
  CHECK(other.Create(kText, kInteger, 1, 1e30F));
  CHECK(other.Put("b", 2) == PutResult::kAdded);
  CHECK(other.Count() == 1);
  CHECK(owner.Get("a") == Item(1));
}

TEST_CASE("an unsound table is refused, and a handle without one gives empty results") {
  const OwnedTable before(kText, kText);
  // Copied from a handle with a table, so the empty results below show that a refused Create
  // leaves the handle without one.
  TypedHashTable handle = before.Copy();
  CHECK_FALSE(handle.Create(EntryType{4}, kText));
  CHECK_FALSE(handle.Create(kText, EntryType{0}));
  for (const int buckets : {0, -1}) CHECK_FALSE(handle.Create(kText, kText, buckets));
  // NAN compares false with everything, so a test for "too small" alone would let it through.
  for (const float loadFactor : {0.0F, 9e-8F, NAN}) CHECK_FALSE(handle.Create(kText, kText, 11, loadFactor));

  Items list = {7};
  handle.Clear();
  handle.ForEach([](auto...) -> std::int32_t { throw "there are no entries"; });
  CHECK(handle.Put("a", "b") == PutResult::kRefused);
  CHECK(handle.Get("a") == Item());
  CHECK_FALSE((handle.ContainsKey("a") || handle.ContainsValue("b") || handle.Remove("a")));
  CHECK(handle.Count() + handle.GetKeys(list) + handle.GetValues(list) + handle.FindKeys("b", list) == 0);
  // Without a table the list keeps its 7, whereas a search without a match in a real table empties
  // it.
  CHECK(list == Items{7});
  CHECK(handle.Serialize().empty());
}

TEST_CASE("an item of another type than the table's is refused") {
  OwnedTable table(kText, kInteger);
  // A text with a zero inside is refused too. Texts are serialized with an ending zero and no
  // length, so this key would come back as "a".
  for (const Item& key : Items{1, ByteString(), Text("a\0b", 3)})
    CHECK(table.Put(key, 1) == PutResult::kRefused);
  for (const Item& value : Items{Missing(), "1"}) CHECK(table.Put("a", value) == PutResult::kRefused);
  CHECK(table.Count() == 0);
}

}  // namespace vossic
