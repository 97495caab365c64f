#pragma once
// The birthplace looked up in the offline atlas: what the City box's
// drop-down offers and what "Click Here To Find Latitude && Longitude" does
// before it falls back to the web search.

#include <cstddef>
#include <string>
#include <vector>

#include "atlas/atlas.h"
#include "form/location_lookup.h"
#include "tz/zone_clock.h"

namespace orvane {

// The drop-down offers matches from this many letters of the City box on.
inline constexpr std::size_t kCityMatchFromLetters = 3;
// Rows in the drop-down.
inline constexpr std::size_t kCityMatchRows = 12;

// The City box's text, from its third letter on, as an atlas query; empty
// below that. Letters are counted as characters, not bytes.
std::string CityQuery(std::string_view city);

// "City, State, Country" of the boxes that hold more than spaces.
std::string PlaceQuery(const BirthPlace& place);

struct AtlasLookup {
  enum class Outcome {
    Fill,      // one clear match: places[0]
    Choose,    // several: the user picks
    NotFound,  // nothing, or no atlas: the web search
  };
  Outcome outcome = Outcome::NotFound;
  std::vector<AtlasPlace> places;
};

// Whether a State that names nothing the atlas knows may be let go.
enum class StateFallback { MayDrop, Keep };

// The three boxes looked up, City alone being enough. When the State names
// nothing the atlas knows, the City and Country are tried alone unless the
// State is to be kept. A clear match is the only place whose own name is the
// City as typed (accents and case aside), or the only place found at all.
AtlasLookup LookUpBirthPlace(Atlas& atlas, const BirthPlace& place,
                             StateFallback fallback = StateFallback::MayDrop);

// The place's name, followed by the alternate name the search found it
// through, when that was not its own: "Luanda (São Paulo de Luanda)".
std::string PlaceNameAsFound(const AtlasPlace& place);

// The longest row of the drop-down, in characters.
inline constexpr std::size_t kLongestPlaceRow = 200;

// One row of the drop-down: "Madrid, Madrid, Spain · 3,255,944 · Europe/Madrid";
// the population is left out where the atlas has none. A row longer than
// kLongestPlaceRow characters is cut there and ends in "…".
std::string PlaceRowText(const AtlasPlace& place);

// The notice shown once when the atlas cannot be used.
std::string AtlasNotice(std::string_view problem);

// The birthplace clock's nearest-place finder over `atlas`, which must
// outlive it: the zone and name of the atlas place nearest to a point.
NearestZoneFinder AtlasNearestZone(Atlas& atlas);

}  // namespace orvane
