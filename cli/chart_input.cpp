#include "cli/chart_input.h"

#include <vector>

#include "chart/calendar.h"
#include "cli/message_text.h"
#include "form/birth_text.h"
#include "form/key_filters.h"
#include "form/remembered_births.h"
#include "form/time_zones.h"
#include "moon/sidereal_moon.h"

namespace orvane::cli {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Problem(std::string_view option, std::string_view value, std::string_view what) {
  std::string text(option);
  text += ' ';
  text += Quoted(value);
  text += ": ";
  text += what;
  return text;
}

// The name as the name box would take it: letters in capitals and spaces.
// Anything else is refused outright rather than dropped, since nobody sees
// the name being typed. Bytes of a multi-byte character are never letters.
std::optional<std::string> ReadName(std::string_view text, BirthForm& form) {
  std::u32string units;
  units.reserve(text.size());
  for (const char c : text) units += static_cast<char32_t>(static_cast<unsigned char>(c));
  FilteredText filtered = FilterInsertedText(KeyFilter::Name, units);
  if (filtered.message) return std::string(filtered.message->text);
  form.name = std::move(filtered.text);
  return std::nullopt;
}

std::optional<std::string> ReadBirthDate(std::string_view text, BirthForm& form) {
  const auto date = ReadTextDate(text);
  if (!date) return Problem("--date", text, "expected a date as YYYY-MM-DD");
  if (date->year < kFirstBirthYear || date->year > kLastBirthYear) {
    return Problem("--date", text,
                   "the year must lie between " + std::to_string(kFirstBirthYear) + " and " +
                       std::to_string(kLastBirthYear));
  }
  // A day that the month does not have is left to the form's own checks.
  form.monthIndex = date->month - 1;
  form.day = std::to_string(date->day);
  form.year = std::to_string(date->year);
  return std::nullopt;
}

std::optional<std::string> ReadTime(std::string_view text, BirthForm& form) {
  // A birth whose clock time is not known is read for noon, as the window's
  // "Birth time unknown" box has it.
  if (IsWord(text, kUnknownTime, WordCase::kExact)) {
    form.timeUnknown = true;
    return std::nullopt;
  }
  const auto time = ReadTextClockTime(text);
  if (!time) return Problem("--time", text, "expected a clock time as HH:MM, 00:00 to 23:59, or unknown");
  form.hour = std::to_string(time->hour);
  form.minute = std::to_string(time->minute);
  return std::nullopt;
}

struct CoordinateBoxes {
  std::size_t degreeDigits;  // the most that the window's boxes take
  std::size_t minuteDigits;
};

// D:MM followed by one of the two hemisphere letters. Degrees and minutes
// are handed on as typed; their ranges are the form's checks.
std::optional<std::string> ReadCoordinate(std::string_view option, std::string_view text, char positive,
                                          char negative, CoordinateBoxes boxes, std::string& degrees,
                                          std::string& minutes, bool& isNegative) {
  const std::string expected = std::string("expected D:MM followed by ") + positive + " or " + negative +
                               (positive == 'E' ? ", e.g. 77:13E" : ", e.g. 28:36N");
  const auto coordinate = ReadTextCoordinate(text, positive, negative);
  if (!coordinate) return Problem(option, text, expected);
  if (coordinate->degrees.size() > boxes.degreeDigits || coordinate->minutes.size() > boxes.minuteDigits) {
    return Problem(option, text,
                   "at most " + std::to_string(boxes.degreeDigits) + " digits of degrees and " +
                       std::to_string(boxes.minuteDigits) + " of minutes");
  }
  degrees = coordinate->degrees;
  minutes = coordinate->minutes;
  isNegative = coordinate->negative;
  return std::nullopt;
}

constexpr CoordinateBoxes kLonBoxes{kLonDegMaxLength, kLonMinMaxLength};
constexpr CoordinateBoxes kLatBoxes{kLatDegMaxLength, kLatMinMaxLength};

std::optional<std::string> ReadToday(std::string_view text, std::optional<CivilDate>& today) {
  if (text.empty()) return std::nullopt;
  const auto date = ReadTextDate(text);
  if (!date || date->year < 1 || date->day > DaysInMonth(date->year, date->month)) {
    return Problem("--today", text, "expected a calendar date as YYYY-MM-DD");
  }
  today = CivilDate{date->year, date->month, date->day};
  return std::nullopt;
}

// --fold: which offset of a skipped or repeated clock time.
std::optional<std::string> ReadFold(std::string_view text, BirthForm& form) {
  const auto fold = ReadFoldWord(text, WordCase::kExact);
  if (!fold) return Problem("--fold", text, "expected earlier or later");
  form.fold = *fold;
  return std::nullopt;
}

// --zodiac: whose sign the reading is for.
std::optional<std::string> ReadZodiac(std::string_view text, BirthForm& form) {
  const auto zodiac = ZodiacFromWord(text);
  if (!zodiac) return Problem("--zodiac", text, "expected tropical or sidereal");
  form.zodiac = *zodiac;
  return std::nullopt;
}

// --tz: the birthplace's own clock, by zone id or as the zone of the atlas
// place nearest to the coordinates already read into the form.
std::optional<std::string> ReadBirthplaceZone(const ChartArguments& args, const NearestZoneFinder& nearest,
                                              BirthForm& form) {
  std::string zoneId = args.tz;
  if (zoneId == "nearest") {
    if (!nearest) return Problem("--tz", args.tz, "no atlas in this build to find the nearest place");
    if (args.lon.empty() || args.lat.empty()) return Problem("--tz", args.tz, "needs --lon and --lat");
    const double latitude =
        (LeadingNumber(form.latDeg) + LeadingNumber(form.latMin) / 60.0) * (form.south ? -1 : 1);
    const double longitude =
        (LeadingNumber(form.lonDeg) + LeadingNumber(form.lonMin) / 60.0) * (form.east ? 1 : -1);
    const auto found = nearest(latitude, longitude);
    if (!found) return Problem("--tz", args.tz, "no atlas place near these coordinates");
    if (!IsKnownZone(found->zoneId)) {
      const std::string why = ZoneFileProblem(found->zoneId);
      return Problem("--tz", args.tz,
                     "the nearest atlas place, " + found->placeName + ", keeps the time zone " +
                         found->zoneId +
                         (why.empty() ? ", which the tz database does not know" : ": " + why));
    }
    zoneId = found->zoneId;
  }
  if (!IsKnownZone(zoneId)) {
    if (std::string why = ZoneFileProblem(zoneId); !why.empty()) return Problem("--tz", args.tz, why);
    return Problem("--tz", args.tz, "unknown time zone; give an IANA id such as Europe/London, or nearest");
  }
  form.zoneId = std::move(zoneId);
  form.zonePosition = kBirthplaceClockPosition;
  form.daylightSaving = false;
  return std::nullopt;
}

}  // namespace

