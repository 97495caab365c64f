#include "form/shown_reading.h"

#include <gtest/gtest.h>

#include "form/moon_day_line.h"
#include "reading/sign_table.h"

namespace orvane {
namespace {

class IgnoringPanel final : public ReadingPanel {
 public:
  bool SetResultText(int, std::string_view) override { return true; }
  bool SetInterpretation(std::string_view) override { return true; }
  bool SetPicture(int) override { return true; }
};

TEST(ShownReadingDocument, NothingBeforeARunHasNamedASign) {
  const FindSession session;
  EXPECT_FALSE(ShownReadingDocument(session, 29, {}).has_value());
}

// 17:30 Indian Time on 1 January 2000 is noon UT, when the Moon stood at
// 223.3 degrees of longitude, in Scorpio (Meeus, Astronomical Algorithms,
// the Moon at J2000.0). The document names the data the run used.
TEST(ShownReadingDocument, DescribesTheBirthTheRunComputed) {
  BirthForm form;
  form.name = "Ada";
  form.year = "2000";
  form.hour = "17";
  form.minute = "30";
  form.zonePosition = 34;  // "Indian Time, IST, +5.3"
  form.lonDeg = "73";
  form.lonMin = "51";
  form.latDeg = "18";
  form.latMin = "31";
  FindSession session;
  IgnoringPanel panel;
  ASSERT_FALSE(RunFindCommand(form, session, FixedClock({2024, 6, 1}), panel).has_value());

  const auto document = ShownReadingDocument(session, form.zonePosition, {"Pune", "Maharashtra", "India"});
  ASSERT_TRUE(document.has_value());
  EXPECT_EQ(document->title, "Moon Sign Reading for Ada");
  // The tropical Moon in Scorpio stood in Libra in the sidereal zodiac.
  ASSERT_EQ(document->birth.size(), 7U);
  EXPECT_EQ(document->birth[0].value, "1 January 2000, 17:30 clock time");
  EXPECT_EQ(document->birth[3].heading, "Zodiac");
  EXPECT_EQ(document->birth[3].value, "Tropical zodiac (Western)");
  EXPECT_EQ(document->birth[4].heading, "Other zodiac");
  EXPECT_EQ(document->birth[4].value,
            "In the sidereal zodiac (Lahiri, 23\u00B0 51\u2032) the Moon was in Libra (Thula).");
  EXPECT_EQ(document->birth[5].heading, "Moon's day");
  EXPECT_EQ(document->birth[5].value, session.strMoonDayLine);
  EXPECT_EQ(document->birth[6].heading, "Moon's phase");
  EXPECT_EQ(document->birth[6].value, session.strMoonPhaseLine);
  EXPECT_EQ(document->birth[1].value, "Pune, Maharashtra, India (18\u00B0 31' N, 73\u00B0 51' E)");
  EXPECT_EQ(document->birth[2].value, "Indian Time, IST, +5.3, standard time (UTC+05:30)");
  EXPECT_EQ(document->attributes[0].value, "SCORPIO");

  // Read in the sidereal zodiac, the sign is Libra, said with its rashi as
  // the window shows it.
  form.zodiac = Zodiac::kSidereal;
  ASSERT_FALSE(RunFindCommand(form, session, FixedClock({2024, 6, 1}), panel).has_value());
  const auto sidereal = ShownReadingDocument(session, form.zonePosition, {});
  ASSERT_TRUE(sidereal.has_value());
  EXPECT_EQ(sidereal->attributes[0].value, "LIBRA (Thula)");
  form.zodiac = Zodiac::kTropical;

  // Daylight saving and the western and southern hemispheres as stored.
  form.daylightSaving = true;
  form.east = false;
  form.south = true;
  form.zonePosition = 21;  // "Central Standard Time,CST,-6.0"
  ASSERT_FALSE(RunFindCommand(form, session, FixedClock({2024, 6, 1}), panel).has_value());
  const ReadingBirth birth = ReadingBirthOf(session.chart, form.zonePosition, {});
  EXPECT_FALSE(birth.east);
  EXPECT_TRUE(birth.south);
  EXPECT_EQ(ZoneOffsetText(birth.zone), "Central Standard Time,CST,-6.0, daylight saving time (UTC-05:00)");
  EXPECT_TRUE(ReadingBirthOf(session.chart, -1, {}).zone.zoneName.empty());
}

// London on its own clock in July 1990 kept BST (UTC+01:00); with the birth
// time unknown the reading is for noon and says so, and the window's other
// sign can be asked for by code.
TEST(ShownReadingDocument, NamesTheBirthplaceClockAndAnUnknownTime) {
  BirthForm form;
  form.name = "Anna";
  form.monthIndex = 6;  // July
  form.day = "14";
  form.year = "1990";
  form.zonePosition = kBirthplaceClockPosition;
  form.zoneId = "Europe/London";
  form.timeUnknown = true;
  form.lonDeg = "0";
  form.lonMin = "7";
  form.east = false;
  form.latDeg = "51";
  form.latMin = "30";
  FindSession session;
  IgnoringPanel panel;
  ASSERT_FALSE(RunFindCommand(form, session, FixedClock({2024, 6, 1}), panel).has_value());
  const auto document =
      ShownReadingDocument(session, form.zonePosition, {"London", "England", "United Kingdom"});
  ASSERT_TRUE(document.has_value());
  EXPECT_EQ(document->birth[0].value, "14 July 1990, time unknown (read for 12:00 clock time)");
  EXPECT_EQ(document->birth[2].value, "Europe/London, UTC+01:00, BST, summer time");

  const auto other = ShownReadingDocument(session, form.zonePosition, {}, "AR");
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->attributes[0].value, "ARIES");
}

// The day's other sign, with the birth time unknown: the Born line and the
// Moon's day give the hours for which it holds, not noon; what was read for
// noon's Moon (mansion, period, the other zodiac's sign) is left out.
TEST(ShownReadingDocument, TheOtherSignOfAnUnknownTimeSaysItsHours) {
  BirthForm form;
  form.name = "Ada";
  form.monthIndex = 0;  // 2 January 2000 at Greenwich: Sagittarius from 21:33
  form.day = "2";
  form.year = "2000";
  form.zonePosition = 29;
  form.timeUnknown = true;
  form.zodiac = Zodiac::kSidereal;
  for (std::string* box : {&form.lonDeg, &form.lonMin, &form.latDeg, &form.latMin}) *box = "0";
  FindSession session;
  IgnoringPanel panel;
  ASSERT_FALSE(RunFindCommand(form, session, FixedClock({2024, 6, 1}), panel).has_value());
  ASSERT_FALSE(session.strOtherSignCode.empty());
  const auto field = [](const ReadingDocument& document, std::string_view heading) {
    for (const ReadingField& row : document.birth) {
      if (row.heading == heading) return row.value;
    }
    return std::string("(none)");
  };

  const auto noon = ShownReadingDocument(session, 29, {}, {}, {});
  ASSERT_TRUE(noon.has_value());
  const std::string noonSign(SignName(session.strSignCode));
  const std::string otherSign(SignName(session.strOtherSignCode));
  EXPECT_EQ(field(*noon, "Born"),
            "2 January 2000, time unknown (read for 12:00 clock time; this sign for births " +
                HoursOfSign(session.moonDay, session.strSignCode) + ")");
  EXPECT_NE(field(*noon, "Lunar mansion"), "(none)");
  EXPECT_NE(field(*noon, "Moon's day").find("Shown here: " + noonSign + ","), std::string::npos);

  const auto other = ShownReadingDocument(session, 29, {}, session.strOtherSignCode, {});
  ASSERT_TRUE(other.has_value());
  const std::string hours = HoursOfSign(session.moonDay, session.strOtherSignCode);
  EXPECT_EQ(field(*other, "Born"), "2 January 2000, time unknown (this sign for births " + hours + ")");
  EXPECT_EQ(field(*other, "Moon's day").find("noon"), std::string::npos);
  EXPECT_NE(field(*other, "Moon's day").find("Shown here: " + otherSign + ", the sign for births " + hours),
            std::string::npos);
  for (const std::string_view noonOnly : {"Lunar mansion", "Period at birth", "Other zodiac"}) {
    EXPECT_EQ(field(*other, noonOnly), "(none)") << noonOnly;
  }
}

// The clock's note for a skipped or repeated time travels with the reading.
TEST(ShownReadingDocument, KeepsTheClockNote) {
  BirthForm form;
  form.name = "Ada";
  form.monthIndex = 0;
  form.day = "2";
  form.year = "2000";
  form.zonePosition = 29;
  for (std::string* box : {&form.lonDeg, &form.lonMin, &form.latDeg, &form.latMin}) *box = "0";
  FindSession session;
  IgnoringPanel panel;
  ASSERT_FALSE(RunFindCommand(form, session, FixedClock({2024, 6, 1}), panel).has_value());
  const std::string note = "02:30 never happened that day in Berlin; read as 02:30 CEST (UTC+02:00).";
  const auto document = ShownReadingDocument(session, 29, {}, {}, note);
  ASSERT_TRUE(document.has_value());
  ASSERT_GE(document->birth.size(), 4u);
  EXPECT_EQ(document->birth[3].heading, "Clock");
  EXPECT_EQ(document->birth[3].value, note);
  EXPECT_NE(ReadingText(*document).find("Clock           " + note + "\n"), std::string::npos);
  const auto without = ShownReadingDocument(session, 29, {}, {}, {});
  EXPECT_EQ(ReadingText(*without).find("Clock "), std::string::npos);
}

}  // namespace
}  // namespace orvane
