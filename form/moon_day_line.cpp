#include "form/moon_day_line.h"

#include <array>
#include <cstdlib>

#include "chart/translation.h"
#include "reading/reading_export.h"
#include "reading/sign_table.h"

namespace orvane {
namespace {

// The line's own words in `language`, marked under "MoonDay".
std::string_view Tr(Language language, std::string_view source) {
  return Translate(language, "MoonDay", source);
}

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
std::string SignSequence(const MoonDay& day, const MoonDayPasses& passes, Language language) {
  std::string text(SignName(day.signAtStart, language));
  for (std::size_t i = 0; i < day.changes.size(); ++i) {
    //: One change in a day's list of signs: %1 the sign, %2 the clock time.
    text += FillIn(i == 0 ? Tr(language, QT_TRANSLATE_NOOP("MoonDay", ", then %1 from %2"))
                          : Tr(language, QT_TRANSLATE_NOOP("MoonDay", ", %1 from %2")),
                   {SignName(day.changes[i].to, language), ChangeTime(passes, day.changes[i].minuteOfDay)});
  }
  return text;
}

}  // namespace

std::string ClockText(int minuteOfDay) {
  return TwoDigits(minuteOfDay / 60) + ":" + TwoDigits(minuteOfDay % 60);
}

std::string DateText(int year, int month, int day, Language language) {
  const std::string_view monthName =
      month >= 1 && month <= 12
          ? Translate(language, "Month", kMonthNames[static_cast<std::size_t>(month - 1)])
          : std::string_view("?");
  return FillIn(Translate(language, "Reading", "%1 %2 %3"),
                {std::to_string(day), monthName, std::to_string(year)});
}

std::string_view SignName(std::string_view code, Language language) {
  const Sign* sign = FindSign(code);
  return sign != nullptr ? Translate(language, "Sign", sign->name) : code;
}

std::string SignAtMinute(const MoonDay& day, int minuteOfDay) {
  std::string sign = day.signAtStart;
  for (const MoonDayChange& change : day.changes) {
    if (change.minuteOfDay <= minuteOfDay) sign = change.to;
  }
  return sign;
}

std::string HoursOfSign(const MoonDay& day, std::string_view sign, const MoonDayPasses& passes,
                        Language language) {
  // The day's stretches in order: the start's sign until the first change,
  // then each change's sign until the next.
  std::string hours;
  const auto add = [&hours, language](const std::string& stretch) {
    if (!hours.empty()) hours += Tr(language, QT_TRANSLATE_NOOP("MoonDay", " and "));
    hours += stretch;
  };
  const std::size_t count = day.changes.size();
  if (day.signAtStart == sign) {
    add(count == 0 ? std::string(Tr(language, QT_TRANSLATE_NOOP("MoonDay", "all day")))
                   : FillIn(Tr(language, QT_TRANSLATE_NOOP("MoonDay", "before %1")),
                            {ChangeTime(passes, day.changes.front().minuteOfDay)}));
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (day.changes[i].to != sign) continue;
    const std::string from = ChangeTime(passes, day.changes[i].minuteOfDay);
    add(i + 1 < count ? FillIn(Tr(language, QT_TRANSLATE_NOOP("MoonDay", "from %1 to %2")),
                               {from, ChangeTime(passes, day.changes[i + 1].minuteOfDay)})
                      : FillIn(Tr(language, QT_TRANSLATE_NOOP("MoonDay", "from %1 on")), {from}));
  }
  return hours;
}

std::string MoonDayLine(const MoonDay& day, std::optional<int> birthMinute, const MoonDayPasses& passes,
                        Language language) {
  const std::string date = DateText(day.year, day.month, day.day, language);
  const std::string start(SignName(day.signAtStart, language));

  if (day.changes.empty()) {
    //: %1 the sign, %2 the date.
    if (!birthMinute) {
      return FillIn(Tr(language, QT_TRANSLATE_NOOP("MoonDay",
                                                   "The Moon stayed in %1 all day on %2, so your Moon "
                                                   "sign is %1 even without a birth time.")),
                    {start, date});
    }
    return FillIn(Tr(language, QT_TRANSLATE_NOOP("MoonDay",
                                                 "The Moon stayed in %1 all day on %2, so your Moon "
                                                 "sign is %1 whatever the hour of your birth.")),
                  {start, date});
  }

  // Without a birth time: the sign shown (noon's unless another is asked
  // for) and the hours for which it holds.
  const std::string shown = passes.birthSign.empty() ? SignAtMinute(day, 12 * 60) : passes.birthSign;
  //: Follows a sentence on the day; %1 the sign shown, %2 its clock times ("before 21:33").
  const std::string shownHours =
      FillIn(Tr(language, QT_TRANSLATE_NOOP("MoonDay", " Shown here: %1, the sign for births %2.")),
             {SignName(shown, language), HoursOfSign(day, shown, passes, language)});

  if (day.changes.size() > 1) {
    // Without a birth time the hours of the sign shown take the place of
    // the whole sequence, which the other sign's button completes.
    if (!birthMinute)
      return FillIn(Tr(language, QT_TRANSLATE_NOOP("MoonDay", "The clock was changed on %1.")), {date}) +
             shownHours;
    //: %1 the date, %2 the day's signs with their clock times.
    std::string line = FillIn(Tr(language, QT_TRANSLATE_NOOP("MoonDay", "The clock was changed on %1: %2.")),
                              {date, SignSequence(day, passes, language)});
    if (CloseToAChange(day, *birthMinute, passes))
      line += Tr(language, QT_TRANSLATE_NOOP("MoonDay", " The exact minute decides."));
    return line;
  }

  const MoonDayChange& change = day.changes.front();
  const std::string from(SignName(change.from, language));
  const std::string to(SignName(change.to, language));
  const std::string at = ChangeTime(passes, change.minuteOfDay);
  if (!birthMinute) {
    //: %1 the date, %2 the sign left, %3 the sign entered, %4 the clock time.
    return FillIn(Tr(language, QT_TRANSLATE_NOOP("MoonDay", "On %1 the Moon moved from %2 into %3 at %4.")),
                  {date, from, to, at}) +
           shownHours;
  }
  if (CloseToAChange(day, *birthMinute, passes)) {
    const std::string birth =
        passes.birthTime.empty()
            ? std::string(Tr(language, QT_TRANSLATE_NOOP("MoonDay", "your birth")))
            : FillIn(Tr(language, QT_TRANSLATE_NOOP("MoonDay", "your birth (%1)")), {passes.birthTime});
    //: %1 the date, %2 the sign entered, %3 the clock time, %4 "your birth", %5 the sign left.
    return FillIn(Tr(language, QT_TRANSLATE_NOOP("MoonDay",
                                                 "On %1 the Moon entered %2 at %3, minutes from %4: "
                                                 "your sign depends on the exact minute (%5 before, "
                                                 "%2 after).")),
                  {date, to, at, birth, from});
  }
  if (!passes.birthTime.empty()) {
    // The birth's clock time happened twice: the line says on which side
    // of the change the birth fell, as the sign shown does.
    const bool after = passes.birthSign == change.to;
    //: %1 the date, %2 the sign entered, %3 the clock time, %4 the birth's clock time, %5 the sign left.
    return FillIn(after ? Tr(language, QT_TRANSLATE_NOOP("MoonDay",
                                                         "On %1 the Moon entered %2 at %3. Your "
                                                         "birth, at %4, came after: %2."))
                        : Tr(language, QT_TRANSLATE_NOOP("MoonDay",
                                                         "On %1 the Moon entered %2 at %3. Your "
                                                         "birth, at %4, came before: %5.")),
                  {date, to, at, passes.birthTime, from});
  }
  //: %1 the date, %2 the sign entered, %3 the clock time, %4 the sign left.
  return FillIn(Tr(language, QT_TRANSLATE_NOOP("MoonDay",
                                               "On %1 the Moon entered %2 at %3. Born before then, "
                                               "your Moon sign is %4; from then on, %2.")),
                {date, to, at, from});
}

std::string OtherSignOfDay(const MoonDay& day, std::string_view shownSign) {
  if (!day.signAtStart.empty() && day.signAtStart != shownSign) return day.signAtStart;
  for (const MoonDayChange& change : day.changes) {
    if (!change.to.empty() && change.to != shownSign) return change.to;
  }
  return {};
}

}  // namespace orvane
