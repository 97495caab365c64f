#pragma once
// The birthplace by name: --place picks the atlas's best match for the
// chart, --find-place lists the matches.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/atlas.h"
#include "cli/chart_input.h"
#include "cli/json_writer.h"

namespace orvane::cli {

// The best match for --place, or the one-line message when the text is
// empty, matches nothing or the atlas cannot be read (naming its file).
struct PlaceChoice {
  std::optional<AtlasPlace> place;
  std::string error;
};
PlaceChoice ResolvePlace(Atlas& atlas, std::string_view text);

// The place's coordinates, rounded to whole minutes as the window rounds
// them, where --lon or --lat does not give one.
void ApplyPlace(const AtlasPlace& place, ChartArguments& args);

// The IANA time zone of the place, for the birthplace clock; the chart takes
// it unless the zone is given on the command line.
std::string PlaceZoneId(const AtlasPlace& place);

// "Madrid, Madrid, Spain (40° 25' N, 3° 42' W)": how the report names the
// place used.
std::string PlaceLabel(const AtlasPlace& place);

// --find-place's output: one line per place, or with `json` an array of
// place objects; an empty list when nothing matched.
std::string PlaceList(const std::vector<AtlasPlace>& places, bool json);

// The place as the JSON reports write it: name, region, country,
// countryCode, latitude, longitude (the atlas's own, East and North
// positive), zoneId, population; --find-place's list adds matchedName, the
// alternate name that the search matched, when there is one.
enum class PlaceFields { kPlace, kWithMatchedName };
void WritePlace(const AtlasPlace& place, JsonWriter& json, PlaceFields fields = PlaceFields::kPlace);

}  // namespace orvane::cli
