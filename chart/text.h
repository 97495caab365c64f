#pragma once
// Small text helpers that the chart, the Moon chart and the form share.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

// ASCII only, whatever the locale: '0' to '9', and 'A' to 'Z' made small.
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `s` without its leading and trailing spaces (only ' ', not other blanks).
constexpr std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A whole number written without leading zeros or decimals; the fraction is
// cut off. Values that are not finite, or beyond 1e15 (no angle, count of
// days or year comes near), are written as 0 rather than risking an
// undefined conversion.
std::string WholeNumber(double v);

// The same text appended to `text`.
void AppendWholeNumber(double v, std::string& text);

// The most characters the same text takes: 1e15 has 16 digits, and a minus.
inline constexpr std::size_t kMaxWholeNumberChars = 17;

// The same text written at `out`, which has room for kMaxWholeNumberChars;
// returns the end.
char* PutWholeNumber(double v, char* out);

// One text field of every row of a table, written one after another, each
// exactly `Width` characters: the joined texts that are indexed by position
// ("AriTau..."), derived from the table instead of written out a second time.
// Every field must have `Width` characters (the tables assert it).
template <std::size_t Width, typename Row, std::size_t N>
constexpr std::array<char, Width * N> JoinFixedWidth(const std::array<Row, N>& rows,
                                                     std::string_view Row::*field) {
  std::array<char, Width * N> joined{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::string_view text = rows[i].*field;
    for (std::size_t c = 0; c < Width; ++c) joined[i * Width + c] = text[c];
  }
  return joined;
}

}  // namespace orvane
