/*
 * Builds the --calendar report. RunCalendar checks the month, the zodiac and the clock's zone, and
 * only when a birth is given reads it through the chart's own option parsing to get the natal
 * Moon. It then computes the MoonMonth and hands it to one of three renderers: CalendarJson,
 * CalendarText or MoonMonthIcs. In the JSON, ingresses and phases carry both UTC and local text,
 * while personal periods carry UTC only. The text form shows every time on the calendar's clock
 * through ShortLocal. Any refusal comes back as one message in a CalendarOutcome with ok false.
 */
#include "cli/calendar_command.h"

#include <array>
#include <cstdio>
#include <variant>

#include "cli/json_writer.h"
#include "cli/place_options.h"
#include "form/birth_form.h"
#include "form/moon_calendar_ics.h"
#include "form/place_lookup.h"
#include "moon/vimshottari.h"
#include "reading/reading_export.h"
#include "tz/zone_clock.h"

namespace orvane::cli {
namespace {

// Indexed by days since Sunday, so index 0 must stay Sunday for the weekday arithmetic in
// ShortLocal.
constexpr std::array<std::string_view, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::string MonthTitle(const MoonMonth& month) {
  // month.month counts from 1, so March (3) reads kMonthNames[2].
  return std::string(kMonthNames[static_cast<std::size_t>(month.month - 1)]) + ' ' +
         std::to_string(month.year);
}

// "Thu  5 Mar 15:22" on the calendar's clock.
std::string ShortLocal(UtcMinute minute, int offsetSeconds) {
  // The fields below are cut by fixed position: year at 0-3, month at 5-6, day at 8-9 and HH:MM at
  // 11-15, so this relies on that layout.
  const std::string text = LocalMinuteText(minute, offsetSeconds);  // YYYY-MM-DDTHH:MM...
  const int year = std::stoi(text.substr(0, 4));
  const int monthOfYear = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  const long long days = DaysFromCivil(year, monthOfYear, day);
  // Adding four makes day 0 (a Thursday) index 4. The second modulo keeps dates before 1970 in
  // range: days -5 gives -1 % 7 = -1, then +7 and % 7 = 6, Saturday.
  const auto weekday = static_cast<std::size_t>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
  std::array<char, 48> line{};
  // %.3s keeps the first three letters of the month name, and %2d pads a one-digit day with a
  // space; snprintf cuts anything past 48 bytes.
  std::snprintf(line.data(), line.size(), "%s %2d %.3s %s", kWeekdays[weekday].data(), day,
                kMonthNames[static_cast<std::size_t>(monthOfYear - 1)].data(), text.substr(11, 5).c_str());
  return line.data();
}

// Personal periods carry no offset of their own, so their ends are placed in the calendar zone's
// offset at that instant. Minutes are turned into seconds by multiplying by 60. When no zone
// reading comes back, the offset falls back to 0, i.e. UTC.
int OffsetOf(const MoonMonth& month, UtcMinute minute) {
  const auto reading = ZoneReadingAtInstant(month.zoneId, minute * 60);
  return reading ? reading->utcOffsetSeconds : 0;
}

std::string NatalNakshatraName(const NatalMoon& natal) {
  // The nakshatra counts from 1 (RunCalendar treats 0 as undetermined), while the name lookup
  // counts from 0.
  return std::string(NakshatraReadingName(natal.nakshatra - 1));
}

// Serves both an unreadable month and one ComputeMoonMonth rejects, so both give the same message
// with the supported year range.
std::string MonthProblem(std::string_view text) {
  return "--calendar " + Quoted(text) + ": expected a month as YYYY-MM, " +
         std::to_string(kFirstCalendarYear) + " to " + std::to_string(kLastCalendarYear);
}

}  // namespace

std::string CalendarJson(const MoonMonth& month) {
  JsonWriter j(2);
  std::array<char, 16> monthText{};
  // Zero-padded, so year 987 month 3 becomes "0987-03".
  std::snprintf(monthText.data(), monthText.size(), "%04d-%02d", month.year, month.month);
  j.Key("month").String(monthText.data());
  j.Key("zoneId").String(month.zoneId);
  j.Key("zodiac").String(ZodiacWord(month.zodiac));
  j.Key("ingresses").BeginArray();
  for (const MoonMonthIngress& ingress : month.ingresses) {
    j.BeginObject();
    j.Key("utc").String(UtcMinuteText(ingress.minute));
    j.Key("local").String(LocalMinuteText(ingress.minute, ingress.offsetSeconds));
    j.Key("from").String(SignCodeOf(ingress.from));
    j.Key("to").String(SignCodeOf(ingress.to));
    j.EndObject();
  }
  j.EndArray();
  j.Key("phases").BeginArray();
  for (const MoonMonthPhase& phase : month.phases) {
    j.BeginObject();
    j.Key("kind").String(QuarterWord(phase.kind));
    j.Key("utc").String(UtcMinuteText(phase.minute));
    j.Key("local").String(LocalMinuteText(phase.minute, phase.offsetSeconds));
    j.EndObject();
  }
  j.EndArray();
  // The key is always written: null without a birth, so a reader can rely on it being there.
  j.Key("personal");
  if (!month.natal) {
    j.Null();
  } else {
    j.BeginObject();
    j.Key("natalSign").String(SignCodeOf(month.natal->sign));
    j.Key("natalNakshatra").String(NatalNakshatraName(*month.natal));
    // Raw writes a JSON boolean rather than a quoted string.
    j.Key("timeUnknown").Raw(month.natal->timeUnknown ? "true" : "false");
    j.Key("periods").BeginArray();
    for (const PersonalPeriod& period : month.periods) {
      j.BeginObject();
      j.Key("kind").String(PersonalKindWord(period.kind));
      j.Key("fromUtc").String(UtcMinuteText(period.span.from));
      j.Key("toUtc").String(UtcMinuteText(period.span.until));
      j.EndObject();
    }
    j.EndArray();
    j.EndObject();
  }
  // The trailing newline makes the output end in a full line.
  return std::move(j).Finish() + '\n';
}

std::string CalendarText(const MoonMonth& month, std::string_view personName) {
  std::string text = "The Moon in " + MonthTitle(month) + ", on the " + month.zoneId + " clock, " +
                     std::string(ZodiacWord(month.zodiac)) + " zodiac\n";
  text += "\nQuarters\n";
  for (const MoonMonthPhase& phase : month.phases) {
    text += "  " + ShortLocal(phase.minute, phase.offsetSeconds) + "  " +
            std::string(QuarterName(phase.kind)) + '\n';
  }
  text += "\nThe Moon enters\n";
  for (const MoonMonthIngress& ingress : month.ingresses) {
    text += "  " + ShortLocal(ingress.minute, ingress.offsetSeconds) + "  " +
            std::string(SignNameOf(ingress.to)) + '\n';
  }
  text += "\nDays\n";
  for (const MoonMonthDay& day : month.days) {
    std::array<char, 8> number{};
    std::snprintf(number.data(), number.size(), "%2d", day.day);
    std::string signs;
    // Several signs on one day are joined with ", ", and no separator is put before the first.
    for (const int sign : day.signs) signs += (signs.empty() ? "" : ", ") + std::string(SignNameOf(sign));
    text += "  " + std::string(number.data()) + "  " + signs + '\n';
  }
  if (month.natal) {
    const NatalMoon& natal = *month.natal;
    text += '\n';
    // Without a name, the heading falls back to a generic one.
    text += personName.empty() ? std::string("The person's days") : std::string(personName) + "'s days";
    text += " (natal Moon in " + std::string(SignNameOf(natal.sign)) + ", birth star " +
            NatalNakshatraName(natal) + ")\n";
    if (natal.timeUnknown)
      text += "  The birth time is not known: the natal sign and star are those of noon.\n";
    // The heading is still followed by a line, so the section never ends bare.
    if (month.periods.empty()) text += "  none this month\n";
    for (const PersonalPeriod& period : month.periods) {
      // Each end of a period takes its own offset, so a period that spans a clock change shows
      // both ends in the offset then in force.
      text += "  " + ShortLocal(period.span.from, OffsetOf(month, period.span.from)) + " to " +
              ShortLocal(period.span.until, OffsetOf(month, period.span.until)) + "  " +
              PersonalSummary(period.kind, natal) + '\n';
    }
  }
  return text;
}

CalendarOutcome RunCalendar(const CalendarArguments& calendar, const ChartArguments& given, Atlas& atlas,
                            const Clock& clock) {
  // The month, zodiac and zone are checked before any birth is read, so their errors are reported
  // first.
  const auto wanted = ReadCalendarMonth(calendar.month);
  if (!wanted) return {false, MonthProblem(calendar.month)};
  const auto zodiac = ZodiacFromWord(given.zodiac);
  if (!zodiac) return {false, "--zodiac " + Quoted(given.zodiac) + ": expected tropical or sidereal"};
  // An empty --calendar-tz means this computer's zone, which is checked like a given one.
  const std::string zoneId = calendar.zoneId.empty() ? ComputerZoneId() : calendar.zoneId;
  if (!IsKnownZone(zoneId)) {
    // A non-empty reason from ZoneFileProblem is used instead of the generic unknown-zone message.
    if (std::string why = ZoneFileProblem(zoneId); !why.empty()) {
      return {false, "--calendar-tz " + Quoted(zoneId) + ": " + why};
    }
    return {false,
            "--calendar-tz " + Quoted(zoneId) + ": unknown time zone; give an IANA id such as Europe/London"};
  }

  std::optional<NatalMoon> natal;
  std::string personName;
  if (calendar.birthGiven) {
    // The copy takes the place's coordinates and zone without altering the caller's arguments.
    ChartArguments args = given;
    if (args.place) {
      PlaceChoice choice = ResolvePlace(atlas, *args.place);
      if (!choice.place) return {false, std::move(choice.error)};
      ApplyPlace(*choice.place, args);
      // The place's zone is used only when neither --zone/--dst nor --tz was given, so explicit
      // clock options win.
      if (!args.zoneGiven && args.tz.empty()) args.tz = PlaceZoneId(*choice.place);
    }
    const bool nearestWanted = args.tz == "nearest";
    // nearest needs the atlas, so its absence is reported before parsing.
    if (nearestWanted && !atlas.Available()) return {false, "--tz nearest: " + std::string(atlas.Problem())};
    const ParsedRequest parsed =
        ParseChartArguments(args, nearestWanted ? AtlasNearestZone(atlas) : NearestZoneFinder{});
    if (const auto* refused = std::get_if<BirthRefusal>(&parsed)) {
      // Availability is checked again: if the atlas failed while finding the zone, its problem is
      // reported instead of the parser's refusal.
      if (nearestWanted && !atlas.Available())
        return {false, "--tz nearest: " + std::string(atlas.Problem())};
      return {false, OptionMessage(*refused)};
    }
    const BirthData& data = std::get<ChartRequest>(parsed).birth;
    natal = NatalMoonOf(data, *zodiac);
    // A negative sign or a nakshatra of 0 marks a natal Moon that could not be computed.
    if (natal->sign < 0 || natal->nakshatra == 0) return {false, "the Moon's sign could not be determined"};
    personName = data.name;
  }

  const auto month = ComputeMoonMonth(wanted->year, wanted->month, zoneId, *zodiac, natal);
  // An empty result is reported with the same month message as an unreadable month.
  if (!month) return {false, MonthProblem(calendar.month)};
  switch (calendar.form) {
    case CalendarForm::kJson:
      return {true, CalendarJson(*month)};
    case CalendarForm::kIcs:
      // The clock is read only here, for the file's stamp.
      return {true, MoonMonthIcs(*month, personName, clock.UtcSeconds())};
    case CalendarForm::kText:
      break;
  }
  // kText breaks out of the switch and reaches this return.
  return {true, CalendarText(*month, personName)};
}

}  // namespace orvane::cli
