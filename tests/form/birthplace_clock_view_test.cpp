// The birthplace's clock as the window shows it: the offset line, the
// daylight-saving box handed between the user and the clock, the question
// and the note for a skipped or repeated clock time, and the reason of a
// refused zone file.

#include "form/birthplace_clock_view.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "form/time_zones.h"
#include "tests/support/zone_folder.h"

namespace orvane {
namespace {

// A London birth; `zonePosition` the birthplace's clock unless a list
// entry is given.
BirthForm LondonForm(const char* year, int monthIndex, const char* day, const char* hour, const char* minute,
                     int zonePosition = kBirthplaceClockPosition) {
  BirthForm form;
  form.name = "Ada";
  form.year = year;
  form.monthIndex = monthIndex;
  form.day = day;
  form.hour = hour;
  form.minute = minute;
  form.zonePosition = zonePosition;
  form.lonDeg = "0";
  form.lonMin = "7";
  form.latDeg = "51";
  form.latMin = "30";
  form.east = false;
  return form;
}

PlaceBoxes LondonBoxes() {
  PlaceBoxes boxes;
  boxes.names = {"London", "England", "United Kingdom"};
  boxes.lonDeg = "0";
  boxes.lonMin = "7";
  boxes.latDeg = "51";
  boxes.latMin = "30";
  boxes.east = false;
  return boxes;
}

BirthplaceClockView ChosenLondon() {
  BirthplaceClockView view;
  view.Place().Choose(LondonBoxes(), "Europe/London", "London");
  return view;
}

TEST(BirthplaceClockView, OffsetLineNamesThePlaceAndTheOffsetInForce) {
  BirthplaceClockView view = ChosenLondon();
  // British Summer Time in July, Greenwich Mean Time in January.
  BirthplaceClockShown shown = view.Update(LondonForm("2021", 6, "1", "12", "0"), LondonBoxes());
  EXPECT_EQ(shown.offsetLine.shortened, "London");
  EXPECT_EQ(shown.offsetLine.kept, ": UTC+01:00, BST, summer time");
  EXPECT_EQ(shown.offsetLine.toolTip, "London: UTC+01:00, BST, summer time");
  ASSERT_TRUE(shown.box.has_value());
  EXPECT_FALSE(shown.box->enabled);
  EXPECT_TRUE(shown.box->checked);

  shown = view.Update(LondonForm("2021", 0, "15", "12", "0"), LondonBoxes());
  EXPECT_EQ(shown.offsetLine.toolTip, "London: UTC+00:00, GMT");
  EXPECT_FALSE(shown.box->checked);
  EXPECT_EQ(view.ZoneId(), "Europe/London");
  EXPECT_EQ(view.PlaceName(), "London");
}

TEST(BirthplaceClockView, WithoutAClockTheLineAsksForThePlace) {
  BirthplaceClockView view;  // no choice and no atlas
  const BirthplaceClockShown shown = view.Update(LondonForm("2021", 6, "1", "12", "0"), LondonBoxes());
  EXPECT_EQ(shown.offsetLine.shortened, "");
  EXPECT_EQ(shown.offsetLine.kept, "Pick the birthplace in the atlas to use its clock");
  EXPECT_EQ(shown.offsetLine.toolTip, "");
  EXPECT_FALSE(shown.box->enabled);
  EXPECT_FALSE(shown.box->checked);
  EXPECT_EQ(view.ZoneId(), "");

  // Typed coordinates take the nearest atlas place's clock.
  view.SetNearestZoneFinder([](double, double) { return NearZone{"Asia/Kolkata", "New Delhi"}; });
  EXPECT_EQ(view.Update(LondonForm("2021", 6, "1", "12", "0"), LondonBoxes()).offsetLine.toolTip,
            "New Delhi: UTC+05:30, IST");
}

TEST(BirthplaceClockView, RenamedPlaceLineStandsInForTheClock) {
  BirthplaceClockView view = ChosenLondon();
  PlaceBoxes renamed = LondonBoxes();
  renamed.names.city = "Paris";
  view.Place().Follow(renamed);
  const BirthplaceClockShown shown = view.Update(LondonForm("2021", 6, "1", "12", "0"), renamed);
  EXPECT_FALSE(shown.offsetLine.shortened.empty());
  EXPECT_EQ(shown.offsetLine.shortened, RenamedPlaceLine(view.Place(), renamed.names));
  EXPECT_EQ(shown.offsetLine.kept, "");
  EXPECT_FALSE(shown.box->enabled);
  EXPECT_FALSE(shown.box->checked);
}

// The user's own tick is kept while the clock decides the box, and given
// back when a list entry is chosen again; ticks the clock makes are not the
// user's.
TEST(BirthplaceClockView, DaylightSavingBoxReturnsToTheUser) {
  BirthplaceClockView view = ChosenLondon();
  const BirthForm onList = LondonForm("2021", 6, "1", "12", "0", kDefaultTimeZone);
  EXPECT_FALSE(view.Update(onList, LondonBoxes()).box.has_value());  // the user's box, untouched
  view.DaylightSavingToggled(true);

  EXPECT_TRUE(view.Update(LondonForm("2021", 6, "1", "12", "0"), LondonBoxes()).box->checked);
  view.DaylightSavingToggled(false);  // the clock's own tick while it is shown
  view.DaylightSavingToggled(true);

  const auto back = view.Update(onList, LondonBoxes()).box;
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(back->enabled);
  EXPECT_TRUE(back->checked);
  EXPECT_FALSE(view.Update(onList, LondonBoxes()).box.has_value());  // given back once

  view.DaylightSavingToggled(false);
  view.Update(LondonForm("2021", 0, "15", "12", "0"), LondonBoxes());
  EXPECT_FALSE(view.Update(onList, LondonBoxes()).box->checked);
}

TEST(BirthplaceClockView, CompletesOnlyABirthplaceClockForm) {
  BirthplaceClockView view = ChosenLondon();
  view.Update(LondonForm("2021", 6, "1", "12", "0"), LondonBoxes());
  view.KeepFold(Fold::Later);

  BirthForm form = LondonForm("2021", 6, "1", "12", "0");
  form.daylightSaving = true;
  view.Complete(form);
  EXPECT_EQ(form.zoneId, "Europe/London");
  EXPECT_EQ(form.fold, Fold::Later);
  EXPECT_FALSE(form.daylightSaving);

  BirthForm listed = LondonForm("2021", 6, "1", "12", "0", kDefaultTimeZone);
  listed.daylightSaving = true;
  view.Complete(listed);
  EXPECT_EQ(listed.zoneId, "");
  EXPECT_EQ(listed.fold, Fold::Earlier);
  EXPECT_TRUE(listed.daylightSaving);
}

BirthData CompletedLondon(BirthplaceClockView& view, const char* year, int monthIndex, const char* day,
                          const char* hour, const char* minute) {
  BirthForm form = LondonForm(year, monthIndex, day, hour, minute);
  view.Update(form, LondonBoxes());
  view.Complete(form);
  return ReadBirth(form);
}

// 27 March 1994, 01:30 never happened in London: on GMT it is 01:30 UT
// (the Moon in Libra), on BST 00:30 UT (still in Virgo).
TEST(BirthplaceClockView, DifferentSignsAskAndTheAnswerTurnsTheFold) {
  BirthplaceClockView view = ChosenLondon();
  const FixedClock clock({2026, 12, 13});
  BirthData form = CompletedLondon(view, "1994", 2, "27", "1", "30");
  const auto ambiguity = view.Ambiguity(form);
  ASSERT_TRUE(ambiguity.has_value());
  EXPECT_EQ(ambiguity->question,
            "On 27 March 1994 the clocks in London went forward from 01:00 to 02:00, so 01:30 never "
            "happened.\n\nThe two readings of the clock give different Moon signs:\n"
            "01:30 GMT (UTC+00:00), on the offset before the change (the later moment): Libra\n"
            "01:30 BST (UTC+01:00), on the offset after the change (the earlier moment): Virgo\n\n"
            "Which one was the birth time read on?");
  EXPECT_EQ(ambiguity->usedReading, "01:30 GMT (UTC+00:00)");
  EXPECT_EQ(ambiguity->otherReading, "01:30 BST (UTC+01:00)");
  EXPECT_EQ(ambiguity->sameSignOutcome, "");

  BirthData kept = form;
  EXPECT_EQ(BirthplaceClockView::Answer(*ambiguity, kUsedReadingAnswer, kept),
            "read as 01:30 GMT (UTC+00:00)");
  EXPECT_EQ(kept.fold, Fold::Earlier);
  const std::string outcome = BirthplaceClockView::Answer(*ambiguity, 1, form);
  EXPECT_EQ(outcome, "read as 01:30 BST (UTC+01:00)");
  EXPECT_EQ(form.fold, Fold::Later);
  const ClockNoteTexts note = view.Note(*ambiguity, form, outcome);
  EXPECT_EQ(note.withPlace, "01:30 never happened that day in London; read as 01:30 BST (UTC+01:00).");
  EXPECT_EQ(note.withoutPlace, "01:30 never happened that day; read as 01:30 BST (UTC+01:00).");
}

TEST(BirthplaceClockView, SameSignOrUniqueTimeAsksNothing) {
  BirthplaceClockView view = ChosenLondon();
  const FixedClock clock({2026, 12, 13});
  // 31 October 2021, 01:30 happened twice in London; the Moon was in Virgo
  // through both passes.
  const BirthData twice = CompletedLondon(view, "2021", 9, "31", "1", "30");
  const auto ambiguity = view.Ambiguity(twice);
  ASSERT_TRUE(ambiguity.has_value());
  EXPECT_EQ(ambiguity->question, "");
  EXPECT_EQ(ambiguity->sameSignOutcome, "the Moon was in Virgo either way");
  EXPECT_EQ(view.Note(*ambiguity, twice, ambiguity->sameSignOutcome).withPlace,
            "01:30 happened twice that day in London; the Moon was in Virgo either way.");

  BirthData unknownTime = twice;
  unknownTime.timeUnknown = true;  // read at noon, which no clock repeats
  EXPECT_FALSE(view.Ambiguity(unknownTime).has_value());
  EXPECT_FALSE(view.Ambiguity(CompletedLondon(view, "2021", 6, "1", "12", "0")).has_value());
}

// A zone directory of its own ($TZDIR) holding one damaged zone file.
class RefusedZoneFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(directory_ / "Test");
    std::ofstream(directory_ / "Test" / "Damaged") << "not a zone file";
  }

