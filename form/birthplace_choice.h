#pragma once
// The birthplace that a Find uses is always the one the form shows. A place
// chosen in the atlas stays in force only while City, State, Country and the
// coordinate boxes and options hold exactly what the choice put there. An
// edit ends it:
//  - an edit to a coordinate box or option: the coordinates count as typed
//    by hand, and the clock is that of the atlas place nearest to them;
//  - an edit to City, State or Country: the place is to be looked up again
//    from what the three boxes say, and never without the box the user
//    edited; until a new place is chosen the coordinates still shown are
//    the old place's, and a Find asks before using them.

#include <optional>
#include <string>
#include <string_view>

#include "atlas/atlas.h"
#include "form/coordinate_paste.h"
#include "form/location_lookup.h"
#include "form/place_lookup.h"
#include "tz/zone_clock.h"

namespace orvane {

// What the form shows of the birthplace: the three name boxes, the four
// coordinate boxes and the two hemisphere options.
struct PlaceBoxes {
  BirthPlace names;
  std::string lonDeg, lonMin, latDeg, latMin;
  bool east = true;
  bool south = false;
};

// What choosing `place` puts in the boxes: its name, region and country, and
// its coordinates rounded to the minute.
PlaceBoxes BoxesForPlace(const AtlasPlace& place);

// Where the place in use comes from.
enum class PlaceSource {
  Typed,    // no choice in force: the coordinates shown, on the nearest atlas place's clock
  Chosen,   // the chosen place, still shown exactly as chosen
  Renamed,  // City, State or Country edited since a choice; the coordinates are still the choice's
};

// For a renamed place: how far looking it up again has gone.
enum class RenamedLookup {
  Pending,   // not yet looked up
  Several,   // several places match: the user picks one
  NotFound,  // nothing matches: the coordinates stay as they are
};

// Which part of the form an edit touched.
enum class PlaceEdit { None, Names, Coordinates };

class BirthplaceInUse {
 public:
  // A choice: the boxes now hold `shown`, and the birth is on `zoneId`'s
  // clock (empty: the nearest place's), named after `placeName`.
  void Choose(const PlaceBoxes& shown, std::string zoneId, std::string placeName);

  // The boxes as the form shows them now. Ends a choice that they no longer
  // hold and says which edit ended it (None when nothing changed the
  // state). When City, State or Country is changed away from the chosen
  // place, a State and a Country that still hold what the choice put there
  // are left over from it: they are emptied in `shown`, which the form then
  // shows.
  PlaceEdit Follow(PlaceBoxes& shown);

  // The outcome of looking a renamed place up again; a clear match is
  // chosen with Choose instead.
  void LookedUp(AtlasLookup::Outcome outcome);

  // The user has agreed to use the coordinates as they stand.
  void KeepCoordinates();

  PlaceSource Source() const { return source_; }
  RenamedLookup Lookup() const { return lookup_; }
  // The chosen place's zone and name; empty unless Source() is Chosen.
  const std::string& ZoneId() const;
  const std::string& PlaceName() const;
  // The name of the place whose coordinates a renamed form still shows.
  const std::string& FormerPlaceName() const { return placeName_; }

  // True when `names` still hold what the last choice put in the boxes
  // although its coordinates have since been edited: they name a place the
  // form no longer shows.
  bool NamesLeftOver(const BirthPlace& names) const;

  // True when the State box holds what the user typed over a choice's: a
  // look-up must not let it go.
  bool StateEdited(const BirthPlace& names) const;

 private:
  PlaceSource source_ = PlaceSource::Typed;
  RenamedLookup lookup_ = RenamedLookup::Pending;
  bool chosenOnce_ = false;
  PlaceBoxes chosen_;      // what the last choice put in the boxes
  BirthPlace lastNames_;   // the names when last followed, for a renamed place
  std::string zoneId_;     // the last choice's
  std::string placeName_;  // the last choice's
};

// The point of the coordinate boxes, latitude North and longitude East
// positive; nothing while a degree box is empty.
struct PlacePoint {
  double latitude = 0;
  double longitudeEast = 0;
};
std::optional<PlacePoint> PointOf(const PlaceBoxes& shown);

// The clock of the place in use: the chosen place's zone, otherwise that of
// the atlas place nearest to the coordinates shown; nothing when neither is
// known.
std::optional<NearZone> ClockOfPlaceInUse(const BirthplaceInUse& place, const PlaceBoxes& shown,
                                          const NearestZoneFinder& nearest);

// What the offset line says, in place of a clock, while the place is
// renamed (`names` being the boxes' texts); empty otherwise.
// "Several places match: pick one from the list".
std::string RenamedPlaceLine(const BirthplaceInUse& place, const BirthPlace& names);

// The boxes' names looked up in the atlas (LookUpBirthPlace), keeping a State
// that the user typed over a choice's even when nothing matches it.
AtlasLookup LookUpPlaceNames(Atlas& atlas, const BirthplaceInUse& place, const BirthPlace& names);

// The place a reading names: the names shown, unless a choice left them
// behind when its coordinates were edited; then "near" the place whose clock
// the birth follows (`clockPlace`), or no name at all, so that the
// coordinates stand alone.
BirthPlace PlaceForReading(const BirthplaceInUse& place, const BirthPlace& names,
                           std::string_view clockPlace);

// What a Find must do first about the place.
enum class PlaceGate {
  Go,              // the place shown is the one in use
  LookUp,          // look the renamed place up first, as the lookup button does
  Pick,            // several places match: the list must be picked from
  AskCoordinates,  // nothing matched: ask before using the coordinates shown
};
PlaceGate GateBeforeFind(const BirthplaceInUse& place);

// The message when Find stops for a pick from the list.
std::string PickFromListMessage(const BirthPlace& names);

// The question before a Find uses coordinates that belonged to a place the
// names no longer name.
std::string KeepCoordinatesQuestion(const BirthplaceInUse& place, const PlaceBoxes& shown);

}  // namespace orvane
