/*
 * Answers letter and upper-case questions from two generated, sorted tables: ranges of letters and
 * marks, and single-character mappings. Both are searched by binary search, and InOrder proves at
 * compile time that they stay sorted. UpperCaseText decodes UTF-8 one character at a time and
 * hands each one to AppendUpperCase.
 */
#include "chart/unicode_text.h"

#include <algorithm>
#include <array>

#include "chart/utf8.h"

namespace orvane {
namespace {

struct CodeRange {
  char32_t first;
  char32_t last;
};

struct UpperMapping {
  char32_t from;
  // Unused places are 0. Read by AppendUpperCase; cppcheck does not see the
  // tables' included initialisers.
  std::array<char32_t, 3> to;  // cppcheck-suppress unusedStructMember
};

#include "chart/unicode_tables.inc"

constexpr bool InOrder() {
  for (std::size_t i = 1; i < kLettersAndMarks.size(); ++i) {
    if (kLettersAndMarks[i - 1].last >= kLettersAndMarks[i].first) return false;
  }
  for (std::size_t i = 1; i < kUpperMappings.size(); ++i) {
    if (kUpperMappings[i - 1].from >= kUpperMappings[i].from) return false;
  }
  return true;
}
static_assert(InOrder(), "the searches below need the tables sorted");

}  // namespace

bool IsLetterOrMark(char32_t c) {
  const auto after =
      std::upper_bound(kLettersAndMarks.begin(), kLettersAndMarks.end(), c,
                       [](char32_t code, const CodeRange& range) { return code < range.first; });
  // upper_bound gives the first range starting after c; c lies in the range before it only if it
  // is not past that range's last.
  return after != kLettersAndMarks.begin() && c <= std::prev(after)->last;
}

void AppendUpperCase(char32_t c, std::string& out) {
  // ASCII skips the search: a to z are shifted, and every other byte is copied.
  if (c >= 'a' && c <= 'z') {
    out += static_cast<char>(c - 'a' + 'A');
    return;
  }
  if (c < 0x80) {
    out += static_cast<char>(c);
    return;
  }
  const auto found =
      std::lower_bound(kUpperMappings.begin(), kUpperMappings.end(), c,
                       [](const UpperMapping& mapping, char32_t code) { return mapping.from < code; });
  if (found == kUpperMappings.end() || found->from != c) {
    AppendUtf8(out, c);
    return;
  }
  // Unused places hold 0 and are skipped, so a mapping of one or two characters writes only those.
  for (const char32_t to : found->to) {
    if (to != 0) AppendUtf8(out, to);
  }
}

std::string UpperCaseText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto [code, length] = DecodeUtf8Char(text);
    AppendUpperCase(length == 0 ? kReplacementCharacter : code, out);
    // Skipping a single byte after a malformed sequence gives each bad byte its own U+FFFD and
    // always moves the loop forward.
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return out;
}

}  // namespace orvane