  testing::ZoneFolder zones_{"orvane-clock-view"};
  const std::filesystem::path& directory_ = zones_.path();
};

TEST_F(RefusedZoneFile, LineAndMessageGiveTheReadersReason) {
  BirthplaceClockView view;
  view.Place().Choose(LondonBoxes(), "Test/Damaged", "Atlantis");
  const BirthplaceClockShown shown = view.Update(LondonForm("2021", 6, "1", "12", "0"), LondonBoxes());
  const std::string file = (directory_ / "Test" / "Damaged").string();
  EXPECT_EQ(shown.offsetLine.shortened, "Atlantis");
  EXPECT_EQ(shown.offsetLine.kept, ": zone file refused: it is not a TZif file");
  EXPECT_EQ(shown.offsetLine.toolTip,
            "Atlantis: the zone file " + file + " is refused: it is not a TZif file");
  EXPECT_FALSE(shown.box->checked);

  BirthForm form = LondonForm("2021", 6, "1", "12", "0");
  view.Complete(form);
  const FormMessage notKnown{kMsgBirthplaceClock, MessageIcon::Information, FormField::None};
  EXPECT_EQ(BirthplaceClockView::ExplainRefusal(notKnown, form),
            "The birthplace's clock cannot be read: the zone file " + file +
                " is refused: it is not a TZif file. Please choose a zone from the list.");
  // A zone the database simply lacks keeps the plain message, and any
  // other message stays as it is.
  form.zoneId = "Test/Missing";
  EXPECT_EQ(BirthplaceClockView::ExplainRefusal(notKnown, form), kMsgBirthplaceClock);
  form.zoneId = "Test/Damaged";
  EXPECT_EQ(BirthplaceClockView::ExplainRefusal({kMsgEnterName, MessageIcon::Error, FormField::Name}, form),
            kMsgEnterName);
}

}  // namespace
}  // namespace orvane
