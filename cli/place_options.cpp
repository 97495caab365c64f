/*
 * Turns a typed place name into an atlas match and feeds its coordinates and zone to the chart
 * arguments, then names places for the reports as labels, text lines or JSON objects. ResolvePlace
 * comes first; its place then goes to ApplyPlace, PlaceZoneId, PlaceLabel or WritePlace.
 */
#include "cli/place_options.h"

#include "form/coordinate_paste.h"
#include "form/place_lookup.h"

namespace orvane::cli {
namespace {

// Rounds to whole minutes, then writes degrees, separator, two-digit minutes, minute sign and the
// hemisphere letter, with a space before the letter only when a degree sign is given.
std::string Coordinate(double degrees, char positive, char negative, const char* separator,
                       const char* degreeSign, const char* minuteSign) {
  const DegreesMinutes dm = RoundToMinutes(degrees);
  return std::to_string(dm.degrees) + degreeSign + separator + (dm.minutes < 10 ? "0" : "") +
         std::to_string(dm.minutes) + minuteSign + (*degreeSign != '\0' ? " " : "") +
         (dm.negative ? negative : positive);
}

}  // namespace

void WritePlace(const AtlasPlace& place, JsonWriter& json, PlaceFields fields) {
  json.BeginObject();
  json.Key("name").String(place.name);
  json.Key("region").String(place.region);
  json.Key("country").String(place.country);
  json.Key("countryCode").String(place.countryCode);
  json.Key("latitude").Number(place.latitude);
  json.Key("longitude").Number(place.longitude);
  json.Key("zoneId").String(place.zoneId);
  json.Key("population").Integer(place.population);
  if (fields == PlaceFields::kWithMatchedName && !place.matchedName.empty()) {
    json.Key("matchedName").String(place.matchedName);
  }
  json.EndObject();
}

PlaceChoice ResolvePlace(Atlas& atlas, std::string_view text) {
  // Empty text, or text of only spaces, tabs and commas, is refused before the atlas is touched.
  if (text.find_first_not_of(" \t,") == std::string_view::npos) {
    return {std::nullopt, "--place " + Quoted(text) + ": expected a place name, e.g. \"Madrid, Spain\""};
  }
  if (!atlas.Available()) return {std::nullopt, "--place: " + std::string(atlas.Problem())};
  // Only the best match is asked for.
  auto found = atlas.Search(text, 1);
  if (found.empty()) {
    // An empty result is told apart from an atlas that became unavailable during the search, so
    // the atlas's own problem is reported rather than "no place".
    if (!atlas.Available()) return {std::nullopt, "--place: " + std::string(atlas.Problem())};
    return {std::nullopt,
            "--place " + Quoted(text) + ": no place of that name in the atlas (see --find-place)"};
  }
  return {std::move(found.front()), {}};
}

void ApplyPlace(const AtlasPlace& place, ChartArguments& args) {
  // Only the coordinates the command line leaves empty are taken from the place.
  if (args.lon.empty()) args.placeLon = RoundToMinutes(place.longitude);
  if (args.lat.empty()) args.placeLat = RoundToMinutes(place.latitude);
}

std::string PlaceZoneId(const AtlasPlace& place) { return place.zoneId; }

namespace {

std::string Label(const AtlasPlace& place, std::string name) {
  std::string label = std::move(name);
  // Region and country are added only when present and not the place's own name, so a place whose
  // country has its name is not named twice.
  for (const std::string* part : {&place.region, &place.country}) {
    if (!part->empty() && *part != place.name) label += ", " + *part;
  }
  label += " (" + Coordinate(place.latitude, 'N', 'S', " ", "\xC2\xB0", "'") + ", " +
           Coordinate(place.longitude, 'E', 'W', " ", "\xC2\xB0", "'") + ")";
  return label;
}

}  // namespace

std::string PlaceLabel(const AtlasPlace& place) { return Label(place, place.name); }

// JSON gives an array indented by two spaces, with matchedName where present; text gives one line
// per place: label under the name as found, population, zone id, separated by two spaces.
std::string PlaceList(const std::vector<AtlasPlace>& places, bool json) {
  if (json) {
    JsonWriter list(2, JsonWriter::Top::kArray);
    for (const AtlasPlace& place : places) WritePlace(place, list, PlaceFields::kWithMatchedName);
    // Finish closes the array; the newline ends the output.
    return std::move(list).Finish() + "\n";
  }
  std::string out;
  for (const AtlasPlace& place : places) {
    out += Label(place, PlaceNameAsFound(place)) + "  population " + std::to_string(place.population) + "  " +
           place.zoneId + "\n";
  }
  return out;
}

}  // namespace orvane::cli
