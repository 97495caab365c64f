#include "moon/sidereal_moon.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "chart/calendar.h"
#include "chart/signs.h"
#include "chart/time_scale.h"
#include "moon/moon_chart.h"
#include "moon/vimshottari.h"
#include "tests/support/birth.h"

namespace orvane {
namespace {

using testing::BirthInputs;

constexpr CivilDate kToday{2026, 12, 13};
constexpr double kMansion = 40.0 / 3.0;  // 13° 20'
constexpr double kQuarter = kMansion / 4.0;

// The Vimshottari periods as published (Brihat Parashara Hora Shastra): nine
// lords in this order with these years, 120 in all. The Moon's mansion,
// counted from sidereal 0° (Ashwini), names the birth period's lord (Ketu for
// the first, then in order, three times round), and the share of the mansion
// the Moon has crossed is the share of that period already run. Each period
// holds sub-periods of all nine lords in order from its own, each taking its
// years / 120 of the period, and each sub-period is divided the same way.
struct PublishedLord {
  std::string_view abbrev;
  double years;
};
constexpr std::array<PublishedLord, 9> kVimshottari{{{"Ke", 7},
                                                     {"Ve", 20},
                                                     {"Su", 6},
                                                     {"Mo", 10},
                                                     {"Ma", 7},
                                                     {"Ra", 18},
                                                     {"Ju", 16},
                                                     {"Sa", 19},
                                                     {"Me", 17}}};

struct LordCount {
  std::string lords;          // "Ke/Ve/Su"
  double periodMargin;        // years to the nearer end of the running period
  double subPeriodMargin;     // the same for the sub-period
  double subSubPeriodMargin;  // and the sub-sub-period
  double birthLordYears;      // the full length of the birth period
  double birthPeriodLeft;     // years of the birth period still to run at birth
};

// Walks the share `f` (0..1) of a span through the nine lords from `first`:
// the lord reached, the share into its part, and the distance from `f` to the
// nearer end of that part (as a share of the span).
struct Step {
  std::size_t lord;
  double into;
  double margin;
};
Step Walk(std::size_t first, double f) {
  double start = 0;
  std::size_t k = first;
  for (int pass = 0; pass < 9; ++pass, k = (k + 1) % 9) {
    const double share = kVimshottari[k].years / 120.0;
    if (f < start + share) return {k, (f - start) / share, std::min(f - start, start + share - f)};
    start += share;
  }
  return {first, 0, 0};
}

LordCount CountLords(double siderealLongitude, double yearsAfterBirth) {
  const auto mansion = static_cast<std::size_t>(std::floor(siderealLongitude / kMansion));
  const std::size_t birthLord = mansion % 9;
  const double crossed = siderealLongitude / kMansion - static_cast<double>(mansion);
  LordCount count{};
  count.birthLordYears = kVimshottari[birthLord].years;
  count.birthPeriodLeft = (1 - crossed) * count.birthLordYears;

  // Years into the birth lord's period, taken round the 120-year cycle.
  double t = std::fmod(crossed * count.birthLordYears + yearsAfterBirth, 120.0);
  if (t < 0) t += 120.0;
  std::size_t lord = birthLord;
  while (t >= kVimshottari[lord].years) {
    t -= kVimshottari[lord].years;
    lord = (lord + 1) % 9;
  }
  const double length = kVimshottari[lord].years;
  const Step sub = Walk(lord, t / length);
  const Step subSub = Walk(sub.lord, sub.into);
  count.lords = std::string(kVimshottari[lord].abbrev) + "/" + std::string(kVimshottari[sub.lord].abbrev) +
                "/" + std::string(kVimshottari[subSub.lord].abbrev);
  count.periodMargin = std::min(t, length - t);
  count.subPeriodMargin = sub.margin * length;
  count.subSubPeriodMargin = subSub.margin * length * kVimshottari[sub.lord].years / 120.0;
  return count;
}

// Births across 1901 to 2050 in zones west and east of Greenwich, with the
// Swiss Ephemeris' sidereal Moon and Lahiri ayanamsa for their moment,
// computed once with Debian's swetest 2.10.03 (its analytical Moshier
// ephemeris) and written down here, e.g. for the first row:
//   swetest -b4.9.1901 -ut11:39 -p1 -sid1 -emos -fPl -head   (Moon, degrees)
//   swetest -b4.9.1901 -ut11:39 -ay1 -emos -fPl -head        (ayanamsa)
// Every Moon lies more than 0.1° from a quarter's boundary (and so from a
// mansion's and a sign's) and more than 0.08° from a sub-period's and a
// sub-sub-period's, so the series' own error (under 0.04° against the sky)
// cannot change what is compared.
struct SwissRow {
  BirthInputs birth;
  double moon;      // sidereal (Lahiri) longitude, degrees
  double ayanamsa;  // degrees
};

// clang-format off
constexpr std::array<SwissRow, 21> kSwissRows{{
  {{1901, 9, 4, 11, 39, 0, 0, false, {0, 0, false, 51, 29, false}}, 34.6281, 22.4876},         // UT 1901-09-04 11:39
  {{1902, 3, 23, 7, 5, 8, 0, false, {118, 15, false, 34, 3, false}}, 153.5506, 22.4945},       // UT 1902-03-23 15:05
  {{1905, 9, 7, 22, 37, 8, 0, false, {118, 15, false, 34, 3, false}}, 258.8002, 22.5376},      // UT 1905-09-08 06:37
  {{1907, 5, 23, 10, 18, 5, 0, false, {74, 0, false, 40, 43, false}}, 165.5041, 22.5591},      // UT 1907-05-23 15:18
  {{1935, 9, 8, 15, 37, -5, -30, false, {77, 13, true, 28, 36, false}}, 260.7176, 22.9635},    // UT 1935-09-08 10:07
  {{1937, 11, 23, 22, 36, 8, 0, false, {118, 15, false, 34, 3, false}}, 119.5037, 22.9938},    // UT 1937-11-24 06:36
  {{1938, 8, 1, 2, 0, -10, 0, false, {151, 12, true, 33, 52, true}}, 165.7708, 23.0034},       // UT 1938-07-31 16:00
  {{1940, 8, 1, 11, 52, 3, 0, false, {43, 10, false, 22, 54, true}}, 76.8034, 23.0288},        // UT 1940-08-01 14:52
  {{1969, 8, 12, 3, 12, 3, 0, false, {43, 10, false, 22, 54, true}}, 105.2999, 23.4336},       // UT 1969-08-12 06:12
  {{1975, 6, 6, 8, 16, 5, 0, false, {74, 0, false, 40, 43, false}}, 12.6939, 23.5178},         // UT 1975-06-06 13:16
  {{1975, 6, 15, 3, 28, 8, 0, false, {118, 15, false, 34, 3, false}}, 134.9975, 23.5184},      // UT 1975-06-15 11:28
  {{1988, 11, 17, 23, 20, 0, 0, false, {0, 0, false, 51, 29, false}}, 316.1531, 23.7030},      // UT 1988-11-17 23:20
  {{1993, 4, 9, 22, 31, -10, 0, false, {151, 12, true, 33, 52, true}}, 213.5057, 23.7675},     // UT 1993-04-09 12:31
  {{1997, 12, 17, 20, 4, -1, 0, false, {13, 24, true, 52, 31, false}}, 106.7711, 23.8273},     // UT 1997-12-17 19:04
  {{2000, 5, 27, 11, 3, 3, 0, false, {43, 10, false, 22, 54, true}}, 325.3331, 23.8582},       // UT 2000-05-27 14:03
  {{2012, 10, 11, 14, 38, -9, 0, false, {139, 45, true, 35, 41, false}}, 118.3098, 24.0394},   // UT 2012-10-11 05:38
  {{2013, 4, 1, 19, 5, 5, 0, false, {74, 0, false, 40, 43, false}}, 242.6913, 24.0457},        // UT 2013-04-02 00:05
  {{2016, 3, 14, 23, 30, 5, 0, false, {74, 0, false, 40, 43, false}}, 54.3030, 24.0828},       // UT 2016-03-15 04:30
  {{2039, 3, 27, 13, 55, 8, 0, false, {118, 15, false, 34, 3, false}}, 18.3002, 24.4003},      // UT 2039-03-27 21:55
  {{2040, 11, 13, 7, 9, 5, 0, false, {74, 0, false, 40, 43, false}}, 321.6500, 24.4238},       // UT 2040-11-13 12:09
  {{2043, 3, 25, 10, 9, -10, 0, false, {151, 12, true, 33, 52, true}}, 153.1304, 24.4603},     // UT 2043-03-25 00:09
}};
// clang-format on

// Within this of the sky: the series' error and the Swiss Ephemeris' own
// (which includes nutation and the difference of the time scales).
constexpr double kMoonTolerance = 0.05;      // degrees
constexpr double kAyanamsaTolerance = 0.01;  // degrees

struct Computed {
  ChartState chart;
  MoonChart moon;
  SiderealMoon sidereal;
};

Computed Compute(const BirthInputs& inputs) {
  const BirthMoment moment = MakeBirthMoment(inputs);
  Computed c{{}, CalculateMoon(moment, kToday), {}};
  c.chart = ComputeChart({}, moment, ComputeChartAngles(moment), c.moon.position);
  c.sidereal = ComputeSiderealMoon(c.moon.dblMoonLongitude, c.chart.dblAyanamsa, c.moon.dblJulianDay, kToday);
  return c;
}

double UniversalJulianDate(const ChartState& chart) { return chart.dblJulianDay - 0.5 + chart.dblUT / 24.0; }

double DayNumber(const CivilDate& date) {
  return JulianDayNumber(static_cast<int>(date.month), static_cast<int>(date.day),
                         static_cast<int>(date.year));
}

TEST(SiderealMoon, AgreesWithTheSwissEphemeris) {
  const double todayNoon = JulianDayNumber(kToday.month, kToday.day, kToday.year);
  for (const SwissRow& row : kSwissRows) {
    const BirthInputs& b = row.birth;
    SCOPED_TRACE(::testing::Message()
                 << b.year << "-" << b.month << "-" << b.day << " " << b.hour << ":" << b.minute);
    const Computed c = Compute(b);
    const SiderealMoon& s = c.sidereal;

    EXPECT_NEAR(s.ayanamsa, row.ayanamsa, kAyanamsaTolerance);
    double apart = std::fabs(s.longitude - row.moon);
    apart = std::min(apart, 360.0 - apart);
    EXPECT_LT(apart, kMoonTolerance) << s.longitude;

    const int sign = static_cast<int>(std::floor(row.moon / 30.0));
    EXPECT_EQ(s.signCode, kZodiac.at(static_cast<std::size_t>(sign)).code);
    const int mansion = static_cast<int>(std::floor(row.moon / kMansion));
    EXPECT_EQ(s.nakshatraNumber, mansion + 1);
    EXPECT_EQ(s.nakshatra, astrNakshatras.at(static_cast<std::size_t>(mansion)));
    EXPECT_EQ(s.pada, static_cast<int>(std::floor((row.moon - mansion * kMansion) / kQuarter)) + 1);

    // The periods at birth, the birth period's end and the periods running
    // now, counted from the Swiss Ephemeris' Moon. The sidereal Moon's
    // tolerance moves every date after birth by up to this many years.
    const LordCount atBirth = CountLords(row.moon, 0);
    const double shift = kMoonTolerance / kMansion * atBirth.birthLordYears + 1.0 / 365.25;
    ASSERT_GT(atBirth.subSubPeriodMargin, kMoonTolerance / kMansion * atBirth.birthLordYears);
    EXPECT_EQ(s.periodsAtBirth, atBirth.lords);

    const double end = UniversalJulianDate(c.chart) + atBirth.birthPeriodLeft * kDaysPerYear;
    EXPECT_NEAR(DayNumber(s.nextPeriodDate), end, shift * kDaysPerYear + 1.0);
    const std::string next(kVimshottari[(static_cast<std::size_t>(mansion) + 1) % 9].abbrev);
    EXPECT_EQ(s.nextPeriodLords, next + "/" + next);

    const LordCount now = CountLords(row.moon, (todayNoon - UniversalJulianDate(c.chart)) / kDaysPerYear);
    ASSERT_GT(now.subPeriodMargin, shift);
    EXPECT_EQ(s.periodsNow.substr(0, 5), now.lords.substr(0, 5));
  }
}

// A few births whose two zodiacs fall in different signs; the tropical one
// is the Moon chart's, which stays as it was.
TEST(SiderealMoon, LeavesTheTropicalChartAsItWas) {
  const Computed c = Compute(kSwissRows[14].birth);  // 27 May 2000
  EXPECT_EQ(c.moon.strMoonRashi, "Pisces (Meena)");
  EXPECT_EQ(c.sidereal.rashi, "Aquarius (Kumbha)");
  EXPECT_EQ(c.sidereal.signCode, "AQ");
  EXPECT_NE(c.moon.strMoonNakshatra, c.sidereal.nakshatra);

  Computed again = Compute(kSwissRows[14].birth);
  EXPECT_EQ(again.moon, c.moon);
  EXPECT_EQ(again.sidereal, c.sidereal);
}

TEST(SiderealMoon, CorrectionIsTheChartsOwn) {
  for (const SwissRow& row : kSwissRows) {
    const Computed c = Compute(row.birth);
    EXPECT_EQ(SiderealCorrection(DeriveUniversalTime(row.birth)), c.chart.dblAyanamsa);
    EXPECT_GT(c.sidereal.ayanamsa, 22.0);
  }
}

TEST(SiderealMoon, LongitudeWrapsIntoOneTurn) {
  EXPECT_DOUBLE_EQ(SiderealLongitude(10.0, 23.5), 346.5);
  EXPECT_DOUBLE_EQ(SiderealLongitude(360.0, 23.0), 337.0);
  EXPECT_EQ(SiderealLongitude(23.5, 23.5), 0.0);
  EXPECT_DOUBLE_EQ(SiderealLongitude(200.0, 23.5), 176.5);
  for (const double lambda : {0.0, 1e-15, 23.5 - 1e-14, 359.999999}) {
    const double s = SiderealLongitude(lambda, 23.5);
    EXPECT_GE(s, 0.0);
    EXPECT_LT(s, 360.0);
  }
}

// Mansion and quarter at their edges: 0° opens Ashwini's first quarter,
// 3° 20' its second, 13° 20' Bharani, and the last arc before 360° is
// Revati's fourth.
TEST(SiderealMoon, MansionAndQuarterAtTheirEdges) {
  struct Case {
    double longitude;  // sidereal, degrees
    int number;
    int pada;
    std::string_view name;
    std::string_view sign;
  };
  const Case cases[] = {
      {0.0, 1, 1, "Aswini", "AR"},     {3.3334, 1, 2, "Aswini", "AR"},   {13.3334, 2, 1, "Bharani", "AR"},
      {29.99, 3, 1, "Krittika", "AR"}, {30.01, 3, 2, "Krittika", "TA"},  {239.99, 18, 4, "Jyeshtha", "SC"},
      {240.01, 19, 1, "Mula", "SA"},   {359.999, 27, 4, "Revati", "PI"},
  };
  for (const Case& c : cases) {
    const SiderealMoon s = ComputeSiderealMoon(c.longitude + 23.0, 23.0, 2451545.0, kToday);
    EXPECT_EQ(s.nakshatraNumber, c.number) << c.longitude;
    EXPECT_EQ(s.pada, c.pada) << c.longitude;
    EXPECT_EQ(s.nakshatra, c.name) << c.longitude;
    EXPECT_EQ(s.signCode, c.sign) << c.longitude;
  }
  // At 0° all of Ketu's period is still to run.
  const SiderealMoon start = ComputeSiderealMoon(23.0, 23.0, 2451545.0, kToday);
  EXPECT_EQ(start.periodsAtBirth, "Ke/Ke/Ke");
  EXPECT_EQ(start.nextPeriodLords, "Ve/Ve");
  // Day 2451545 (1 January 2000) and 7 × 365.25 days, rounded, is 1 January 2007.
  EXPECT_EQ(start.nextPeriodDate, (CivilDate{2007, 1, 1}));
}

TEST(SiderealMoon, WordsAndTexts) {
  EXPECT_EQ(ZodiacWord(Zodiac::kTropical), "tropical");
  EXPECT_EQ(ZodiacWord(Zodiac::kSidereal), "sidereal");
  EXPECT_EQ(ZodiacFromWord("sidereal"), Zodiac::kSidereal);
  EXPECT_EQ(ZodiacFromWord("tropical"), Zodiac::kTropical);
  for (const char* other : {"", "Sidereal", "vedic", "tropical "})
    EXPECT_FALSE(ZodiacFromWord(other)) << other;
  // Lahiri's value at 2000 January 1.5 is 23° 51′ 11.6″ (Swiss Ephemeris).
  EXPECT_EQ(AyanamsaText(23.8532), "23\u00B0 51\u2032");
  EXPECT_EQ(AyanamsaText(22.9999), "22\u00B0 59\u2032");
  EXPECT_EQ(AyanamsaText(24.0), "24\u00B0 0\u2032");
}

}  // namespace
}  // namespace orvane
