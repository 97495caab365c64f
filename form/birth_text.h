#pragma once
// A birth written as text outside the window: orvane-chart's options, a
// --batch row and a line of the people file all give the same fields
// ("1992-04-12", "05:30", "77:13E", "earlier"), read here into the typed
// birth or a refusal that names the field and says why. The caller only puts
// its own name for the field (an option, a column, a row) before the reason.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "chart/calendar.h"
#include "form/birth_form.h"  // ClockTime
#include "form/coordinate_paste.h"
#include "tz/zone_clock.h"

namespace orvane {

// The pieces of `text` between the separators: one more than there are
// separators ("a::b" gives "a", "", "b").
std::vector<std::string_view> SplitText(std::string_view text, char separator);

// True when `text` is `least` to `most` ASCII digits.
bool IsDigits(std::string_view text, std::size_t least, std::size_t most);

// Whether a keyword ("unknown", "yes", "earlier") must be written in small
// letters, as the command's options take it, or may be in any case, as the
// people file, edited by hand, takes it.
enum class WordCase { kExact, kAny };

// True when `text` is `word` (written in small letters), in `wordCase`.
bool IsWord(std::string_view text, std::string_view word, WordCase wordCase);

// YYYY-MM-DD: four digits of year, one or two of month (1 to 12) and of day
// (1 to 31). Whether the month has the day is left to the form's checks.
std::optional<CivilDate> ReadTextDate(std::string_view text);

// H:MM or HH:MM, 00:00 to 23:59.
std::optional<ClockTime> ReadTextClockTime(std::string_view text);

// "HH:MM-HH:MM" (either time H:MM too): the clock minutes from the first
// time to the second, which runs into the next day when it is earlier.
std::optional<BirthTimeRange> ReadTextTimeRange(std::string_view text);

// D:MM followed by the letter of either hemisphere (in either case): the
// degrees and minutes as written (one digit or more each), and whether the
// letter was `negative`'s.
struct TextCoordinate {
  std::string_view degrees;
  std::string_view minutes;
  bool negative = false;
};
std::optional<TextCoordinate> ReadTextCoordinate(std::string_view text, char positive, char negative);

// "earlier" or "later" (nothing is earlier): which offset of a skipped or
// repeated clock time.
std::optional<Fold> ReadFoldWord(std::string_view text, WordCase wordCase);

// The time of a birth whose clock time is not known, and the birthplace's
// clock taken from the atlas place nearest to the coordinates.
inline constexpr std::string_view kUnknownTime = "unknown";
inline constexpr std::string_view kNearestZone = "nearest";

// The fields, named as orvane-chart's long options and the people file's
// columns name them.
enum class BirthField { Name, Date, Time, Zone, Tz, Fold, Place, Lon, Lat, Dst, Today, Zodiac, TimeRange };

// "name", "date", ..., "zodiac", "time_range".
std::string_view FieldName(BirthField field);

enum class RefusalKind {
  kText,         // the field's text is not of the field's form
  kWindowCheck,  // one of the window's checks; `reason` is its message
  kClash,        // two fields that cannot be given together; `reason` names them
};

struct BirthRefusal {
  BirthField field = BirthField::Name;
  std::string text;    // the field's text as given; empty when it was not given
  std::string reason;  // "expected a date as YYYY-MM-DD"
  RefusalKind kind = RefusalKind::kText;
};

// The refusal as one line under `label`, the caller's name for the field
// ("--date", "date"): "date 'abc': expected a date as YYYY-MM-DD", or
// "lon: Please Enter Value ..." where there is no text to quote; a clash is
// its reason alone.
std::string RefusalMessage(const BirthRefusal& refusal, std::string_view label);

// `text` as a message quotes it, in single quotes: made printable (see
// PrintableText) and shortened to about forty bytes.
std::string QuotedText(std::string_view text);

// A birth written as text: each field's text, nothing where it was not
// given (the window's value as it opens then holds). Keywords ("unknown",
// "yes", "earlier") may be in either case; zodiac names are exact.
struct BirthText {
  std::optional<std::string_view> name;
  std::optional<std::string_view> date;
  std::optional<std::string_view> time;
  std::optional<std::string_view> zone;
  std::optional<std::string_view> tz;
  std::optional<std::string_view> fold;
  std::optional<std::string_view> lon;
  std::optional<std::string_view> lat;
  std::optional<std::string_view> dst;
  std::optional<std::string_view> zodiac;
  // "HH:MM-HH:MM": the birth time known only as this stretch of the clock;
  // it cannot be given with time.
  std::optional<std::string_view> timeRange;
  // The coordinates of a birthplace chosen by name, as numbers: they stand
  // where lon or lat is not given.
  std::optional<DegreesMinutes> placeLongitude;
  std::optional<DegreesMinutes> placeLatitude;
};

// The zone list's entry named by position ("29") or by an abbreviation that
// names exactly one entry ("gmt", "IST"), or the refusal of the zone field.
std::variant<int, BirthRefusal> ReadZoneText(std::string_view text);

// "yes" or "no" in either case (the dst field), or its refusal.
std::variant<bool, BirthRefusal> ReadYesNoText(std::string_view text);

// What the fields give before the window's checks: the birth read so far and
// the first field that could not be read (the birth then holds the fields
// read before it).
struct ReadFields {
  BirthData birth;
  FilledBoxes filled;  // the coordinates read
  std::optional<BirthRefusal> refusal;
};

// Whether a tz field must name a zone of the system's tz database
// (kChecked), or may be kept as given for the window's check to name when
// the birth is found (kAsGiven: a file of births stays readable on a machine
// whose tz database lacks a zone).
enum class ZoneIds { kChecked, kAsGiven };

// Reads every field's form; tz "nearest" is the zone of the atlas place
// nearest to the coordinates when `nearest` is given, and otherwise the
// birthplace's clock left to be found (an empty zone id).
ReadFields ReadBirthFields(const BirthText& text, ZoneIds zoneIds = ZoneIds::kChecked,
                           const NearestZoneFinder& nearest = {});

// The birth, or the refusal of its first field that cannot be read or that
// the window's checks refuse.
std::variant<BirthData, BirthRefusal> ReadBirthText(const BirthText& text,
                                                    const NearestZoneFinder& nearest = {});

}  // namespace orvane
