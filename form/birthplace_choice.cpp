/*
 * Tracks whether the birthplace the form shows is still an atlas choice, and derives from that
 * state the clock, messages and gate a Find uses. BoxesForPlace fills the boxes for a choice, and
 * Choose records them as the baseline. Follow is called with the boxes as shown: it moves the
 * state from Chosen to Typed on a coordinate edit, or to Renamed on a name edit. While the place
 * is Renamed, LookedUp records how the look-up went, and GateBeforeFind, RenamedPlaceLine and
 * KeepCoordinatesQuestion read that state; KeepCoordinates ends it by treating the coordinates as
 * typed.
 */
#include "form/birthplace_choice.h"

#include "form/birth_form.h"

namespace orvane {
namespace {

std::string Number(int value) { return std::to_string(value); }

// "35° 41' N"
std::string AngleText(const std::string& degrees, const std::string& minutes, char hemisphere) {
  return Number(LeadingNumber(degrees)) + "\xC2\xB0 " + Number(LeadingNumber(minutes)) + "' " + hemisphere;
}

// ZoneId and PlaceName return this by reference when no choice is in force, so it must outlive
// every caller; a namespace-scope object does.
const std::string kNoName;

bool SameNames(const BirthPlace& a, const BirthPlace& b) {
  return a.city == b.city && a.state == b.state && a.country == b.country;
}

bool SameCoordinates(const PlaceBoxes& a, const PlaceBoxes& b) {
  return a.lonDeg == b.lonDeg && a.lonMin == b.lonMin && a.latDeg == b.latDeg && a.latMin == b.latMin &&
         a.east == b.east && a.south == b.south;
}

}  // namespace

PlaceBoxes BoxesForPlace(const AtlasPlace& place) {
  // Each coordinate is rounded to whole minutes first, and the hemisphere option comes from the
  // rounded value's sign.
  const DegreesMinutes longitude = RoundToMinutes(place.longitude);
  const DegreesMinutes latitude = RoundToMinutes(place.latitude);
  PlaceBoxes boxes;
  boxes.names = {place.name, place.region, place.country};
  boxes.lonDeg = Number(longitude.degrees);
  boxes.lonMin = Number(longitude.minutes);
  boxes.latDeg = Number(latitude.degrees);
  boxes.latMin = Number(latitude.minutes);
  boxes.east = !longitude.negative;
  boxes.south = latitude.negative;
  return boxes;
}

// Stores the shown boxes as the baseline Follow compares against. chosenOnce_ then lets
// NamesLeftOver and StateEdited apply for good.
void BirthplaceInUse::Choose(const PlaceBoxes& shown, std::string zoneId, std::string placeName) {
  source_ = PlaceSource::Chosen;
  lookup_ = RenamedLookup::Pending;
  chosenOnce_ = true;
  chosen_ = shown;
  lastNames_ = shown.names;
  zoneId_ = std::move(zoneId);
  placeName_ = std::move(placeName);
}

PlaceEdit BirthplaceInUse::Follow(PlaceBoxes& shown) {
  if (source_ == PlaceSource::Typed) return PlaceEdit::None;
  // Coordinates are checked before names, so an edit that changes both ends the choice as typed. A
  // Typed place never leaves that state here.
  if (!SameCoordinates(shown, chosen_)) {
    source_ = PlaceSource::Typed;
    return PlaceEdit::Coordinates;
  }
  // Compared with the names last followed, not the chosen ones, so the same renamed names seen
  // again report None.
  if (SameNames(shown.names, lastNames_)) return PlaceEdit::None;
  // The clearing happens only on the first rename away from Chosen; a later rename keeps whatever
  // the user left in State and Country.
  if (source_ == PlaceSource::Chosen) {
    // State and Country described the place that the names no longer name;
    // a look-up with them would find the old place again.
    if (shown.names.state == chosen_.names.state) shown.names.state.clear();
    if (shown.names.country == chosen_.names.country) shown.names.country.clear();
  }
  source_ = PlaceSource::Renamed;
  lookup_ = RenamedLookup::Pending;
  lastNames_ = shown.names;
  return PlaceEdit::Names;
}

void BirthplaceInUse::LookedUp(AtlasLookup::Outcome outcome) {
  // Ignored unless the place is Renamed, so an outcome that arrives after a new choice or a
  // coordinate edit changes nothing.
  if (source_ != PlaceSource::Renamed) return;
  switch (outcome) {
    case AtlasLookup::Outcome::Fill:  // the match is chosen through Choose
      break;
    case AtlasLookup::Outcome::Choose:
      lookup_ = RenamedLookup::Several;
      break;
    case AtlasLookup::Outcome::NotFound:
      lookup_ = RenamedLookup::NotFound;
      break;
  }
}

void BirthplaceInUse::KeepCoordinates() {
  if (source_ == PlaceSource::Renamed) source_ = PlaceSource::Typed;
}

bool BirthplaceInUse::NamesLeftOver(const BirthPlace& names) const {
  // True only for a place typed after a choice whose three names are all still unchanged.
  return source_ == PlaceSource::Typed && chosenOnce_ && SameNames(names, chosen_.names);
}

bool BirthplaceInUse::StateEdited(const BirthPlace& names) const {
  // An empty State never counts as edited, nor does one equal to the chosen State.
  return chosenOnce_ && source_ != PlaceSource::Chosen && !PlaceQuery({names.state, {}, {}}).empty() &&
         names.state != chosen_.names.state;
}

const std::string& BirthplaceInUse::ZoneId() const {
  return source_ == PlaceSource::Chosen ? zoneId_ : kNoName;
}

const std::string& BirthplaceInUse::PlaceName() const {
  return source_ == PlaceSource::Chosen ? placeName_ : kNoName;
}

std::optional<PlacePoint> PointOf(const PlaceBoxes& shown) {
  if (shown.lonDeg.empty() || shown.latDeg.empty()) return std::nullopt;
  // Each degree box is given its minutes as a fraction: 28 and 36 with south set give -(28 +
  // 36/60) = -28.6.
  const double latitude = LeadingNumber(shown.latDeg) + LeadingNumber(shown.latMin) / 60.0;
  const double longitude = LeadingNumber(shown.lonDeg) + LeadingNumber(shown.lonMin) / 60.0;
  return PlacePoint{shown.south ? -latitude : latitude, shown.east ? longitude : -longitude};
}

std::optional<NearZone> ClockOfPlaceInUse(const BirthplaceInUse& place, const PlaceBoxes& shown,
                                          const NearestZoneFinder& nearest) {
  // A chosen place with an empty zone id falls back to the nearest atlas place, as a typed one
  // does.
  if (place.Source() == PlaceSource::Chosen && !place.ZoneId().empty()) {
    return NearZone{place.ZoneId(), place.PlaceName()};
  }
  const auto point = PointOf(shown);
  if (!nearest || !point) return std::nullopt;
  return nearest(point->latitude, point->longitudeEast);
}

std::string RenamedPlaceLine(const BirthplaceInUse& place, const BirthPlace& names) {
  if (place.Source() != PlaceSource::Renamed) return {};
  // Empty names take precedence over the look-up state.
  if (PlaceQuery(names).empty())
    return "No place named; the coordinates are still " + place.FormerPlaceName() + "'s";
  switch (place.Lookup()) {
    case RenamedLookup::Pending:
      return "The place has changed: Find looks it up first";
    case RenamedLookup::Several:
      return "Several places match: pick one from the list";
    case RenamedLookup::NotFound:
      return "Not in the atlas; the coordinates are still " + place.FormerPlaceName() + "'s";
  }
  return {};
}

AtlasLookup LookUpPlaceNames(Atlas& atlas, const BirthplaceInUse& place, const BirthPlace& names) {
  return LookUpBirthPlace(atlas, names,
                          place.StateEdited(names) ? StateFallback::Keep : StateFallback::MayDrop);
}

BirthPlace PlaceForReading(const BirthplaceInUse& place, const BirthPlace& names,
                           std::string_view clockPlace) {
  // Names left over from a choice are replaced, so a reading never names a place whose coordinates
  // were edited away.
  if (!place.NamesLeftOver(names)) return names;
  if (clockPlace.empty()) return {};
  return {"near " + std::string(clockPlace), {}, {}};
}

PlaceGate GateBeforeFind(const BirthplaceInUse& place) {
  if (place.Source() != PlaceSource::Renamed) return PlaceGate::Go;
  switch (place.Lookup()) {
    case RenamedLookup::Pending:
      return PlaceGate::LookUp;
    case RenamedLookup::Several:
      return PlaceGate::Pick;
    case RenamedLookup::NotFound:
      return PlaceGate::AskCoordinates;
  }
  return PlaceGate::Go;
}

std::string PickFromListMessage(const BirthPlace& names) {
  return "Several places match \"" + PlaceQuery(names) +
         "\". Please pick the birthplace from the list under City, then find the Moon sign again.";
}

std::string KeepCoordinatesQuestion(const BirthplaceInUse& place, const PlaceBoxes& shown) {
  const std::string typed = PlaceQuery(shown.names);
  // The angles are built from the boxes' numbers and the hemisphere options, latitude first.
  const std::string coordinates = AngleText(shown.latDeg, shown.latMin, shown.south ? 'S' : 'N') + ", " +
                                  AngleText(shown.lonDeg, shown.lonMin, shown.east ? 'E' : 'W');
  std::string text = typed.empty() ? std::string("City, State and Country are empty")
                                   : "The atlas does not know \"" + typed + "\"";
  text += ", and the coordinates in the form (" + coordinates + ") are still those of " +
          place.FormerPlaceName() + ".\n\nFind the Moon sign for these coordinates?";
  return text;
}

}  // namespace orvane
