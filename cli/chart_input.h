#pragma once
// Turns the command line's option values into the birth they give, through
// the readers the people file and --batch share.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "chart/clock.h"
#include "chart/translation.h"
#include "form/birth_form.h"
#include "form/birth_text.h"
#include "form/coordinate_paste.h"
#include "tz/zone_clock.h"

namespace orvane::cli {

// The option values as typed. Defaults are those of the window as it opens.
struct ChartArguments {
  std::string name;
  std::string date = std::to_string(kFirstBirthYear) + "-01-01";
  std::string time = "00:00";
  bool timeGiven = false;  // --time itself (or a time cell) was given
  // --time-range: "HH:MM-HH:MM"; empty: the time is --time.
  std::string timeRange;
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
  // --zone itself (or a zone cell) was given: tz cannot be given with it.
  bool zoneNamed = false;
  std::string zodiac = "tropical";  // the reading's zodiac: tropical or sidereal
  // The language of the reading and its labels (kLanguages' codes); the JSON
  // keys and the sign codes are the same in every language.
  Language language = Language::kEnglish;
  // The coordinates of the place named by --place, where --lon or --lat is
  // not given.
  std::optional<DegreesMinutes> placeLon;
  std::optional<DegreesMinutes> placeLat;
};

struct ChartRequest {
  BirthData birth;
  std::optional<CivilDate> today;
};

// Either the request or the refusal of the option that is wrong.
using ParsedRequest = std::variant<ChartRequest, BirthRefusal>;

// `nearest` finds the zone for `--tz nearest`; an empty finder means that
// this build has no atlas.
ParsedRequest ParseChartArguments(const ChartArguments& args, const NearestZoneFinder& nearest = {});

// A refusal as the single command says it: "--date 'abc': expected a date
// as YYYY-MM-DD"; the window's own messages stand alone, as the window shows
// them ("Please Enter Name").
std::string OptionMessage(const BirthRefusal& refusal);

// `text` as it may be quoted in a one-line message (see QuotedText).
inline std::string Quoted(std::string_view text) { return QuotedText(text); }

}  // namespace orvane::cli
