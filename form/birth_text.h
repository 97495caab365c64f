#pragma once
// A birth written as text outside the window: the pieces that orvane-chart's
// options and the people file's cells share ("1992-04-12", "05:30",
// "77:13E", "earlier"). Each reader says only whether the text has the
// form; the caller words its own message and checks its own limits.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "chart/calendar.h"
#include "form/birth_form.h"  // ClockTime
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

}  // namespace orvane
