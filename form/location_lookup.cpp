/*
 * Checks that the city, state and country boxes hold text, builds the query from them and hands it
 * to a WebSearch. BrowserWebSearch turns the query into a percent-encoded search address and asks
 * the browser to open it. RunLocationLookup runs these steps in order and turns each failure into
 * a form message.
 */
#include "form/location_lookup.h"

#include <array>

#include "chart/translation.h"
#include "form/search_address.h"

namespace orvane {

bool BrowserWebSearch::Search(std::string_view query, std::string_view /*siteAddress*/) {
  return browser_.OpenUrl(SearchAddress(query));
}

std::optional<FormMessage> CheckBirthPlace(const BirthPlace& place) {
  if (place.city.empty())
    return FormMessage{QT_TRANSLATE_NOOP("Message", "Please Enter City"), MessageIcon::Information,
                       FormField::City};
  if (place.state.empty())
    return FormMessage{QT_TRANSLATE_NOOP("Message", "Please Enter State"), MessageIcon::Information,
                       FormField::State};
  if (place.country.empty()) {
    return FormMessage{QT_TRANSLATE_NOOP("Message", "Please Enter Country"), MessageIcon::Information,
                       FormField::Country};
  }
  return std::nullopt;
}

std::string LocationQuery(const BirthPlace& place) {
  // For city "Pune", state "MH" and country "India" this gives "Pune MH India Latitude Longitude";
  // spaces typed inside the boxes stay as they are.
  return place.city + ' ' + place.state + ' ' + place.country + " Latitude Longitude";
}

std::string PercentEncode(std::string_view text) {
  constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                         '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string encoded;
  encoded.reserve(text.size() * 3);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                            byte == '~';
    if (unreserved) {
      encoded += c;
    } else {
      encoded += '%';
      // The high and low four bits pick the two hex digits, so a space (byte 0x20) becomes "%20";
      // each byte of a multi-byte UTF-8 character is encoded on its own.
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

std::string SearchAddress(std::string_view query) { return ORVANE_SEARCH_URL + PercentEncode(query); }

std::optional<FormMessage> RunLocationLookup(const BirthPlace& place, std::string_view siteAddress,
                                             WebSearch& search) {
  // The checks run before the search, so a query is never built while a box is empty.
  if (auto refusal = CheckBirthPlace(place)) return refusal;
  if (search.Search(LocationQuery(place), siteAddress)) return std::nullopt;
  // A failed search puts the focus on the longitude degrees box.
  return FormMessage{kMsgNoBrowserForSearch, MessageIcon::Information, FormField::LonDeg};
}

}  // namespace orvane
