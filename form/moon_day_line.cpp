#include "form/moon_day_line.h"

#include <array>
#include <cstdlib>

#include "reading/reading_export.h"
#include "reading/sign_table.h"

namespace orvane {
namespace {

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 1, '0');
  return text;
}

std::string ChangeTime(const MoonDayPasses& passes, int minuteOfDay) {
  return passes.changeTime ? passes.changeTime(minuteOfDay) : ClockText(minuteOfDay);
}

bool CloseToAChange(const MoonDay& day, int birthMinute, const MoonDayPasses& passes) {
  for (const MoonDayChange& change : day.changes) {
    const int apart = passes.minutesFromBirth ? passes.minutesFromBirth(change.minuteOfDay)
                                              : birthMinute - change.minuteOfDay;
    if (std::abs(apart) <= kMoonDayCloseMinutes) return true;
  }
  return false;
}

// "Leo, then Virgo from 01:30, Leo from 02:00, Virgo from 02:30"
std::string SignSequence(const MoonDay& day, const MoonDayPasses& passes) {
  std::string text(SignName(day.signAtStart));
  for (std::size_t i = 0; i < day.changes.size(); ++i) {
    text += i == 0 ? ", then " : ", ";
    text += SignName(day.changes[i].to);
    text += " from ";
    text += ChangeTime(passes, day.changes[i].minuteOfDay);
  }
  return text;
}

}  // namespace

std::string ClockText(int minuteOfDay) {
  return TwoDigits(minuteOfDay / 60) + ":" + TwoDigits(minuteOfDay % 60);
}

std::string DateText(int year, int month, int day) {
  const std::string_view monthName =
      month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)] : std::string_view("?");
  return std::to_string(day) + " " + std::string(monthName) + " " + std::to_string(year);
}

std::string_view SignName(std::string_view code) {
  const Sign* sign = FindSign(code);
  return sign != nullptr ? sign->name : code;
}

std::string SignAtMinute(const MoonDay& day, int minuteOfDay) {
  std::string sign = day.signAtStart;
  for (const MoonDayChange& change : day.changes) {
    if (change.minuteOfDay <= minuteOfDay) sign = change.to;
  }
  return sign;
}

std::string HoursOfSign(const MoonDay& day, std::string_view sign, const MoonDayPasses& passes) {
  // The day's stretches in order: the start's sign until the first change,
  // then each change's sign until the next.
  std::string hours;
  const auto add = [&hours](const std::string& stretch) {
    if (!hours.empty()) hours += " and ";
    hours += stretch;
  };
  const std::size_t count = day.changes.size();
  if (day.signAtStart == sign) {
    add(count == 0 ? "all day" : "before " + ChangeTime(passes, day.changes.front().minuteOfDay));
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (day.changes[i].to != sign) continue;
    const std::string from = ChangeTime(passes, day.changes[i].minuteOfDay);
    add(i + 1 < count ? "from " + from + " to " + ChangeTime(passes, day.changes[i + 1].minuteOfDay)
                      : "from " + from + " on");
  }
  return hours;
}

std::string MoonDayLine(const MoonDay& day, std::optional<int> birthMinute, const MoonDayPasses& passes) {
  const std::string date = DateText(day.year, day.month, day.day);
  const std::string start(SignName(day.signAtStart));

  if (day.changes.empty()) {
    if (!birthMinute) {
      return "The Moon stayed in " + start + " all day on " + date + ", so your Moon sign is " + start +
             " even without a birth time.";
    }
    return "The Moon stayed in " + start + " all day on " + date + ", so your Moon sign is " + start +
           " whatever the hour of your birth.";
  }

  // Without a birth time: the sign shown (noon's unless another is asked
  // for) and the hours for which it holds.
  const std::string shown = passes.birthSign.empty() ? SignAtMinute(day, 12 * 60) : passes.birthSign;
  const std::string shownHours = " Shown here: " + std::string(SignName(shown)) + ", the sign for births " +
                                 HoursOfSign(day, shown, passes) + ".";

  if (day.changes.size() > 1) {
    // Without a birth time the hours of the sign shown take the place of
    // the whole sequence, which the other sign's button completes.
    if (!birthMinute) return "The clock was changed on " + date + "." + shownHours;
    std::string line = "The clock was changed on " + date + ": " + SignSequence(day, passes) + ".";
    if (CloseToAChange(day, *birthMinute, passes)) line += " The exact minute decides.";
    return line;
  }

  const MoonDayChange& change = day.changes.front();
  const std::string from(SignName(change.from));
  const std::string to(SignName(change.to));
  const std::string at = ChangeTime(passes, change.minuteOfDay);
  if (!birthMinute) {
    return "On " + date + " the Moon moved from " + from + " into " + to + " at " + at + "." + shownHours;
  }
  if (CloseToAChange(day, *birthMinute, passes)) {
    const std::string birth =
        passes.birthTime.empty() ? "your birth" : "your birth (" + passes.birthTime + ")";
    return "On " + date + " the Moon entered " + to + " at " + at + ", minutes from " + birth +
           ": your sign depends on the exact minute (" + from + " before, " + to + " after).";
  }
  if (!passes.birthTime.empty()) {
    // The birth's clock time happened twice: the line says on which side
    // of the change the birth fell, as the sign shown does.
    const bool after = passes.birthSign == change.to;
    return "On " + date + " the Moon entered " + to + " at " + at + ". Your birth, at " + passes.birthTime +
           ", came " + (after ? "after: " + to : "before: " + from) + ".";
  }
  return "On " + date + " the Moon entered " + to + " at " + at + ". Born before then, your Moon sign is " +
         from + "; from then on, " + to + ".";
}

std::string OtherSignOfDay(const MoonDay& day, std::string_view shownSign) {
  if (!day.signAtStart.empty() && day.signAtStart != shownSign) return day.signAtStart;
  for (const MoonDayChange& change : day.changes) {
    if (!change.to.empty() && change.to != shownSign) return change.to;
  }
  return {};
}

}  // namespace orvane
