// The place in use: a chosen atlas place holds only while the form shows it
// exactly; edits end it and say which clock and what Find does next.

#include "form/birthplace_choice.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

AtlasPlace Tokyo() {
  AtlasPlace place;
  place.name = "Tokyo";
  place.region = "Tokyo";
  place.country = "Japan";
  place.zoneId = "Asia/Tokyo";
  place.latitude = 35.6895;
  place.longitude = 139.69171;
  return place;
}

BirthplaceInUse ChosenTokyo(PlaceBoxes& shown) {
  shown = BoxesForPlace(Tokyo());
  BirthplaceInUse place;
  place.Choose(shown, "Asia/Tokyo", "Tokyo");
  return place;
}

TEST(BoxesForPlace, PutsTheNamesAndTheCoordinatesToTheMinute) {
  const PlaceBoxes boxes = BoxesForPlace(Tokyo());
  EXPECT_EQ(PlaceQuery(boxes.names), "Tokyo, Tokyo, Japan");
  EXPECT_EQ(boxes.lonDeg + " " + boxes.lonMin + " " + boxes.latDeg + " " + boxes.latMin, "139 42 35 41");
  EXPECT_TRUE(boxes.east);
  EXPECT_FALSE(boxes.south);
}

TEST(BirthplaceInUse, HoldsWhileTheFormShowsTheChoice) {
  PlaceBoxes shown;
  BirthplaceInUse place = ChosenTokyo(shown);
  EXPECT_EQ(place.Follow(shown), PlaceEdit::None);
  EXPECT_EQ(place.Source(), PlaceSource::Chosen);
  EXPECT_EQ(GateBeforeFind(place), PlaceGate::Go);
  const auto clock = ClockOfPlaceInUse(place, shown, {});
  ASSERT_TRUE(clock.has_value());
  EXPECT_EQ(clock->zoneId, "Asia/Tokyo");
}

// Every coordinate box and option ends the choice; the clock is then the
// nearest place's to the coordinates shown.
TEST(BirthplaceInUse, ACoordinateEditEndsTheChoice) {
  const std::vector<void (*)(PlaceBoxes&)> edits = {
      [](PlaceBoxes& b) { b.lonDeg = "151"; }, [](PlaceBoxes& b) { b.lonMin = "12"; },
      [](PlaceBoxes& b) { b.latDeg = ""; },    [](PlaceBoxes& b) { b.latMin = "5"; },
      [](PlaceBoxes& b) { b.east = false; },   [](PlaceBoxes& b) { b.south = true; }};
  for (const auto edit : edits) {
    PlaceBoxes shown;
    BirthplaceInUse place = ChosenTokyo(shown);
    edit(shown);
    EXPECT_EQ(place.Follow(shown), PlaceEdit::Coordinates);
    EXPECT_EQ(place.Source(), PlaceSource::Typed);
    EXPECT_EQ(GateBeforeFind(place), PlaceGate::Go);
    EXPECT_EQ(RenamedPlaceLine(place, shown.names), "");
    // Put back as it was, it stays ended.
    PlaceBoxes again = BoxesForPlace(Tokyo());
    EXPECT_EQ(place.Follow(again), PlaceEdit::None);
    EXPECT_EQ(place.Source(), PlaceSource::Typed);
  }
  PlaceBoxes shown;
  BirthplaceInUse place = ChosenTokyo(shown);
  shown.lonDeg = "151";
  shown.lonMin = "12";
  shown.latDeg = "33";
  shown.latMin = "52";
  shown.south = true;
  place.Follow(shown);
  std::pair<double, double> asked;
  const auto clock = ClockOfPlaceInUse(place, shown, [&asked](double latitude, double longitude) {
    asked = {latitude, longitude};
    return std::optional<NearZone>(NearZone{"Australia/Sydney", "Sydney"});
  });
  ASSERT_TRUE(clock.has_value());
  EXPECT_EQ(clock->zoneId, "Australia/Sydney");
  EXPECT_NEAR(asked.first, -(33 + 52 / 60.0), 1e-9);
  EXPECT_NEAR(asked.second, 151.2, 1e-9);
}

TEST(BirthplaceInUse, ANewCityDropsTheStateAndCountryLeftOver) {
  PlaceBoxes shown;
  BirthplaceInUse place = ChosenTokyo(shown);
  shown.names.city = "Chicago";
  EXPECT_EQ(place.Follow(shown), PlaceEdit::Names);
  EXPECT_EQ(PlaceQuery(shown.names), "Chicago");
  EXPECT_EQ(place.Source(), PlaceSource::Renamed);
  EXPECT_EQ(GateBeforeFind(place), PlaceGate::LookUp);
  EXPECT_EQ(RenamedPlaceLine(place, shown.names), "The place has changed: Find looks it up first");

  // A State or Country the user changed too is kept.
  BirthplaceInUse other = ChosenTokyo(shown);
  shown.names = {"Osaka", "Osaka", "Japan"};
  other.Follow(shown);
  EXPECT_EQ(PlaceQuery(shown.names), "Osaka, Osaka");
}

