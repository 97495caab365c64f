/*
 * Turns the command line's option values into a ChartRequest or the BirthRefusal of the first
 * wrong option. It fills a BirthText from the options, choosing which of the time or time range
 * and which of the zone list entry or tz the reader sees. It then reads that text through
 * ReadBirthText and reads --today last.
 */
#include "cli/chart_input.h"

#include <algorithm>

#include "chart/calendar.h"

namespace orvane::cli {
namespace {

// Empty text leaves `today` unset. A year below 1, or a day past DaysInMonth for its year and
// month, is refused like an unreadable date.
std::optional<BirthRefusal> ReadToday(std::string_view text, std::optional<CivilDate>& today) {
  if (text.empty()) return std::nullopt;
  const auto date = ReadTextDate(text);
  if (!date || date->year < 1 || date->day > DaysInMonth(date->year, date->month)) {
    return BirthRefusal{BirthField::Today, std::string(text), "expected a calendar date as YYYY-MM-DD"};
  }
  today = *date;
  return std::nullopt;
}

}  // namespace

std::string OptionMessage(const BirthRefusal& refusal) {
  // A window check carries its whole message and gets no option prefix.
  if (refusal.kind == RefusalKind::kWindowCheck) return refusal.reason;
  // Options are written with hyphens where the fields' names have
  // underscores ("--time-range", the column time_range).
  std::string option = "--" + std::string(FieldName(refusal.field));
  std::replace(option.begin(), option.end(), '_', '-');
  return RefusalMessage(refusal, option);
}

ParsedRequest ParseChartArguments(const ChartArguments& args, const NearestZoneFinder& nearest) {
  // Refused before anything else is read, so this message wins over any other wrong option.
  if (args.tz == kNearestZone && !nearest) {
    return BirthRefusal{BirthField::Tz, args.tz, "no atlas in this build to find the nearest place"};
  }
  BirthText text;
  text.name = args.name;
  text.date = args.date;
  // With a range, --time goes in only when typed, so the default "00:00" does not clash with the
  // range.
  if (args.timeRange.empty() || args.timeGiven) text.time = args.time;
  if (!args.timeRange.empty()) text.timeRange = args.timeRange;
  // The list entry goes in only when --zone was typed or no tz is set, so a tz never meets the
  // default entry.
  if (args.zoneNamed || args.tz.empty()) text.zone = args.zone;
  if (args.dst) text.dst = "yes";
  // A missing coordinate leaves its boxes empty, as in the window, and the
  // window's checks name it.
  if (!args.lon.empty()) text.lon = args.lon;
  if (!args.lat.empty()) text.lat = args.lat;
  if (!args.tz.empty()) text.tz = args.tz;
  if (!args.fold.empty()) text.fold = args.fold;
  text.zodiac = args.zodiac;
  text.placeLongitude = args.placeLon;
  text.placeLatitude = args.placeLat;
  auto read = ReadBirthText(text, nearest);
  if (auto* refused = std::get_if<BirthRefusal>(&read)) return std::move(*refused);
  ChartRequest request{std::move(std::get<BirthData>(read)), std::nullopt};
  // Read after the birth, so a birth refusal is reported first.
  if (auto refused = ReadToday(args.today, request.today)) return std::move(*refused);
  return request;
}

}  // namespace orvane::cli
