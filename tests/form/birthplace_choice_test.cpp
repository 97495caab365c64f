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
  // State or Country alone keeps the City and the rest.
  BirthplaceInUse third = ChosenTokyo(shown);
  shown.names.country = "Jap";
  EXPECT_EQ(third.Follow(shown), PlaceEdit::Names);
  EXPECT_EQ(PlaceQuery(shown.names), "Tokyo, Tokyo, Jap");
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