// A State or Country edit keeps the City and empties the other of the two
// where it still holds the choice's: a look-up with it would find the
// chosen place again.
TEST(BirthplaceInUse, AStateOrCountryEditDropsTheOtherLeftOver) {
  struct Row {
    BirthPlace typed;
    std::string_view query;
  };
  const Row kRows[] = {
      {{"Tokyo", "Massachusetts", "Japan"}, "Tokyo, Massachusetts"},
      {{"Tokyo", "Tokyo", "United States"}, "Tokyo, United States"},
      {{"Tokyo", "Kanto", "Nippon"}, "Tokyo, Kanto, Nippon"},  // both the user's
      {{"Tokyo", "", "Japan"}, "Tokyo"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.query));
    PlaceBoxes shown;
    BirthplaceInUse place = ChosenTokyo(shown);
    shown.names = row.typed;
    EXPECT_EQ(place.Follow(shown), PlaceEdit::Names);
    EXPECT_EQ(PlaceQuery(shown.names), row.query);
    EXPECT_EQ(place.Source(), PlaceSource::Renamed);
    EXPECT_EQ(GateBeforeFind(place), PlaceGate::LookUp);
  }
}

// The State the user typed over a choice's is never let go by the look-up;
// untouched by a choice it may be.
TEST(BirthplaceInUse, TheLookUpKeepsTheStateTheUserTyped) {
  Atlas atlas(ORVANE_TEST_ATLAS);
  PlaceBoxes shown;
  BirthplaceInUse place = ChosenTokyo(shown);
  shown.names.state = "Xqzzy";
  place.Follow(shown);
  EXPECT_TRUE(place.StateEdited(shown.names));
  EXPECT_EQ(LookUpPlaceNames(atlas, place, shown.names).outcome, AtlasLookup::Outcome::NotFound);
  // Without a choice an unknown State is let go, as before.
  EXPECT_EQ(LookUpPlaceNames(atlas, BirthplaceInUse(), {"Tokyo", "Xqzzy", ""}).outcome,
            AtlasLookup::Outcome::Fill);
}

// Coordinates edited after a choice: its names no longer name the place,
// and a reading names the place whose clock the birth follows instead.
TEST(BirthplaceInUse, TheReadingNamesThePlaceInUse) {
  PlaceBoxes shown;
  BirthplaceInUse place = ChosenTokyo(shown);
  const BirthPlace tokyo = shown.names;
  EXPECT_EQ(PlaceQuery(PlaceForReading(place, tokyo, "Tokyo")), "Tokyo, Tokyo, Japan");

  shown.lonDeg = "3";
  shown.east = false;
  shown.latDeg = "40";
  place.Follow(shown);
  EXPECT_EQ(PlaceQuery(PlaceForReading(place, tokyo, "Madrid")), "near Madrid");
  EXPECT_EQ(PlaceQuery(PlaceForReading(place, tokyo, "")), "");  // the coordinates alone
  // Names the user typed stand as typed.
  EXPECT_EQ(PlaceQuery(PlaceForReading(place, {"Madrid", "", "Spain"}, "Madrid")), "Madrid, Spain");
  EXPECT_EQ(PlaceQuery(PlaceForReading(BirthplaceInUse(), {"Ada's town", "", ""}, "Madrid")), "Ada's town");

  // Renamed and its coordinates kept: the names are the user's.
  BirthplaceInUse renamed = ChosenTokyo(shown);
  shown.names.city = "Xqzzyville";
  renamed.Follow(shown);
  renamed.LookedUp(AtlasLookup::Outcome::NotFound);
  renamed.KeepCoordinates();
  EXPECT_EQ(PlaceQuery(PlaceForReading(renamed, shown.names, "Tokyo")), "Xqzzyville");
}

TEST(BirthplaceInUse, ARenamedPlaceWaitsForItsLookup) {
  PlaceBoxes shown;
  BirthplaceInUse place = ChosenTokyo(shown);
  shown.names.city = "Springfield";
  place.Follow(shown);
  place.LookedUp(AtlasLookup::Outcome::Choose);
  EXPECT_EQ(GateBeforeFind(place), PlaceGate::Pick);
  EXPECT_EQ(RenamedPlaceLine(place, shown.names), "Several places match: pick one from the list");

  shown.names.city = "Xqzzyville";
  EXPECT_EQ(place.Follow(shown), PlaceEdit::Names);
  EXPECT_EQ(GateBeforeFind(place), PlaceGate::LookUp);
  place.LookedUp(AtlasLookup::Outcome::NotFound);
  EXPECT_EQ(GateBeforeFind(place), PlaceGate::AskCoordinates);
  EXPECT_EQ(RenamedPlaceLine(place, shown.names), "Not in the atlas; the coordinates are still Tokyo's");
  EXPECT_EQ(KeepCoordinatesQuestion(place, shown),
            "The atlas does not know \"Xqzzyville\", and the coordinates in the form (35\xC2\xB0 41' N, "
            "139\xC2\xB0 42' E) are still those of Tokyo.\n\nFind the Moon sign for these coordinates?");
  // While renamed the chosen zone is not used: the coordinates' own clock is.
  EXPECT_FALSE(ClockOfPlaceInUse(place, shown, {}).has_value());
  place.KeepCoordinates();
  EXPECT_EQ(place.Source(), PlaceSource::Typed);
  EXPECT_EQ(GateBeforeFind(place), PlaceGate::Go);

  // A place chosen again holds again.
  place.Choose(BoxesForPlace(Tokyo()), "Asia/Tokyo", "Tokyo");
  EXPECT_EQ(GateBeforeFind(place), PlaceGate::Go);
}

TEST(BirthplaceInUse, EmptyNamesSayNoPlace) {
  PlaceBoxes shown;
  BirthplaceInUse place = ChosenTokyo(shown);
  shown.names = {};
  place.Follow(shown);
  EXPECT_EQ(RenamedPlaceLine(place, shown.names), "No place named; the coordinates are still Tokyo's");
  EXPECT_TRUE(KeepCoordinatesQuestion(place, shown).starts_with("City, State and Country are empty, and"));
}

}  // namespace
}  // namespace orvane
