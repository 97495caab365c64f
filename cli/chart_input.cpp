#include "cli/chart_input.h"

#include <vector>

#include "chart/calendar.h"
#include "cli/message_text.h"
#include "form/key_filters.h"
#include "form/remembered_births.h"
#include "form/time_zones.h"
#include "moon/sidereal_moon.h"

namespace orvane::cli {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Digits(std::string_view s, std::size_t least, std::size_t most) {
  if (s.size() < least || s.size() > most) return false;
  for (const char c : s) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = s.find(separator);
    parts.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + 1);
  }
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Problem(std::string_view option, std::string_view value, std::string_view what) {
  std::string text(option);
  text += ' ';
  text += Quoted(value);
  text += ": ";
  text += what;
  return text;
}

struct YearMonthDay {
  int year = 0;
  int month = 0;
  int day = 0;
};

// YYYY-MM-DD with a month of 1..12 and a day of 1..31; single-digit months
// and days are taken too.
std::optional<YearMonthDay> ReadDate(std::string_view text) {
  const auto parts = Split(text, '-');
  if (parts.size() != 3 || !Digits(parts[0], 4, 4) || !Digits(parts[1], 1, 2) || !Digits(parts[2], 1, 2)) {
    return std::nullopt;
  }
  const YearMonthDay date{LeadingNumber(parts[0]), LeadingNumber(parts[1]), LeadingNumber(parts[2])};
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return std::nullopt;
  return date;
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
  const auto date = ReadDate(text);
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
  if (text == kUnknownTime) {
    form.timeUnknown = true;
    return std::nullopt;
  }
  const auto parts = Split(text, ':');
  if (parts.size() != 2 || !Digits(parts[0], 1, 2) || !Digits(parts[1], 2, 2) ||
      LeadingNumber(parts[0]) > 23 || LeadingNumber(parts[1]) > 59) {
    return Problem("--time", text, "expected a clock time as HH:MM, 00:00 to 23:59, or unknown");
  }
  form.hour = std::to_string(LeadingNumber(parts[0]));
  form.minute = std::to_string(LeadingNumber(parts[1]));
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
  if (text.empty()) return Problem(option, text, expected);
  const char hemisphere = Upper(text.back());
  const auto parts = Split(text.substr(0, text.size() - 1), ':');
  if ((hemisphere != positive && hemisphere != negative) || parts.size() != 2 ||
      !Digits(parts[0], 1, std::string_view::npos) || !Digits(parts[1], 1, std::string_view::npos)) {
    return Problem(option, text, expected);
  }
  if (parts[0].size() > boxes.degreeDigits || parts[1].size() > boxes.minuteDigits) {
    return Problem(option, text,
                   "at most " + std::to_string(boxes.degreeDigits) + " digits of degrees and " +
                       std::to_string(boxes.minuteDigits) + " of minutes");
  }
  degrees = parts[0];
  minutes = parts[1];
  isNegative = hemisphere == negative;
  return std::nullopt;
}

constexpr CoordinateBoxes kLonBoxes{kLonDegMaxLength, kLonMinMaxLength};
constexpr CoordinateBoxes kLatBoxes{kLatDegMaxLength, kLatMinMaxLength};

std::optional<std::string> ReadToday(std::string_view text, std::optional<CivilDate>& today) {
  if (text.empty()) return std::nullopt;
  const auto date = ReadDate(text);
  if (!date || date->year < 1 || date->day > DaysInMonth(date->year, date->month)) {
    return Problem("--today", text, "expected a calendar date as YYYY-MM-DD");
  }
  today = CivilDate{date->year, date->month, date->day};
  return std::nullopt;
}

// --fold: which offset of a skipped or repeated clock time.
std::optional<std::string> ReadFold(std::string_view text, BirthForm& form) {
  if (text.empty() || text == "earlier") {
    form.fold = Fold::Earlier;
  } else if (text == "later") {
    form.fold = Fold::Later;
  } else {
    return Problem("--fold", text, "expected earlier or later");
  }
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
  if (Digits(text, 1, std::string_view::npos)) {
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

  if (auto error = ReadName(args.name, form)) return {std::nullopt, *error};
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