std::string Quoted(std::string_view text) {
  // A long text shows its first forty bytes or so, then "...".
  constexpr std::size_t kLongest = 43;
  return '\'' + PrintableText(text, kLongest) + '\'';
}

ZoneChoice ResolveZone(std::string_view text) {
  if (IsDigits(text, 1, std::string_view::npos)) {
    const int position = LeadingNumber(text);
    if (position < kTimeZoneCount) return {position, {}};
    return {-1, Problem("--zone", text, "zone positions run from 0 to 70 (see --list-zones)")};
  }
  std::vector<int> matches;
  for (int i = 0; i < kTimeZoneCount; ++i) {
    const std::string_view abbreviation = kTimeZones[static_cast<std::size_t>(i)].abbreviation;
    bool same = abbreviation.size() == text.size();
    for (std::size_t k = 0; same && k < text.size(); ++k) same = Upper(text[k]) == abbreviation[k];
    if (same) matches.push_back(i);
  }
  if (matches.size() == 1) return {matches.front(), {}};
  if (matches.empty()) {
    return {-1, Problem("--zone", text, "no zone has this position or abbreviation (see --list-zones)")};
  }
  std::string positions;
  for (const int i : matches) positions += (positions.empty() ? "" : ", ") + std::to_string(i);
  return {-1, Problem("--zone", text,
                      "the abbreviation names several zones; give one of the positions " + positions)};
}

ParsedRequest ParseChartArguments(const ChartArguments& args, const NearestZoneFinder& nearest) {
  ChartRequest request;
  BirthForm& form = request.form;
  form.daylightSaving = args.dst;

  if (auto error = ReadName(args.name, form)) return {std::nullopt, *error, "name"};
  if (auto error = ReadBirthDate(args.date, form)) return {std::nullopt, *error};
  if (auto error = ReadTime(args.time, form)) return {std::nullopt, *error};
  const ZoneChoice zone = ResolveZone(args.zone);
  if (zone.position < 0) return {std::nullopt, zone.error};
  form.zonePosition = zone.position;

  // A missing coordinate leaves its boxes empty, as in the window, and the
  // form's checks name it.
  if (!args.lon.empty()) {
    bool west = false;
    if (auto error = ReadCoordinate("--lon", args.lon, 'E', 'W', kLonBoxes, form.lonDeg, form.lonMin, west)) {
      return {std::nullopt, *error};
    }
    form.east = !west;
  }
  if (!args.lat.empty()) {
    if (auto error =
            ReadCoordinate("--lat", args.lat, 'N', 'S', kLatBoxes, form.latDeg, form.latMin, form.south)) {
      return {std::nullopt, *error};
    }
  }
  if (!args.tz.empty()) {
    if (auto error = ReadBirthplaceZone(args, nearest, form)) return {std::nullopt, *error};
  }
  if (auto error = ReadFold(args.fold, form)) return {std::nullopt, *error};
  if (auto error = ReadZodiac(args.zodiac, form)) return {std::nullopt, *error};
  if (auto error = ReadToday(args.today, request.today)) return {std::nullopt, *error};
  return {request, {}};
}

}  // namespace orvane::cli
