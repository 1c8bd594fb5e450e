#include "common/random.h"

#include <set>

#include "support/check.h"

namespace vossic {
namespace {

std::vector<int> ValuesDrawn(int min, int max) {
  std::set<int> values;
  for (int i = 0; i < 500; ++i) values.insert(RandomInteger(min, max));
  return {values.begin(), values.end()};
}

}  // namespace

TEST_CASE("a random integer takes every value between its bounds and no other") {
  CHECK(ValuesDrawn(3, 6) == std::vector{3, 4, 5, 6});
  CHECK(ValuesDrawn(2, -5) == std::vector{0, 1, 2});
  CHECK(ValuesDrawn(-1, -9) == std::vector{0});
  CHECK(RandomInteger(0, INT32_MAX) >= 0);
}

TEST_CASE("a range that does not divide 2^32 is drawn from evenly") {
  // A bare remainder would put 60% of the draws into the lower half. Both margins are 10 standard deviations.
  constexpr int kChoices = 1'717'986'918;  // 2^32 / 2.5
  int lowerHalf = 0;
  for (int i = 0; i < 10'000; ++i) lowerHalf += RandomInteger(0, kChoices - 1) < kChoices / 2;
  CHECK(lowerHalf > 4500);
  CHECK(lowerHalf < 5500);
}

}  // namespace vossic
