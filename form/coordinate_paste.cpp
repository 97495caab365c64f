/*
 * Reads pasted text as one or two coordinates and returns them rounded to degrees and minutes.
 * Reader splits the text into groups of up to three numbers, each number with an optional sign and
 * degree, minute or second mark, and each group with an optional hemisphere letter or word before
 * or after it. Evaluate turns each group into signed decimal degrees. ParseCoordinatePaste assigns
 * each value an axis from its hemisphere, its order or the target box, checks the range and
 * rounds. Any piece that cannot be read refuses the whole paste.
 */
#include "form/coordinate_paste.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "chart/text.h"

namespace orvane {

// Rounds the magnitude to whole minutes so that a carry lands in the degrees, e.g. 12.9999 gives
// 780 minutes, which is 13° 0′.
DegreesMinutes RoundToMinutes(double degrees) {
  // Angles only: anything beyond a turn, or not a number, is no coordinate.
  if (!(std::fabs(degrees) <= 360.0)) return {};
  const double totalMinutes = std::nearbyint(std::fabs(degrees) * 60.0);
  const auto whole = static_cast<long long>(totalMinutes);
  // The negative flag is set only when some minute is left, so -0.004 becomes an unsigned 0° 0′
  // and never shows a minus zero.
  return {static_cast<int>(whole / 60), static_cast<int>(whole % 60), degrees < 0 && whole != 0};
}

namespace {

enum class Mark { None, Degrees, Minutes, Seconds };

// One number as written: explicitSign is true for a typed + or minus, fraction for a decimal
// point, and mark is the symbol that followed it.
struct Number {
  double value = 0;
  bool signedNegative = false;
  bool explicitSign = false;
  bool fraction = false;
  Mark mark = Mark::None;
};

struct Group {
  std::vector<Number> numbers;
  char hemisphere = 0;  // 'N', 'S', 'E', 'W' or 0
};

// The marks as pages write them, UTF-8: degree, ordinal and ring signs;
// primes, quotes and their typographic forms.
struct Symbol {
  std::string_view text;
  Mark mark;
};
// Order matters: two apostrophes are tried before one, so "''" reads as seconds rather than two
// minute marks, and a no-break space is skipped like a blank.
constexpr std::array<Symbol, 11> kSymbols = {{
    {"\xC2\xB0", Mark::Degrees},      // °
    {"\xC2\xBA", Mark::Degrees},      // º
    {"\xCB\x9A", Mark::Degrees},      // ˚
    {"\xE2\x80\xB2", Mark::Minutes},  // ′
    {"\xE2\x80\x99", Mark::Minutes},  // ’
    {"\xE2\x80\xB3", Mark::Seconds},  // ″
    {"\xE2\x80\x9D", Mark::Seconds},  // ”
    {"''", Mark::Seconds},
    {"\"", Mark::Seconds},
    {"'", Mark::Minutes},
    {"\xC2\xA0", Mark::None},  // no-break space
}};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Returns false at the first character it cannot place, so the whole paste is refused rather
  // than read in part.
  bool Read(std::vector<Group>& groups) {
    Group current;
    const auto close = [&] {
      if (!current.numbers.empty()) groups.push_back(current);
      // A hemisphere given with no numbers after it leaves the group dangling, and close then
      // reports failure.
      const bool dangling = current.numbers.empty() && current.hemisphere != 0;
      current = Group{};
      return !dangling;
    };
    std::size_t i = 0;
    while (i < text_.size()) {
      const char c = text_[i];
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        ++i;
      } else if (c == ',' || c == ';' || c == '/') {
        if (!close()) return false;
        ++i;
      } else if (const char hemisphere = Hemisphere(i); hemisphere != 0) {
        // A hemisphere after numbers ends their group, as in "12 30 N"; otherwise it is a prefix
        // for the numbers to come, as in "N 12 30", and two prefixes in a row are refused.
        if (!current.numbers.empty() && current.hemisphere == 0) {
          current.hemisphere = hemisphere;
          close();
        } else {
          if (!current.numbers.empty()) close();
          if (current.hemisphere != 0) return false;
          current.hemisphere = hemisphere;
        }
      } else if (IsAsciiDigit(c) || c == '-' || c == '+' || c == '.' || c == '\xE2') {
        std::size_t start = i;
        Number number;
        if (c == '-' || c == '+' || text_.substr(i, 3) == "\xE2\x88\x92") {  // U+2212 minus
          number.explicitSign = true;
          number.signedNegative = c != '+';
          i += c == '\xE2' ? 3 : 1;
          start = i;
        } else if (c == '\xE2') {
          // Any other 0xE2 sequence must be one of the marks, and is otherwise refused.
          if (!ReadMark(i, current)) return false;
          continue;
        }
        while (i < text_.size() && (IsAsciiDigit(text_[i]) || text_[i] == '.')) ++i;
        const std::string_view digits = text_.substr(start, i - start);
        // Refuses a sign with no digits, a lone point and two points, so "1.2.3" is not read.
        if (digits.empty() || digits.find('.') != digits.rfind('.') || digits == ".") return false;
        number.fraction = digits.find('.') != std::string_view::npos;
        // from_chars reads the point whatever the locale says.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number.value);
        if (error != std::errc() || end != digits.data() + digits.size()) return false;
        // A sign, or a number after a decimal degree or after seconds, starts
        // the next value.
        if (!current.numbers.empty()) {
          const Number& last = current.numbers.back();
          // A group is already full at three numbers: degrees, minutes and seconds.
          if (number.explicitSign || last.fraction || last.mark == Mark::Seconds ||
              current.numbers.size() == 3) {
            if (!close()) return false;
          }
        }
        current.numbers.push_back(number);
      } else {
        if (!ReadMark(i, current)) return false;
      }
    }
    return close();
  }

