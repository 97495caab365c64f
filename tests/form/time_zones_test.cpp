/*
 * Tests the zone list and Zone_Calculation: the list has 71 entries with Greenwich as the default,
 * each sampled row keeps its text at its position, and a position becomes a ZoneShift that
 * reverses the sign of the listed offset. Positions outside the list yield a result that tests
 * false.
 */
#include "form/time_zones.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Expected result for one list position: the row's text and the hours and minutes Zone_Calculation
// should return.
struct ZoneRow {
  int position;
  std::string_view text;
  int hours;
  int minutes;
};

// Telling rows of the list. Half-hour zones carry 30 minutes with the sign of
// the hours, whatever digit follows the point.
constexpr ZoneRow kTellingRows[] = {
    {0, "Alaska/Hawaii Daylight Time,AHDT,-9.0", 9, 0},
    {5, "Australian Central Daylight Time,ACDT,+10.5", -10, -30},
    {6, "Australian Central Standard Time,ACST,+9.5", -9, -30},
    {27, "Eastern Standard Time,EST,-5.0", 5, 0},
    {29, "Greenwich Mean Time,GMT,0.0", 0, 0},
    {32, "Hawaiian Standard Time,HST,-10.5", 10, 30},
    {34, "Indian Time, IST, +5.3", -5, -30},
    {36, "Int'l Date Line West,IDLW,-12.0", 12, 0},
    {46, "New Zealand Std Summer Time,NZST,+13.0", -13, 0},
    {50, "Newfoundland Standard Time,NST,-3.5", 3, 30},
    {61, "Universal Time, UT, 0.0", 0, 0},
    {70, "Yukon War Time,YWT,-8.0", 8, 0},
};

TEST(TimeZones, TellingRowsGiveTheirCorrection) {
  for (const ZoneRow& row : kTellingRows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(kTimeZones[static_cast<std::size_t>(row.position)].text, row.text);
    // The shift reverses the listed offset: "-9.0" gives 9 hours, and "+10.5" gives -10 hours and
    // -30 minutes.
    EXPECT_EQ(Zone_Calculation(row.position), (ZoneShift{row.hours, row.minutes, 0}));
  }
}

TEST(TimeZones, ListHasSeventyOneEntriesWithGreenwichSelectedFirst) {
  EXPECT_EQ(kTimeZones.size(), 71u);
  EXPECT_EQ(kTimeZones[kDefaultTimeZone].text, "Greenwich Mean Time,GMT,0.0");
  EXPECT_EQ(kTimeZones.front().text, "Alaska/Hawaii Daylight Time,AHDT,-9.0");
  EXPECT_EQ(kTimeZones.back().text, "Yukon War Time,YWT,-8.0");
}

// Rows 50 and 52 share "NST", and rows 56 and 57 share a name, so an entry can be found only by
// its position.
TEST(TimeZones, LookAlikeEntriesKeepTheirOwnPositions) {
  EXPECT_EQ(kTimeZones[50].abbreviation, "NST");
  EXPECT_EQ(kTimeZones[52].abbreviation, "NST");
  EXPECT_EQ(kTimeZones[52].text, "North Sumatra Time,NST,+6.5");
  EXPECT_EQ(kTimeZones[56].text, "South Australia Daylight Time,SAD,+10.5");
  EXPECT_EQ(kTimeZones[57].text, "South Australia Daylight Time,SDT,+10.5");
}

TEST(TimeZones, HoursAndMinutesNeverDisagreeInSign) {
  for (const TimeZoneEntry& zone : kTimeZones) {
    SCOPED_TRACE(zone.text);
    // A product of zero or more allows a zero in either field but never opposite signs.
    EXPECT_GE(zone.shiftHours * zone.shiftMinutes, 0);
    EXPECT_TRUE(zone.shiftMinutes == 0 || zone.shiftMinutes == 30 || zone.shiftMinutes == -30);
  }
}

TEST(TimeZones, PositionOutsideTheListHasNoCorrection) {
  // -1 and 71 sit just outside 0..70.
  for (const int position : {-1, 71, 1000}) EXPECT_FALSE(Zone_Calculation(position)) << position;
}

}  // namespace
}  // namespace orvane
