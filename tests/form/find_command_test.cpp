#include "form/find_command.h"

#include <array>
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "chart/position_text.h"
#include "form/birth_clock.h"
#include "moon/moon_sign.h"
#include "reading/sign_table.h"
#include "tests/support/find.h"
#include "tests/support/recording_panel.h"

namespace orvane {
namespace {

using testing::FindOfForm;
using testing::RecordingPanel;

TEST(SignCodeOfMoonRow, EachAbbreviationGivesItsCode) {
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"07 Ari 45", "AR"}, {"07 Tau 45", "TA"}, {"00 Gem 00", "GE"}, {"29 Can 59", "CA"},
      {"15 Leo 30", "LE"}, {"01 Vir 02", "VI"}, {"10 Lib 10", "LI"}, {"20 Sco 20", "SC"},
      {"05 Sag 05", "SA"}, {"09 Cap 36", "CP"}, {"11 Aqu 11", "AQ"}, {"28 Pis 01", "PI"},
  };
  for (const auto& [row, code] : rows) {
    const auto found = SignCodeOfMoonRow(row);
    ASSERT_TRUE(found.has_value()) << row;
    EXPECT_EQ(*found, code) << row;
  }
}

TEST(SignCodeOfMoonRow, RowsThatNameNoSignGiveNothing) {
  for (const std::string_view row : {"07 ari 45", "07 ARI 45", "07 Xyz 45", "7 Ari 45", "Ari", "", "07 Ar",
                                     "07  Ari 45", "07\xC2\xB0 Ari"}) {
    EXPECT_FALSE(SignCodeOfMoonRow(row).has_value()) << row;
  }
  EXPECT_EQ(SignCodeOfMoonRow("07 Ari").value_or(""), "AR");  // six characters are enough
}

// The window as it opens, with a name and the four coordinates typed in.
BirthForm WindowDefaults() {
  BirthForm form;
  form.name = "ANITA";
  form.lonDeg = "0";
  form.lonMin = "0";
  form.latDeg = "0";
  form.latMin = "0";
  return form;
}

constexpr CivilDate kToday{2024, 6, 1};

TEST(Find, WindowDefaultsStoreFirstJanuary1901AtGreenwich) {
  ChartState chart = Find(ReadBirth(WindowDefaults()), kToday).chart;
  EXPECT_EQ(chart.strBirthName, "ANITA");
  EXPECT_EQ(chart.intBirthMonth, 1);
  EXPECT_EQ(chart.intBirthDay, 1);
  EXPECT_EQ(chart.intBirthYear, 1901);
  EXPECT_EQ(chart.intBirthHour, 0);
  EXPECT_EQ(chart.intBirthMinute, 0);
  EXPECT_EQ(chart.intZoneShiftHours, 0);
  EXPECT_EQ(chart.intZoneShiftMinutes, 0);
  EXPECT_EQ(chart.bLongEast, kTrue);
  EXPECT_EQ(chart.bLatSouth, kFalse);
  EXPECT_EQ(chart.bDaylightSaving, kFalse);
}

TEST(Find, ZoneAheadOfGreenwichKeepsItsMagnitudeAndFlagsFollowTheOptions) {
  BirthForm form = WindowDefaults();
  form.monthIndex = 11;
  form.day = "31";
  form.year = "2050";
  form.hour = "23";
  form.minute = "59";
  form.zonePosition = 34;  // Indian Time
  form.lonDeg = " 77";
  form.lonMin = "13";
  form.latDeg = "28 ";
  form.latMin = "36";
  form.east = false;
  form.south = true;
  form.daylightSaving = true;
  ChartState chart = Find(ReadBirth(form), kToday).chart;
  EXPECT_EQ(chart.intBirthMonth, 12);
  EXPECT_EQ(chart.intBirthDay, 31);
  EXPECT_EQ(chart.intBirthYear, 2050);
  EXPECT_EQ(chart.intBirthHour, 23);
  EXPECT_EQ(chart.intBirthMinute, 59);
  EXPECT_EQ(chart.intZoneShiftHours, -5);
  EXPECT_EQ(chart.intZoneShiftMinutes, -30);
  EXPECT_EQ(chart.intZoneHours, 5);
  EXPECT_EQ(chart.intZoneMinutes, 30);
  EXPECT_EQ(chart.intLongDeg, 77);
  EXPECT_EQ(chart.intLongMin, 13);
  EXPECT_EQ(chart.intLatDeg, 28);
  EXPECT_EQ(chart.intLatMin, 36);
  EXPECT_EQ(chart.bLongEast, kFalse);
  EXPECT_EQ(chart.bLatSouth, kTrue);
  EXPECT_EQ(chart.bDaylightSaving, kTrue);
}