 private:
  // N, S, E, W and the words North, South, East, West, either case.
  char Hemisphere(std::size_t& i) const {
    constexpr std::array<std::string_view, 4> kWords = {"north", "south", "east", "west"};
    for (const std::string_view word : kWords) {
      const std::string_view rest = text_.substr(i, word.size());
      bool same = rest.size() == word.size();
      for (std::size_t k = 0; same && k < word.size(); ++k) {
        // ORing with 0x20 lowercases an ASCII letter, so "North" and "NORTH" both match.
        same = (rest[k] | 0x20) == word[k];
      }
      // The word must not run into more letters, so "Eastbourne" is not read as East, and its
      // single E fails the same test.
      if (same && !IsLetterAt(i + word.size())) {
        i += word.size();
        return static_cast<char>(word[0] - 'a' + 'A');
      }
    }
    // Clearing 0x20 uppercases an ASCII letter for the one-letter form.
    const char c = static_cast<char>(text_[i] & ~0x20);
    if ((c == 'N' || c == 'S' || c == 'E' || c == 'W') && !IsLetterAt(i + 1)) {
      ++i;
      return c;
    }
    return 0;
  }

  bool IsLetterAt(std::size_t i) const {
    if (i >= text_.size()) return false;
    const char c = static_cast<char>(text_[i] | 0x20);
    return c >= 'a' && c <= 'z';
  }

  bool ReadMark(std::size_t& i, Group& current) const {
    for (const Symbol& symbol : kSymbols) {
      if (text_.substr(i, symbol.text.size()) != symbol.text) continue;
      i += symbol.text.size();
      if (symbol.mark == Mark::None) return true;
      // A mark needs an unmarked number before it; "°" alone or "12°°" is refused.
      if (current.numbers.empty() || current.numbers.back().mark != Mark::None) return false;
      current.numbers.back().mark = symbol.mark;
      return true;
    }
    return false;
  }

  std::string_view text_;
};

struct Value {
  double degrees = 0;  // signed: negative South or West
  char hemisphere = 0;
  bool marked = false;  // a degree sign or a decimal fraction or a sign
};

