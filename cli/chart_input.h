#pragma once
// Turns the command line's option values into the input form that the window
// would hold, refusing anything that the window's lists and key filters could
// never have let through.

#include <optional>
#include <string>
#include <string_view>

#include "chart/clock.h"
#include "form/birth_form.h"
#include "tz/zone_clock.h"

namespace orvane::cli {

// The option values as typed. Defaults are those of the window as it opens.
struct ChartArguments {
  std::string name;
  std::string date = std::to_string(kFirstBirthYear) + "-01-01";
  std::string time = "00:00";
  std::string zone = std::to_string(kDefaultTimeZone);
  std::string lon;
  std::string lat;
  std::string today;  // empty: the computer's date
  bool dst = false;
  std::string tz;    // an IANA zone id or "nearest"; empty: the list's --zone
  std::string fold;  // "earlier", "later" or empty (earlier)
  // The birthplace by name from the atlas; nothing when not asked for (an
  // empty name is refused).
  std::optional<std::string> place;
  // --zone or --dst was given: a place then keeps that list entry instead of
  // bringing its own clock.
  bool zoneGiven = false;
  std::string zodiac = "tropical";  // the reading's zodiac: tropical or sidereal
};

struct ChartRequest {
  BirthForm form;
  std::optional<CivilDate> today;
};

// Either the request or a one-line message that says what is wrong.
struct ParsedRequest {
  std::optional<ChartRequest> request;
  std::string error;
  std::string_view option{};  // as ChartOutcome::option
};

// `nearest` finds the zone for `--tz nearest`; an empty finder means that
// this build has no atlas.
ParsedRequest ParseChartArguments(const ChartArguments& args, const NearestZoneFinder& nearest = {});

// The list position of a zone given by position ("29") or by an
// abbreviation that names exactly one entry ("gmt", "IST"); otherwise the
// message that says why not.
struct ZoneChoice {
  int position = -1;
  std::string error;
};
ZoneChoice ResolveZone(std::string_view text);

// `text` as it may be quoted in a one-line message, in single quotes: made
// printable (see PrintableText) and shortened to about forty bytes.
std::string Quoted(std::string_view text);

}  // namespace orvane::cli
