#include "form/window_colours.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Published values of the WCAG 2 formula: black on white is 21:1, #777777 on
// white 4.48:1 (the grey usually cited as just failing 4.5:1), and the two
// pairs measured on the window before its colours changed.
TEST(ContrastRatio, AgreesWithPublishedValues) {
  constexpr double kTolerance = 0.005;
  EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, kTolerance);
  EXPECT_NEAR(ContrastRatio({0x77, 0x77, 0x77}, {255, 255, 255}), 4.48, kTolerance);
  EXPECT_NEAR(ContrastRatio({192, 192, 192}, colours::kBrown), 4.35, kTolerance);
  EXPECT_NEAR(ContrastRatio({255, 128, 255}, colours::kBrown), 3.69, kTolerance);
  EXPECT_DOUBLE_EQ(ContrastRatio(colours::kBrown, colours::kBrown), 1.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(colours::kBrown, colours::kWhite),
                   ContrastRatio(colours::kWhite, colours::kBrown));
}

// Text at 4.5:1 against its ground; the focus ring at 3:1 against the brown
// around it.
TEST(WindowColours, MeetTheirContrastMinimums) {
  struct Pair {
    const char* what;
    Rgb fore;
    Rgb back;
    double minimum;
  };
  const Pair pairs[] = {
      {"captions on brown", colours::kWhite, colours::kBrown, 4.5},
      {"reading values on brown", colours::kValueGrey, colours::kBrown, 4.5},
      {"button captions", colours::kButtonText, colours::kButtonGrey, 4.5},
      {"selected list item", colours::kBrown, colours::kButtonGrey, 4.5},
      {"About description", colours::kLightYellow, colours::kBrown, 4.5},
      {"About offer", colours::kLightOrange, colours::kBrown, 4.5},
      {"About links", colours::kLinkPink, colours::kBrown, 4.5},
      {"focus ring on brown", colours::kFocusGold, colours::kBrown, 3.0},
  };
  for (const Pair& pair : pairs) EXPECT_GE(ContrastRatio(pair.fore, pair.back), pair.minimum) << pair.what;
}

}  // namespace
}  // namespace orvane