TEST(Find, WindowDefaultsGiveTheReadingOfTheMoonRow) {
  const FindResult result = FindOfForm(WindowDefaults(), kToday);

  const ChartState& chart = result.chart;
  EXPECT_EQ(chart.intBirthYear, 1901);
  EXPECT_EQ(chart.astrChartNames[1], "Moon");
  EXPECT_EQ(chart.astrChartPositions[1], ShortPosition(chart.strMoonPosition));
  const auto code = SignCodeOfMoonRow(chart.astrChartPositions[1]);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(result.strSignCode, *code);

  const Sign* sign = FindSign(result.strSignCode);
  ASSERT_NE(sign, nullptr);
  ASSERT_TRUE(result.reading.has_value());
  EXPECT_EQ(result.reading->attributes[1].value, sign->keyPhrase);
  EXPECT_EQ(result.reading->pictureKey, sign->pictureKey);
  EXPECT_EQ(result.reading->title, "Moon Sign Reading for ANITA");
  EXPECT_FALSE(result.otherSignReading.has_value());

  // The same birth again gives the same result: nothing is kept between runs.
  const FindResult again = FindOfForm(WindowDefaults(), kToday);
  EXPECT_EQ(again.moon, result.moon);
  EXPECT_EQ(again.chart.astrChartPositions, result.chart.astrChartPositions);
  EXPECT_EQ(ReadingText(*again.reading), ReadingText(*result.reading));
}

// Noon of 1 January 2000 at Greenwich, on the equator: the Moon stands at
// 13° 18' 57" of Scorpio and the chart angles take their worked values.
TEST(Find, NoonOfFirstJanuary2000IsAScorpioMoon) {
  BirthForm form = WindowDefaults();
  form.year = "2000";
  form.hour = "12";
  const FindResult result = FindOfForm(form, kToday);
  EXPECT_EQ(result.chart.strMoonPosition, "13\u00B0 18' 57\" Sco");
  EXPECT_EQ(result.chart.astrChartPositions[1], "13 Sco 18");
  EXPECT_EQ(result.strSignCode, "SC");
  EXPECT_NEAR(result.moon.dblMoonLongitude, 223.3161, 1e-4);
  EXPECT_NEAR(result.chart.dblMidheaven, 279.6144767, 1e-7);
  EXPECT_NEAR(result.chart.dblAscendant, 11.3781488, 1e-7);
  ASSERT_TRUE(result.reading.has_value());
  EXPECT_EQ(result.reading->attributes[0].value, "SCORPIO");
  EXPECT_EQ(result.reading->attributes[5].value, "Pluto and Mars");
  EXPECT_EQ(result.reading->pictureKey, "7.jpg");  // the picture of entry 8

  // The window's panel, filled for the result's sign, shows the same.
  RecordingPanel panel;
  ShowMoonSignReading(result.strSignCode, panel);
  EXPECT_EQ(panel.results[0], result.reading->attributes[0].value);
  EXPECT_EQ(panel.picture, 8);
}

// Without documents (the JSON and --batch read none) the result is the
// same in everything else, for a known and an unknown time (2 January 2000:
// the Moon enters Sagittarius in the evening, so the day has another sign).
TEST(Find, WithoutDocumentsTheRestIsTheSame) {
  BirthForm form = WindowDefaults();
  form.year = "2000";
  form.day = "2";
  for (const bool unknown : {false, true}) {
    form.timeUnknown = unknown;
    const BirthData birth = ReadBirth(form);
    const FindResult whole = Find(birth, kToday);
    ReadingContext withoutDocuments;
    withoutDocuments.documents = false;
    const FindResult bare = Find(birth, kToday, withoutDocuments);
    EXPECT_FALSE(bare.reading.has_value());
    EXPECT_FALSE(bare.otherSignReading.has_value());
    EXPECT_TRUE(whole.reading.has_value());
    EXPECT_EQ(whole.otherSignReading.has_value(), unknown);
    EXPECT_EQ(bare.strSignCode, whole.strSignCode);
    EXPECT_EQ(bare.strOtherSignCode, whole.strOtherSignCode);
    EXPECT_EQ(bare.strMoonDayLine, whole.strMoonDayLine);
    EXPECT_EQ(bare.strMoonPhaseLine, whole.strMoonPhaseLine);
    EXPECT_EQ(bare.moon, whole.moon);
    EXPECT_EQ(bare.sidereal, whole.sidereal);
    EXPECT_EQ(bare.moonDay, whole.moonDay);
    EXPECT_EQ(bare.chart.astrChartPositions, whole.chart.astrChartPositions);
  }
}

// The sign alone, as the people list and the clock's question ask for it,
// is the sign of the whole Find, in either zodiac, for list zones, the
// birthplace's clock and an unknown time.
TEST(SignCodeOf, NamesTheSignOfTheWholeFind) {
  BirthForm delhi = WindowDefaults();
  delhi.year = "1990";
  delhi.monthIndex = 2;
  delhi.zonePosition = 34;
  delhi.lonDeg = "77";
  delhi.latDeg = "28";
  BirthForm london = WindowDefaults();
  london.year = "2021";
  london.monthIndex = 9;
  london.day = "31";
  london.hour = "1";
  london.minute = "30";
  london.zonePosition = kBirthplaceClockPosition;
  london.zoneId = "Europe/London";
  london.east = false;
  london.latDeg = "51";
  BirthForm unknown = delhi;
  unknown.timeUnknown = true;
  for (BirthForm form : {WindowDefaults(), delhi, london, unknown}) {
    for (const Zodiac zodiac : {Zodiac::kTropical, Zodiac::kSidereal}) {
      form.zodiac = zodiac;
      auto parsed = ParseBirth(form);
      ASSERT_TRUE(std::holds_alternative<BirthData>(parsed)) << form.year;
      EXPECT_EQ(SignCodeOf(std::get<BirthData>(parsed)), FindOfForm(form, kToday).strSignCode) << form.year;
    }
  }
}

}  // namespace
}  // namespace orvane
