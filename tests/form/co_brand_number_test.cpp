/*
 * Tests CoBrandNumber, which, by the table, gives r × 6 + 1 with halves rounded to the even
 * neighbour, for r in [0, 1). It also tests that UniformUnit keeps its draws in that range.
 */
#include "form/co_brand_number.h"

#include <array>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(CoBrandNumberTest, RoundsHalvesToTheEvenNeighbour) {
  struct Row {
    double r;
    std::int16_t expected;
  };
  // r × 6 + 1 exactly: 1, 1.5, 2.5, 4, 5.5, 6.5, 6.625, just under 7.
  constexpr std::array<Row, 9> kRows{{
      {0.0, 1},
      {0.0625, 1},  // 1.375
      {1.0 / 12.0 - 1e-9, 1},
      {0.25, 2},  // 2.5 goes down to 2
      {0.5, 4},
      {0.75, 6},    // 5.5 goes up to 6
      {0.9375, 7},  // 6.625
      {0x1.fffffffffffffp-1, 7},
      {0.1875, 2},  // 2.125
  }};
  for (const Row& row : kRows) EXPECT_EQ(CoBrandNumber(row.r), row.expected) << "r = " << row.r;
}

TEST(CoBrandNumberTest, UniformUnitNeverReachesOne) {
  // The fixed seed makes all 100000 draws the same on every run, so a failure repeats.
  std::mt19937_64 random(42);
  for (int i = 0; i < 100000; ++i) {
    const double r = UniformUnit(random);
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

}  // namespace
}  // namespace orvane
