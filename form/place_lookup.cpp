/*
 * Turns the City, State and Country boxes into atlas queries and formats the drop-down's rows and
 * the atlas notice. LookUpBirthPlace searches the joined query, may search again without the
 * State, and then compares folded names with the City box to decide whether one result can fill
 * the form or the user must choose.
 */
#include "form/place_lookup.h"

#include "atlas/fold.h"

namespace orvane {
namespace {

// Strips spaces and tabs at both ends; text of only blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
std::size_t Characters(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Puts a comma every three digits from the right: 3255944 gives "3,255,944".
std::string Grouped(long long number) {
  std::string digits = std::to_string(number);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

}  // namespace

std::string CityQuery(std::string_view city) {
  const std::string_view trimmed = Trimmed(city);
  // Fewer than kCityMatchFromLetters characters after trimming gives an empty query.
  if (Characters(trimmed) < kCityMatchFromLetters) return {};
  return std::string(trimmed);
}

std::string PlaceQuery(const BirthPlace& place) {
  std::string query;
  // Blank boxes are skipped, so no separator is doubled: City and Country alone give "City,
  // Country".
  for (const std::string* box : {&place.city, &place.state, &place.country}) {
    const std::string_view part = Trimmed(*box);
    if (part.empty()) continue;
    if (!query.empty()) query += ", ";
    query += part;
  }
  return query;
}

AtlasLookup LookUpBirthPlace(Atlas& atlas, const BirthPlace& place, StateFallback fallback) {
  AtlasLookup lookup;
  // A blank City returns the default NotFound with no places, without searching.
  if (Trimmed(place.city).empty()) return lookup;
  lookup.places = atlas.Search(PlaceQuery(place), kCityMatchRows);
  // The second search runs only when nothing was found, a State was given and the caller lets it
  // go; it keeps the City and Country.
  if (lookup.places.empty() && !Trimmed(place.state).empty() && fallback == StateFallback::MayDrop) {
    lookup.places = atlas.Search(PlaceQuery({place.city, "", place.country}), kCityMatchRows);
  }
  if (lookup.places.empty()) return lookup;

  // Both sides are folded, so case and accents do not prevent an exact name match.
  const std::string city = FoldForSearch(place.city);
  std::vector<AtlasPlace> named;
  for (const AtlasPlace& found : lookup.places) {
    if (FoldForSearch(found.name) == city) named.push_back(found);
  }
  // Exactly one exact name narrows the list to that place. No exact name but a single result fills
  // with that result. Anything else, including several exact names, is left for the user to
  // choose.
  if (named.size() == 1) {
    lookup.outcome = AtlasLookup::Outcome::Fill;
    lookup.places = std::move(named);
  } else if (named.empty() && lookup.places.size() == 1) {
    lookup.outcome = AtlasLookup::Outcome::Fill;
  } else {
    lookup.outcome = AtlasLookup::Outcome::Choose;
  }
  return lookup;
}

std::string PlaceNameAsFound(const AtlasPlace& place) {
  if (place.matchedName.empty()) return place.name;
  return place.name + " (" + place.matchedName + ")";
}

std::string PlaceRowText(const AtlasPlace& place) {
  std::string row = PlaceNameAsFound(place);
  if (!place.region.empty()) row += ", " + place.region;
  if (!place.country.empty()) row += ", " + place.country;
  if (place.population > 0) row += " \xC2\xB7 " + Grouped(place.population);
  if (!place.zoneId.empty()) row += " \xC2\xB7 " + place.zoneId;
  // The loop stops at the byte where character kLongestPlaceRow begins, so the row keeps
  // kLongestPlaceRow - 1 characters and the ending mark brings it to exactly kLongestPlaceRow.
  if (Characters(row) > kLongestPlaceRow) {
    std::size_t kept = 0;
    std::size_t at = 0;
    for (; at < row.size(); ++at) {
      if ((static_cast<unsigned char>(row[at]) & 0xC0) != 0x80 && kept++ == kLongestPlaceRow - 1) break;
    }
    row.resize(at);
    row += "\xE2\x80\xA6";
  }
  return row;
}

std::string AtlasNotice(std::string_view problem) {
  return std::string(problem) +
         ", so places are looked up on the web instead. Reinstalling Orvane restores it.";
}

NearestZoneFinder AtlasNearestZone(Atlas& atlas) {
  // The finder holds `atlas` by reference. A place without a zone id counts as no answer.
  return [&atlas](double latitude, double longitudeEast) -> std::optional<NearZone> {
    const auto place = atlas.Nearest(latitude, longitudeEast);
    if (!place || place->zoneId.empty()) return std::nullopt;
    return NearZone{place->zoneId, place->name};
  };
}

}  // namespace orvane
