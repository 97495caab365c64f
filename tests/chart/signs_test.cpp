#include "chart/signs.h"

#include <limits>
#include <string_view>

#include <gtest/gtest.h>

#include "chart/chart_state.h"
#include "chart/text.h"

namespace orvane {
namespace {

// The texts that position texts end with and that the reading is keyed by,
// written out here as they were before they were derived from one table.
TEST(SignTable, JoinedAbbreviationsKeepTheirPositions) {
  EXPECT_EQ(strSignAbbrevs, "AriTauGemCanLeoVirLibScoSagCapAquPis");
  EXPECT_EQ(SignAbbrev(0), "Ari");
  EXPECT_EQ(SignAbbrev(11), "Pis");
  EXPECT_EQ(SignAbbrev(-1), "");
  EXPECT_EQ(SignAbbrev(12), "");
  EXPECT_EQ(ZodiacSignAt(12), nullptr);
}

TEST(SignTable, CodesAndNamesOfEveryRow) {
  constexpr std::string_view kCodes = "ARTAGECALEVILISCSACPAQPI";
  for (std::size_t k = 0; k < kZodiac.size(); ++k) {
    EXPECT_EQ(kZodiac[k].code, kCodes.substr(2 * k, 2)) << k;
    EXPECT_EQ(kZodiac[k].name.substr(0, 3), kZodiac[k].abbrev) << k;  // "Ari" of "Aries"
  }
}

TEST(TextHelpers, TrimSpacesTakesOnlySpaces) {
  EXPECT_EQ(TrimSpaces("  12 Ari  "), "12 Ari");
  EXPECT_EQ(TrimSpaces("    "), "");
  EXPECT_EQ(TrimSpaces(""), "");
  EXPECT_EQ(TrimSpaces("\t12\n"), "\t12\n");
}

TEST(TextHelpers, WholeNumberCutsTheFractionAndRefusesWhatIsNoNumber) {
  EXPECT_EQ(WholeNumber(29.999), "29");
  EXPECT_EQ(WholeNumber(-7.5), "-7");
  EXPECT_EQ(WholeNumber(0.0), "0");
  EXPECT_EQ(WholeNumber(1e16), "0");
  EXPECT_EQ(WholeNumber(std::numeric_limits<double>::quiet_NaN()), "0");
}

}  // namespace
}  // namespace orvane
