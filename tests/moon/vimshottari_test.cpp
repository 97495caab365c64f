#include "moon/vimshottari.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <string>

#include <gtest/gtest.h>

#include "chart/time_scale.h"

namespace orvane {
namespace {

constexpr int Ke = 0, Ve = 1, Su = 2, Mo = 3, Ra = 5, Ju = 6, Sa = 7, Me = 8;

TEST(DashaTables, NineLordsShareOneHundredTwentyYears) {
  EXPECT_EQ(std::accumulate(aintDashaYears.begin(), aintDashaYears.end(), 0), 120);
  EXPECT_EQ(DashaLord(Sa), "Sa");
  EXPECT_EQ(DashaLord(9), "Ke");  // the cycle closes
  EXPECT_EQ(DashaLord(-1), "Me");
  EXPECT_EQ(NakshatraName(26), "Revati");
  EXPECT_EQ(NakshatraName(27), "");
  EXPECT_EQ(NakshatraName(-1), "");
}

// The Vimshottari order and years as the classical texts give them (Ketu 7,
// Venus 20, Sun 6, Moon 10, Mars 7, Rahu 18, Jupiter 16, Saturn 19, Mercury
// 17), against the joined text and the year list derived from the one table.
TEST(DashaTables, DerivedTextsKeepTheClassicalOrder) {
  EXPECT_EQ(strDashaLords, "KeVeSuMoMaRaJuSaMe");
  EXPECT_EQ(aintDashaYears, (std::array<std::int16_t, kLordCount>{7, 20, 6, 10, 7, 18, 16, 19, 17}));
}

struct MansionCase {
  const char* name;
  double longitude;  // degrees
  std::string_view nakshatra;
  int lord;
  double remaining;
  std::string_view dashaAtBirth;
};

class BirthMansion : public ::testing::TestWithParam<MansionCase> {};

TEST_P(BirthMansion, NamesTheMansionAndItsLord) {
  const MansionCase& c = GetParam();
  const BirthPeriods p = BirthReckoning(c.longitude, 2451545.0);
  EXPECT_EQ(p.nakshatra, c.nakshatra);
  EXPECT_EQ(p.lord, c.lord);
  EXPECT_NEAR(p.remaining, c.remaining, 1e-4);
  EXPECT_EQ(p.dashaAtBirth, c.dashaAtBirth);
  EXPECT_EQ(p.nextLord, (c.lord + 1) % 9);
}

INSTANTIATE_TEST_SUITE_P(Longitudes, BirthMansion,
                         ::testing::Values(
                             // A Moon at exactly 0° starts Ketu's period with all of it to run.
                             MansionCase{"ZeroDegrees", 0.0, "Aswini", Ke, 1.0, "Ke/Ke/Ke"},
                             MansionCase{"EndOfAswini", 13.33, "Aswini", Ke, 0.00025, "Ke/Me/Sa"},
                             MansionCase{"StartOfRohini", 40.0, "Rohini", Mo, 1.0, "Mo/Mo/Mo"},
                             MansionCase{"StartOfMaghaRestartsTheLords", 120.0, "Magha", Ke, 1.0, "Ke/Ke/Ke"},
                             MansionCase{"Anuradha", 223.3161, "Anuradha", Sa, 0.2513, "Sa/Ra/Ju"},
                             MansionCase{"EndOfRevati", 359.999, "Revati", Me, 0.000075, "Me/Sa/Ju"},
                             // Never produced, but must not read outside the table.
                             MansionCase{"ExactlyOneTurn", 360.0, "", Ke, 1.0, "Ke/Ke/Ke"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SubPeriodLord, HalfwayThroughKetu) {
  // Shares of 120 from Ke: 7, 27, 33, 43, 50, 68 — the half passes inside
  // Rahu's share, and 8/18 of Rahu's sub-period is left: Mercury's turn.
  EXPECT_EQ(SubPeriodLord(0.5, Ke), Ra);
  EXPECT_EQ(SubSubPeriodLord(0.5, Ke), Me);
}

TEST(SubPeriodLord, TheLastMomentsBelongToTheLastLords) {
  // The sub-periods of Saturn end with Jupiter's, whose own end with Rahu's.
  EXPECT_EQ(SubPeriodLord(1e-9, Sa), Ju);
  EXPECT_EQ(SubSubPeriodLord(1e-9, Sa), Ra);
  EXPECT_EQ(SubPeriodLord(1.0, Sa), Sa);
  EXPECT_EQ(SubSubPeriodLord(1.0, Sa), Sa);
}

TEST(FormatPeriodDate, WritesDatesWithoutLeadingZeros) {
  EXPECT_EQ(FormatPeriodDate(2451970.0), "(M/D/Y) 3/1/2001");
  EXPECT_EQ(FormatPeriodDate(2451545.0), "(M/D/Y) 1/1/2000");
  EXPECT_EQ(FormatPeriodDate(2451970.49), "(M/D/Y) 3/1/2001");
  EXPECT_EQ(FormatPeriodDate(2451970.5), "(M/D/Y) 3/2/2001");
  EXPECT_EQ(FormatPeriodDate(2451969.5), "(M/D/Y) 3/1/2001");
}

// Every day from 1901 to 2200, leap days and the century rule included,
// comes back as the date JulianDayNumber was given.
TEST(FormatPeriodDate, InvertsJulianDayNumber) {
  constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int year = 1901; year <= 2200; ++year) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    for (int month = 1; month <= 12; ++month) {
      const int days = kMonthDays[month - 1] + (month == 2 && leap ? 1 : 0);
      for (int day = 1; day <= days; ++day) {
        const std::string expected =
            "(M/D/Y) " + std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
        ASSERT_EQ(FormatPeriodDate(JulianDayNumber(month, day, year)), expected);
      }
    }
  }
}

struct DayCase {
  const char* name;
  double d;  // days after the start of a period of lord L
  int L;
  std::string_view lords;
};

class LordsOnDay : public ::testing::TestWithParam<DayCase> {};

TEST_P(LordsOnDay, NamesThePeriodsRunning) {
  EXPECT_EQ(PeriodLordsOnDay(GetParam().d, GetParam().L), GetParam().lords);
}

INSTANTIATE_TEST_SUITE_P(
    Days, LordsOnDay,
    ::testing::Values(DayCase{"StartOfKetu", 0.0, Ke, "Ke/Ke/Ke"},
                      // 100 of Ketu's 2556.75 days: still Ketu's own sub-period, and
                      // 0.329 of it left puts the sub-sub-period in Jupiter's share.
                      DayCase{"HundredDaysIntoKetu", 100.0, Ke, "Ke/Ke/Ju"},
                      // Whole cycles of 43830 days either way change nothing, also more
                      // than 120 years on.
                      DayCase{"OneCycleLater", 100.0 + 43830.0, Ke, "Ke/Ke/Ju"},
                      DayCase{"ThreeCyclesLater", 100.0 + 3 * 43830.0, Ke, "Ke/Ke/Ju"},
                      DayCase{"OneCycleEarlier", 100.0 - 43830.0, Ke, "Ke/Ke/Ju"},
                      DayCase{"TwoCyclesEarlier", 100.0 - 2 * 43830.0, Ke, "Ke/Ke/Ju"},
                      // Before the period starts: the last days of the cycle, the end of
                      // the ninth lord from L (Saturn, counted from Mercury).
                      DayCase{"TenDaysBeforeMercury", -10.0, Me, "Sa/Ju/Ra"},
                      // 6209.25 days of Mercury, then Ketu; 7188 days in is 979 into Ketu.
                      DayCase{"IntoTheSecondLord", 7188.0, Me, "Ke/Ma/Sa"}),
    [](const auto& row) { return std::string(row.param.name); });

struct ShiftCase {
  const char* name;
  int Lg;
  double Pg;
  int Lt;
  double Pt;
  std::string_view text;
};

class DashaShiftText : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(DashaShiftText, WritesYearsMonthsAndDays) {
  const ShiftCase& c = GetParam();
  BirthPeriods geocentric;
  geocentric.lord = c.Lg;
  geocentric.periodEnd = c.Pg;
  BirthPeriods topocentric;
  topocentric.lord = c.Lt;
  topocentric.periodEnd = c.Pt;
  EXPECT_EQ(DashaShift(geocentric, topocentric), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, DashaShiftText,
    ::testing::Values(ShiftCase{"YearAndDays", Sa, 2453289.0, Sa, 2453662.0, "1 year 7 days"},
                      ShiftCase{"YearsMonthsDays", Sa, 2453662.0, Sa, 2453662.0 - 800.0,
                                "2 year 2 month(s) 9 days"},
                      ShiftCase{"None", Sa, 2453289.3, Sa, 2453289.1, "0 days"},
                      // |Pt − Pg| goes to the nearest day, halves to the even one.
                      ShiftCase{"HalfUpToEven", Mo, 0.0, Mo, 29.5, "1 month(s) 0 days"},
                      ShiftCase{"HalfDownToEven", Mo, 0.0, Mo, 28.5, "28 days"},
                      // Venus, then the Sun: the gap counts across the Sun's 2191.5 days
                      // and keeps its half day, which the days' count drops.
                      ShiftCase{"LaterLordKeepsTheFraction", Ve, 1000.0, Su, 3000.4, "6 month(s) 11 days"},
                      // The Sun, then Venus: counted across the Sun's 2191.5 days again,
                      // and this branch goes to a whole number (191.5 to 192).
                      ShiftCase{"EarlierLordRounds", Su, 1000.0, Ve, 3000.4, "6 month(s) 12 days"},
                      // Mercury's mansion, then Ketu's: 0 is below 8, so it is the second
                      // branch that applies, across Mercury's 6209.25 days.
                      ShiftCase{"MercuryThenKetu", Me, 1000.0, Ke, 3500.0, "10 year 1 month(s) 26 days"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace orvane
