#include "form/birth_clock.h"

#include <array>

#include "chart/chart_table.h"
#include "chart/time_scale.h"
#include "form/find_command.h"
#include "form/moon_day_line.h"
#include "moon/moon_chart.h"
#include "moon/moon_sign.h"
#include "moon/sidereal_moon.h"

namespace orvane {
namespace {

std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

std::string ClockText(int hour, int minute, int second, bool withSeconds) {
  std::string text = TwoDigits(hour) + ':' + TwoDigits(minute);
  if (withSeconds) text += ':' + TwoDigits(second);
  return text;
}

std::string PlaceOfZone(std::string_view zoneId) {
  const auto slash = zoneId.rfind('/');
  std::string place(slash == std::string_view::npos ? zoneId : zoneId.substr(slash + 1));
  for (char& c : place) {
    if (c == '_') c = ' ';
  }
  return place;
}

int FormYear(const BirthForm& form) { return LeadingNumber(form.year); }
int FormDay(const BirthForm& form) { return LeadingNumber(form.day); }

}  // namespace

double LongitudeEastOf(const BirthForm& form) {
  const double degrees = LeadingNumber(form.lonDeg) + LeadingNumber(form.lonMin) / 60.0;
  return form.east ? degrees : -degrees;
}

std::optional<LocalTimeResolution> ResolveBirthClock(const BirthForm& form) {
  if (!UsesBirthplaceClock(form)) return std::nullopt;
  return ResolveLocalTime(form.zoneId, FormYear(form), form.monthIndex + 1, FormDay(form),
                          LeadingNumber(form.hour), LeadingNumber(form.minute), 0, LongitudeEastOf(form),
                          form.fold);
}

std::string SignCodeForOffset(const BirthForm& form, int utcOffsetSeconds, const Clock& clock) {
  FindSession scratch;
  StoreBirthForm(form, scratch.chart);
  StoreZoneOffset(utcOffsetSeconds, scratch.chart);
  ComputeChartAngles(scratch.chart);
  CalculateMoon(scratch.chart, scratch.moon, clock);
  ComputeChart(scratch.chart);
  const auto code = form.zodiac == Zodiac::kSidereal
                        ? SignCodeOfMoonLongitude(
                              SiderealLongitude(scratch.moon.dblMoonLongitude, scratch.chart.dblAyanamsa))
                        : SignCodeOfMoonRow(scratch.chart.astrChartPositions[1]);
  return code ? std::string(*code) : std::string();
}

std::string DescribeClockChange(const LocalTimeResolution& resolution, const BirthForm& form,
                                std::string_view place) {
  if (resolution.kind == LocalTimeKind::Unique) return {};
  const LocalClockTime& from = resolution.changedFrom;
  const LocalClockTime& to = resolution.changedTo;
  const bool seconds = from.second != 0 || to.second != 0;
  const bool sameDay = from.year == to.year && from.month == to.month && from.day == to.day;
  const bool forward = resolution.kind == LocalTimeKind::Skipped;

  std::string text;
  text += sameDay ? "On " + DateText(to.year, to.month, to.day) + " the clocks in " : "The clocks in ";
  text += place.empty() ? PlaceOfZone(form.zoneId) : std::string(place);
  text += forward ? " went forward from " : " went back from ";
  if (!sameDay) text += DateText(from.year, from.month, from.day) + ' ';
  text += ClockText(from.hour, from.minute, from.second, seconds);
  text += " to ";
  if (!sameDay) text += DateText(to.year, to.month, to.day) + ' ';
  text += ClockText(to.hour, to.minute, to.second, seconds);
  text += ", so ";
  if (!sameDay) text += DateText(FormYear(form), form.monthIndex + 1, FormDay(form)) + ' ';
  text += ClockText(LeadingNumber(form.hour), LeadingNumber(form.minute), 0, false);
  text += forward ? " never happened." : " happened twice.";
  return text;
}

std::string ClockNote(const LocalTimeResolution& resolution, const BirthForm& form, std::string_view place,
                      std::string_view outcome) {
  if (resolution.kind == LocalTimeKind::Unique) return {};
  std::string text = ClockText(LeadingNumber(form.hour), LeadingNumber(form.minute), 0, false);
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
  const bool named = !reading.abbreviation.empty() && reading.abbreviation.front() != '+' &&
                     reading.abbreviation.front() != '-';
  if (named) return text + ' ' + reading.abbreviation;
  return text + ' ' + DescribeOffset(ZoneReading{reading.utcOffsetSeconds, {}, false});
}

std::string ClockQuestion(const LocalTimeResolution& resolution, const BirthForm& form,
                          std::string_view place, std::string_view usedSign, std::string_view otherSign) {
  const bool repeated = resolution.kind == LocalTimeKind::Repeated;
  // A repeated time came first on the old offset; a skipped time read on
  // the new offset is the earlier moment, though the offset came later.
  const auto label = [repeated](bool oldOffset) {
    std::string text = oldOffset ? "on the offset before the change" : "on the offset after the change";
    if (repeated) return (oldOffset ? "the first time, " : "the second time, ") + text;
    return text + (oldOffset ? " (the later moment)" : " (the earlier moment)");
  };
  const bool usedIsOld = form.fold == Fold::Earlier;
  std::string text = DescribeClockChange(resolution, form, place);
  text += "\n\nThe two readings of the clock give different Moon signs:\n";
  text +=
      DescribeClockReading(form, resolution.used) + ", " + label(usedIsOld) + ": " + std::string(usedSign);
  if (resolution.other) {
    text += "\n" + DescribeClockReading(form, *resolution.other) + ", " + label(!usedIsOld) + ": " +
            std::string(otherSign);
  }
  text += "\n\nWhich one was the birth time read on?";
  return text;
}

std::string DescribeClockReading(const BirthForm& form, const ZoneReading& reading) {
  std::string text = ClockText(LeadingNumber(form.hour), LeadingNumber(form.minute), 0, false);
  const std::string offset = DescribeOffset(ZoneReading{reading.utcOffsetSeconds, {}, false});
  const bool named = !reading.abbreviation.empty() && reading.abbreviation.front() != '+' &&
                     reading.abbreviation.front() != '-';
  if (named) return text + ' ' + reading.abbreviation + " (" + offset + ')';
  return text + ' ' + offset;
}

}  // namespace orvane
