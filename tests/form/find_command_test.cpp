#include "form/find_command.h"

#include <array>
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "chart/position_text.h"
#include "reading/sign_table.h"
#include "tests/support/recording_panel.h"

namespace orvane {
namespace {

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

TEST(StoreBirth, WindowDefaultsGiveFirstJanuary1901AtGreenwich) {
  ChartState chart;
  StoreBirth(ReadBirth(WindowDefaults()), chart);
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

TEST(StoreBirth, ZoneAheadOfGreenwichKeepsItsMagnitudeAndFlagsFollowTheOptions) {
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
  ChartState chart;
  StoreBirth(ReadBirth(form), chart);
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

const FixedClock kToday({2024, 6, 1});

TEST(RunFindCommand, WindowDefaultsGiveTheReadingOfTheMoonRow) {
  FindSession session;
  RecordingPanel panel;
  ASSERT_FALSE(RunFindCommand(WindowDefaults(), session, kToday, panel).has_value());

  const ChartState& chart = session.chart;
  EXPECT_EQ(chart.intBirthYear, 1901);
  EXPECT_EQ(chart.astrChartNames[1], "Moon");
  EXPECT_EQ(chart.astrChartPositions[1], ShortPosition(chart.strMoonPosition));
  const auto code = SignCodeOfMoonRow(chart.astrChartPositions[1]);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(session.strSignCode, *code);

  const Sign* sign = FindSign(session.strSignCode);
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(panel.log.size(), static_cast<std::size_t>(kResultLabels + 2));
  EXPECT_EQ(panel.results[1], sign->keyPhrase);
  EXPECT_EQ(panel.interpretation, Interpretation(*sign));
  EXPECT_EQ(panel.picture, static_cast<int>(sign - kSigns.data()) + 1);

  // The same form again gives the same panel.
  RecordingPanel again;
  ASSERT_FALSE(RunFindCommand(WindowDefaults(), session, kToday, again).has_value());
  EXPECT_EQ(again.results, panel.results);
  EXPECT_EQ(again.interpretation, panel.interpretation);
  EXPECT_EQ(again.picture, panel.picture);
}

// Noon of 1 January 2000 at Greenwich, on the equator: the Moon stands at
// 13° 18' 57" of Scorpio and the chart angles take their worked values.
TEST(RunFindCommand, NoonOfFirstJanuary2000IsAScorpioMoon) {
  BirthForm form = WindowDefaults();
  form.year = "2000";
  form.hour = "12";
  FindSession session;
  RecordingPanel panel;
  ASSERT_FALSE(RunFindCommand(form, session, kToday, panel).has_value());
  EXPECT_EQ(session.chart.strMoonPosition, "13\u00B0 18' 57\" Sco");
  EXPECT_EQ(session.chart.astrChartPositions[1], "13 Sco 18");
  EXPECT_EQ(session.strSignCode, "SC");
  EXPECT_NEAR(session.moon.dblMoonLongitude, 223.3161, 1e-4);
  EXPECT_NEAR(session.chart.dblMidheaven, 279.6144767, 1e-7);
  EXPECT_NEAR(session.chart.dblAscendant, 11.3781488, 1e-7);
  EXPECT_EQ(panel.results[0], "SCORPIO");
  EXPECT_EQ(panel.results[5], "Pluto and Mars");
  EXPECT_EQ(panel.picture, 8);
}

TEST(RunFindCommand, RefusedFormChangesNothing) {
  FindSession session;
  RecordingPanel first;
  ASSERT_FALSE(RunFindCommand(WindowDefaults(), session, kToday, first).has_value());
  const FindSession before = session;

  BirthForm bad = WindowDefaults();
  bad.year = "1950";
  bad.latMin = "60";
  RecordingPanel panel;
  const auto refused = RunFindCommand(bad, session, kToday, panel);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->text, kMsgLatitudeMinutes);
  EXPECT_EQ(refused->focus, FormField::LatMin);
  EXPECT_TRUE(panel.log.empty());
  EXPECT_EQ(session.strSignCode, before.strSignCode);
  EXPECT_EQ(session.moon, before.moon);
  EXPECT_EQ(session.chart.intBirthYear, 1901);
  EXPECT_EQ(session.chart.strMoonPosition, before.chart.strMoonPosition);
  EXPECT_EQ(session.chart.astrChartPositions, before.chart.astrChartPositions);
}

// A second run with another birth leaves nothing of the first.
TEST(RunFindCommand, SecondRunOverwritesTheFirst) {
  BirthForm delhi = WindowDefaults();
  delhi.year = "1990";
  delhi.monthIndex = 2;
  delhi.zonePosition = 34;
  delhi.lonDeg = "77";
  delhi.latDeg = "28";

  FindSession fresh;
  RecordingPanel freshPanel;
  ASSERT_FALSE(RunFindCommand(delhi, fresh, kToday, freshPanel).has_value());

  FindSession reused;
  RecordingPanel panel;
  ASSERT_FALSE(RunFindCommand(WindowDefaults(), reused, kToday, panel).has_value());
  ASSERT_FALSE(RunFindCommand(delhi, reused, kToday, panel).has_value());
  EXPECT_EQ(reused.strSignCode, fresh.strSignCode);
  EXPECT_EQ(reused.moon, fresh.moon);
  EXPECT_EQ(reused.chart.astrChartPositions, fresh.chart.astrChartPositions);
  EXPECT_EQ(panel.results, freshPanel.results);
}

}  // namespace
}  // namespace orvane
