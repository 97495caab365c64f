/*
 * Turns a typed birth into the chart's inputs through the birthplace's clock and explains skipped
 * or repeated clock times. ResolveBirthClock (or the one-argument BirthInputsOf) resolves the zone
 * offset; BirthInputsOf folds that offset, or a list entry's shift, into BirthInputs; the sign
 * functions run the Moon sign on them. The text functions read a LocalTimeResolution and word its
 * change, a short note, or the question of which reading the birth time was read on, where the two
 * readings give different signs.
 */
#include "form/birth_clock.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "chart/birth_inputs.h"
#include "chart/position_text.h"
#include "chart/time_scale.h"
#include "form/moon_day_line.h"
#include "form/time_zones.h"
#include "moon/moon_sign.h"
#include "moon/sidereal_moon.h"

namespace orvane {
namespace {

// Keeps only the last two digits: 5 gives "05", 123 gives "23".
std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// Seconds appear only when asked for: 1, 30, 5 gives "01:30" or "01:30:05".
std::string ClockText(int hour, int minute, int second, bool withSeconds) {
  std::string text = TwoDigits(hour) + ':' + TwoDigits(minute);
  if (withSeconds) text += ':' + TwoDigits(second);
  return text;
}

// The zone id's last part with underscores as spaces: "America/New_York" gives "New York"; an id
// with no slash is used whole.
std::string PlaceOfZone(std::string_view zoneId) {
  const auto slash = zoneId.rfind('/');
  std::string place(slash == std::string_view::npos ? zoneId : zoneId.substr(slash + 1));
  for (char& c : place) {
    if (c == '_') c = ' ';
  }
  return place;
}

// Resolves at whole minutes (seconds 0) with the birth's longitude and fold; a birth on a list
// entry has no birthplace clock and gets nothing.
std::optional<LocalTimeResolution> ResolveAt(const BirthData& birth, ClockTime time) {
  if (!UsesBirthplaceClock(birth)) return std::nullopt;
  return ResolveLocalTime(birth.zoneId, birth.date.year, birth.date.month, birth.date.day, time.hour,
                          time.minute, 0, LongitudeEastOf(birth), birth.fold);
}

}  // namespace

std::optional<LocalTimeResolution> ResolveBirthClock(const BirthData& birth) {
  return ResolveAt(birth, birth.time);
}

BirthInputs BirthInputsOf(const BirthData& birth, const std::optional<LocalTimeResolution>& birthClock) {
  BirthInputs inputs;
  // The birthplace's clock brings its whole offset, summer time included.
  const bool birthplaceClock = UsesBirthplaceClock(birth);
  if (!birthplaceClock) {
    // A list entry gives its shift when Zone_Calculation has one; otherwise no correction is
    // applied.
    if (const auto shift = Zone_Calculation(birth.zonePosition)) inputs = WithZoneShift(inputs, *shift);
  } else if (birthClock) {
    inputs = WithUtcOffset(inputs, birthClock->used.utcOffsetSeconds);
  }
  // Noon stands in for an unknown time.
  const ClockTime time = ComputedTime(birth);
  inputs.year = birth.date.year;
  inputs.month = birth.date.month;
  inputs.day = birth.date.day;
  inputs.hour = time.hour;
  inputs.minute = time.minute;
  // The birthplace clock's offset already holds summer time, so the box is read only for a list
  // entry.
  inputs.daylightSaving = birth.daylightSaving && !birthplaceClock;
  inputs.place = {birth.longitude.degrees, birth.longitude.minutes, birth.east,
                  birth.latitude.degrees,  birth.latitude.minutes,  birth.south};
  return HeldToChartFields(inputs);
}

BirthInputs BirthInputsOf(const BirthData& birth) {
  // Resolves at the computed time, so an unknown time is resolved at noon, whereas
  // ResolveBirthClock uses the time as typed.
  return BirthInputsOf(birth, ResolveAt(birth, ComputedTime(birth)));
}

std::string SignCodeForOffset(const BirthData& birth, int utcOffsetSeconds) {
  // Builds the inputs with no resolved clock, applies only the given offset, then holds the fields
  // to their limits again since the offset was added after.
  const auto code = MoonSignOfBirth(
      HeldToChartFields(WithUtcOffset(BirthInputsOf(birth, std::nullopt), utcOffsetSeconds)), birth.zodiac);
  return code ? std::string(*code) : std::string();
}

std::string SignCodeOf(const BirthData& birth) {
  const auto code = MoonSignOfBirth(BirthInputsOf(birth), birth.zodiac);
  return code ? std::string(*code) : std::string();
}

std::string DescribeClockChange(const LocalTimeResolution& resolution, const BirthData& birth,
                                std::string_view place) {
  // A unique time has no change to describe.
  if (resolution.kind == LocalTimeKind::Unique) return {};
  const LocalClockTime& from = resolution.changedFrom;
  const LocalClockTime& to = resolution.changedTo;
  // Seconds are shown for both boundaries as soon as either has any.
  const bool seconds = from.second != 0 || to.second != 0;
  // On one day the date leads the sentence; across days each time is written after its own date,
  // e.g. "The clocks in X went forward from <date> 23:30 to <next date> 00:30, so <date> 23:45
  // never happened."
  const bool sameDay = from.year == to.year && from.month == to.month && from.day == to.day;
  // A skipped time means the clocks went forward; otherwise they went back.
  const bool forward = resolution.kind == LocalTimeKind::Skipped;

  std::string text;
  text += sameDay ? "On " + DateText(to.year, to.month, to.day) + " the clocks in " : "The clocks in ";
  text += place.empty() ? PlaceOfZone(birth.zoneId) : std::string(place);
  text += forward ? " went forward from " : " went back from ";
  if (!sameDay) text += DateText(from.year, from.month, from.day) + ' ';
  text += ClockText(from.hour, from.minute, from.second, seconds);
  text += " to ";
  if (!sameDay) text += DateText(to.year, to.month, to.day) + ' ';
  text += ClockText(to.hour, to.minute, to.second, seconds);
  text += ", so ";
  if (!sameDay) text += DateText(birth.date.year, birth.date.month, birth.date.day) + ' ';
  // The birth time is the one typed, always without seconds.
  text += ClockText(birth.time.hour, birth.time.minute, 0, false);
  text += forward ? " never happened." : " happened twice.";
  return text;
}

std::string ClockNote(const LocalTimeResolution& resolution, const BirthData& birth, std::string_view place,
                      std::string_view outcome) {
  if (resolution.kind == LocalTimeKind::Unique) return {};
  std::string text = ClockText(birth.time.hour, birth.time.minute, 0, false);
  // E.g. with no place: "01:30 never happened that day; " then the outcome and a full stop.
  text += resolution.kind == LocalTimeKind::Skipped ? " never happened that day" : " happened twice that day";
  if (!place.empty()) {
    text += " in ";
    text += place;
  }
  text += "; ";
  text += outcome;
  text += '.';
  return text;
}

std::string ClockWithZone(int hour, int minute, const ZoneReading& reading) {
  const std::string text = ClockText(hour, minute, 0, false);
  // An abbreviation beginning with a sign is only a numeric offset, so the offset's own
  // description is written in its place.
  const bool named = !reading.abbreviation.empty() && reading.abbreviation.front() != '+' &&
                     reading.abbreviation.front() != '-';
  if (named) return text + ' ' + reading.abbreviation;
  // A reading with the offset alone is passed to DescribeOffset.
  return text + ' ' + DescribeOffset(ZoneReading{reading.utcOffsetSeconds, {}, false});
}

std::string ClockQuestion(const LocalTimeResolution& resolution, const BirthData& birth,
                          std::string_view place, std::string_view usedSign, std::string_view otherSign) {
  const bool repeated = resolution.kind == LocalTimeKind::Repeated;
  // A repeated time came first on the old offset; a skipped time read on
  // the new offset is the earlier moment, though the offset came later.
  const auto label = [repeated](bool oldOffset) {
    std::string text = oldOffset ? "on the offset before the change" : "on the offset after the change";
    if (repeated) return (oldOffset ? "the first time, " : "the second time, ") + text;
    return text + (oldOffset ? " (the later moment)" : " (the earlier moment)");
  };
  // Fold::Earlier means the used reading is the one on the offset before the change. E.g. a
  // repeated time with that fold labels the used reading "the first time, on the offset before the
  // change" and the other "the second time, on the offset after the change".
  const bool usedIsOld = birth.fold == Fold::Earlier;
  std::string text = DescribeClockChange(resolution, birth, place);
  text += "\n\nThe two readings of the clock give different Moon signs:\n";
  text +=
      DescribeClockReading(birth, resolution.used) + ", " + label(usedIsOld) + ": " + std::string(usedSign);
  // With no other reading, only the used one is listed.
  if (resolution.other) {
    text += "\n" + DescribeClockReading(birth, *resolution.other) + ", " + label(!usedIsOld) + ": " +
            std::string(otherSign);
  }
  text += "\n\nWhich one was the birth time read on?";
  return text;
}

std::string DescribeClockReading(const BirthData& birth, const ZoneReading& reading) {
  std::string text = ClockText(birth.time.hour, birth.time.minute, 0, false);
  const std::string offset = DescribeOffset(ZoneReading{reading.utcOffsetSeconds, {}, false});
  const bool named = !reading.abbreviation.empty() && reading.abbreviation.front() != '+' &&
                     reading.abbreviation.front() != '-';
  // A named zone gives "01:30 BST (UTC+01:00)"; a numeric or missing abbreviation gives the time
  // and offset only.
  if (named) return text + ' ' + reading.abbreviation + " (" + offset + ')';
  return text + ' ' + offset;
}

}  // namespace orvane
