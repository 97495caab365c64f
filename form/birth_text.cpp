#include "form/birth_text.h"

#include <algorithm>

#include "chart/text.h"

namespace orvane {

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

bool IsDigits(std::string_view text, std::size_t least, std::size_t most) {
  return text.size() >= least && text.size() <= most && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

bool IsWord(std::string_view text, std::string_view word, WordCase wordCase) {
  if (wordCase == WordCase::kExact) return text == word;
  return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(),
                                                  [](char a, char b) { return AsciiLower(a) == b; });
}

std::optional<CivilDate> ReadTextDate(std::string_view text) {
  const auto parts = SplitText(text, '-');
  if (parts.size() != 3 || !IsDigits(parts[0], 4, 4) || !IsDigits(parts[1], 1, 2) ||
      !IsDigits(parts[2], 1, 2)) {
    return std::nullopt;
  }
  const CivilDate date{LeadingNumber(parts[0]), LeadingNumber(parts[1]), LeadingNumber(parts[2])};
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return std::nullopt;
  return date;
}

std::optional<ClockTime> ReadTextClockTime(std::string_view text) {
  const auto parts = SplitText(text, ':');
  if (parts.size() != 2 || !IsDigits(parts[0], 1, 2) || !IsDigits(parts[1], 2, 2)) return std::nullopt;
  const ClockTime time{LeadingNumber(parts[0]), LeadingNumber(parts[1])};
  if (time.hour > 23 || time.minute > 59) return std::nullopt;
  return time;
}

std::optional<TextCoordinate> ReadTextCoordinate(std::string_view text, char positive, char negative) {
  if (text.empty()) return std::nullopt;
  const char hemisphere = AsciiLower(text.back());
  const auto parts = SplitText(text.substr(0, text.size() - 1), ':');
  if ((hemisphere != AsciiLower(positive) && hemisphere != AsciiLower(negative)) || parts.size() != 2 ||
      !IsDigits(parts[0], 1, std::string_view::npos) || !IsDigits(parts[1], 1, std::string_view::npos)) {
    return std::nullopt;
  }
  return TextCoordinate{parts[0], parts[1], hemisphere == AsciiLower(negative)};
}

std::optional<Fold> ReadFoldWord(std::string_view text, WordCase wordCase) {
  if (text.empty() || IsWord(text, "earlier", wordCase)) return Fold::Earlier;
  if (IsWord(text, "later", wordCase)) return Fold::Later;
  return std::nullopt;
}

}  // namespace orvane
