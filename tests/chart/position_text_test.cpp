/*
 * Checks the two position texts. FormatSignPosition writes a longitude as degrees, minutes and
 * seconds within its sign, followed by the sign's abbreviation. ShortPosition and
 * ShortPositionInto cut such a text down to degrees, sign and minutes. FormatDMS writes a signed
 * angle with no sign of the zodiac.
 */
#include "chart/position_text.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Each name becomes the test's suffix through the lambda passed to INSTANTIATE_TEST_SUITE_P, so it
// must stay unique and made of letters and digits.
struct LongFormCase {
  const char* name;
  double longitude;
  const char* text;
};

class LongForm : public ::testing::TestWithParam<LongFormCase> {};

TEST_P(LongForm, WritesDegreesMinutesSecondsAndSign) {
  EXPECT_EQ(FormatSignPosition(GetParam().longitude), GetParam().text);
}

// Seconds are cut, not rounded: 359.9999 is 29° 59' 59.64" and stays in Pisces, and 29.99999 stays
// in Aries. 360 and any value that is not finite get no abbreviation.
INSTANTIATE_TEST_SUITE_P(
    Examples, LongForm,
    ::testing::Values(LongFormCase{"MidGemini", 75.5, "15\u00B0 30' 0\" Gem"},
                      LongFormCase{"ZeroIsAries", 0.0, "0\u00B0 0' 0\" Ari"},
                      LongFormCase{"LastSecondOfPisces", 359.9999, "29\u00B0 59' 59\" Pis"},
                      LongFormCase{"NegativeByAbsoluteValue", -10.0, "10\u00B0 0' 0\" Ari"},
                      LongFormCase{"FullTurnHasNoSign", 360.0, "0\u00B0 0' 0\" "},
                      LongFormCase{"LastSecondOfAries", 29.99999, "29\u00B0 59' 59\" Ari"},
                      LongFormCase{"StartOfTaurus", 30.0, "0\u00B0 0' 0\" Tau"},
                      LongFormCase{"NotANumberIsZeroWithoutSign", std::numeric_limits<double>::quiet_NaN(),
                                   "0\u00B0 0' 0\" "},
                      LongFormCase{"InfinityIsZeroWithoutSign", std::numeric_limits<double>::infinity(),
                                   "0\u00B0 0' 0\" "}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ShortForm, KeepsAbbreviationAtCharactersFourToSix) {
  EXPECT_EQ(ShortPosition("5\u00B0 7' 59\" Leo"), "05 Leo 07");
  EXPECT_EQ(ShortPosition("29\u00B0 59' 59\" Pis"), "29 Pis 59");
  EXPECT_EQ(ShortPosition(FormatSignPosition(75.5)), "15 Gem 30");
}

TEST(ShortForm, TextWithoutDegreeSignHasNoShortForm) {
  EXPECT_EQ(ShortPosition(""), "");
  EXPECT_EQ(ShortPosition("Sco"), "");
}

// Each call replaces the whole target, even with an empty result, and spaces before the degrees
// are skipped.
TEST(ShortForm, WrittenIntoUsedStorageLeavesNothingOfTheOldText) {
  std::string text = "a much longer text than any short form";
  ShortPositionInto("5\u00B0 7' 59\" Leo", text);
  EXPECT_EQ(text, "05 Leo 07");
  ShortPositionInto("Sco", text);
  EXPECT_EQ(text, "");
  text = "xx";
  ShortPositionInto("  13\u00B0 42' 8\" Sco", text);
  EXPECT_EQ(text, "13 Sco 42");
}

// 23.85 gives 51 minutes because 0.85 × 60 = 51. A value under one degree still keeps its minus in
// front of 0°.
TEST(SignedDms, KeepsMinusInFrontOfDegrees) {
  EXPECT_EQ(FormatDMS(-22.5), "-22\u00B0 30' 0\"");
  EXPECT_EQ(FormatDMS(-0.5), "-0\u00B0 30' 0\"");
  EXPECT_EQ(FormatDMS(23.85), "23\u00B0 51' 0\"");
}

TEST(SignedDms, WritesWholeNumbersOfAnySizeAndNoneBeyondAnAngle) {
  EXPECT_EQ(FormatDMS(1234.5), "1234\u00B0 30' 0\"");
  EXPECT_EQ(FormatDMS(-123456789.0), "-123456789\u00B0 0' 0\"");
  EXPECT_EQ(FormatDMS(-1e300), "-0\u00B0 0' 0\"");
}

}  // namespace
}  // namespace orvane
