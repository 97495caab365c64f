#include "cli/place_options.h"

#include <nlohmann/json.hpp>

#include "form/coordinate_paste.h"
#include "form/place_lookup.h"

namespace orvane::cli {
namespace {

std::string Coordinate(double degrees, char positive, char negative, const char* separator,
                       const char* degreeSign, const char* minuteSign) {
  const DegreesMinutes dm = RoundToMinutes(degrees);
  return std::to_string(dm.degrees) + degreeSign + separator + (dm.minutes < 10 ? "0" : "") +
         std::to_string(dm.minutes) + minuteSign + (*degreeSign != '\0' ? " " : "") +
         (dm.negative ? negative : positive);
}

}  // namespace

nlohmann::ordered_json PlaceObject(const AtlasPlace& place) {
  nlohmann::ordered_json j;
  j["name"] = place.name;
  j["region"] = place.region;
  j["country"] = place.country;
  j["countryCode"] = place.countryCode;
  j["latitude"] = place.latitude;
  j["longitude"] = place.longitude;
  j["zoneId"] = place.zoneId;
  j["population"] = place.population;
  return j;
}

namespace {

std::string Dump(const nlohmann::ordered_json& j) {
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

PlaceChoice ResolvePlace(Atlas& atlas, std::string_view text) {
  if (text.find_first_not_of(" \t,") == std::string_view::npos) {
    return {std::nullopt, "--place " + Quoted(text) + ": expected a place name, e.g. \"Madrid, Spain\""};
  }
  if (!atlas.Available()) return {std::nullopt, "--place: " + std::string(atlas.Problem())};
  auto found = atlas.Search(text, 1);
  if (found.empty()) {
    if (!atlas.Available()) return {std::nullopt, "--place: " + std::string(atlas.Problem())};
    return {std::nullopt,
            "--place " + Quoted(text) + ": no place of that name in the atlas (see --find-place)"};
  }
  return {std::move(found.front()), {}};
}

void ApplyPlace(const AtlasPlace& place, ChartArguments& args) {
  if (args.lon.empty()) args.lon = Coordinate(place.longitude, 'E', 'W', ":", "", "");
  if (args.lat.empty()) args.lat = Coordinate(place.latitude, 'N', 'S', ":", "", "");
}

std::string PlaceZoneId(const AtlasPlace& place) { return place.zoneId; }

namespace {

std::string Label(const AtlasPlace& place, std::string name) {
  std::string label = std::move(name);
  for (const std::string* part : {&place.region, &place.country}) {
    if (!part->empty() && *part != place.name) label += ", " + *part;
  }
  label += " (" + Coordinate(place.latitude, 'N', 'S', " ", "\xC2\xB0", "'") + ", " +
           Coordinate(place.longitude, 'E', 'W', " ", "\xC2\xB0", "'") + ")";
  return label;
}

}  // namespace

std::string PlaceLabel(const AtlasPlace& place) { return Label(place, place.name); }

std::string PlaceList(const std::vector<AtlasPlace>& places, bool json) {
  if (json) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AtlasPlace& place : places) {
      nlohmann::ordered_json object = PlaceObject(place);
      if (!place.matchedName.empty()) object["matchedName"] = place.matchedName;
      list.push_back(std::move(object));
    }
    return Dump(list) + "\n";
  }
  std::string out;
  for (const AtlasPlace& place : places) {
    out += Label(place, PlaceNameAsFound(place)) + "  population " + std::to_string(place.population) + "  " +
           place.zoneId + "\n";
  }
  return out;
}

}  // namespace orvane::cli