// Unmarked numbers fill the next free part and marked ones go to their own part, and the parts
// must come in the order degrees, minutes, seconds. For example "12 30" reads as 12 + 30/60 =
// 12.5, while "30′ 12°" is refused because degrees would come after minutes.
std::optional<Value> Evaluate(const Group& group) {
  std::array<std::optional<double>, 3> parts;  // degrees, minutes, seconds
  std::size_t next = 0;
  bool marked = false;
  bool negative = false;
  for (std::size_t k = 0; k < group.numbers.size(); ++k) {
    const Number& number = group.numbers[k];
    // A sign may lead the group only; a sign inside it is refused.
    if (number.explicitSign && k != 0) return std::nullopt;
    std::size_t slot = next;
    if (number.mark == Mark::Degrees) slot = 0;
    if (number.mark == Mark::Minutes) slot = 1;
    if (number.mark == Mark::Seconds) slot = 2;
    if (slot > 2 || slot < next || parts[slot]) return std::nullopt;
    // Only the last part may carry a fraction.
    if (k + 1 < group.numbers.size() && number.fraction) return std::nullopt;
    parts[slot] = number.value;
    next = slot + 1;
    // A marked value shows it is a coordinate on its own, which a single pasted value needs when
    // it has no hemisphere.
    marked = marked || number.mark == Mark::Degrees || number.fraction || number.explicitSign;
    negative = negative || number.signedNegative;
  }
  if (!parts[0]) return std::nullopt;
  if (parts[1].value_or(0) >= 60 || parts[2].value_or(0) >= 60) return std::nullopt;
  // A minus together with S or W is contradictory and is refused rather than negated twice.
  if (negative && (group.hemisphere == 'S' || group.hemisphere == 'W')) return std::nullopt;
  double value = *parts[0] + parts[1].value_or(0) / 60.0 + parts[2].value_or(0) / 3600.0;
  if (negative || group.hemisphere == 'S' || group.hemisphere == 'W') value = -value;
  return Value{value, group.hemisphere, marked || group.hemisphere != 0};
}

std::optional<CoordinateAxis> AxisOf(char hemisphere) {
  if (hemisphere == 'N' || hemisphere == 'S') return CoordinateAxis::Latitude;
  if (hemisphere == 'E' || hemisphere == 'W') return CoordinateAxis::Longitude;
  return std::nullopt;
}

}  // namespace

std::optional<PastedCoordinates> ParseCoordinatePaste(std::string_view text, CoordinateAxis box) {
  // Texts longer than 200 bytes are refused before any reading.
  if (text.size() > 200) return std::nullopt;
  std::vector<Group> groups;
  if (!Reader(text).Read(groups) || groups.empty() || groups.size() > 2) return std::nullopt;

  std::vector<Value> values;
  for (const Group& group : groups) {
    const auto value = Evaluate(group);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }

  std::array<std::optional<CoordinateAxis>, 2> axes;
  for (std::size_t k = 0; k < values.size(); ++k) axes[k] = AxisOf(values[k].hemisphere);
  if (values.size() == 1) {
    if (!axes[0]) {
      // A lone bare number such as "12" is refused; a marked one goes to the axis of the box it
      // was pasted into.
      if (!values[0].marked) return std::nullopt;
      axes[0] = box;
    }
  } else {
    if (!axes[0] && !axes[1]) {
      // Two unlabelled values read as latitude, then longitude; when only one is labelled, the
      // other takes the other axis.
      axes[0] = CoordinateAxis::Latitude;
      axes[1] = CoordinateAxis::Longitude;
    } else if (!axes[0]) {
      axes[0] = *axes[1] == CoordinateAxis::Latitude ? CoordinateAxis::Longitude : CoordinateAxis::Latitude;
    } else if (!axes[1]) {
      axes[1] = *axes[0] == CoordinateAxis::Latitude ? CoordinateAxis::Longitude : CoordinateAxis::Latitude;
    }
    // Two values on the same axis, e.g. "12 N, 40 S", are refused.
    if (axes[0] == axes[1]) return std::nullopt;
  }

  PastedCoordinates result;
  for (std::size_t k = 0; k < values.size(); ++k) {
    // Latitude may reach 90 degrees and longitude 180 degrees; a value beyond its limit refuses
    // the paste.
    const double limit = axes[k] == CoordinateAxis::Latitude ? 90.0 : 180.0;
    if (std::fabs(values[k].degrees) > limit) return std::nullopt;
    auto& slot = axes[k] == CoordinateAxis::Latitude ? result.latitude : result.longitude;
    slot = RoundToMinutes(values[k].degrees);
  }
  return result;
}

}  // namespace orvane
