/*
 * Shifts every code point of a text up by kScrambleOffset, and back down again, after decoding the
 * UTF-8 so that malformed bytes become U+FFFD.
 */
#include "form/scrambler.h"

#include <vector>

#include "chart/utf8.h"

namespace orvane {
namespace {

// Malformed sequences decode to U+FFFD, one per offending byte.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto [code, length] = DecodeUtf8Char(text);
    out.push_back(length == 0 ? kReplacementCharacter : code);
    // A zero length means nothing decoded, so one byte is skipped; otherwise the loop would never
    // end.
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return out;
}

}  // namespace

std::string ScrambleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : DecodeUtf8(text)) AppendUtf8(out, c + kScrambleOffset);
  return out;
}

std::string UnscrambleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : DecodeUtf8(text)) {
    // A code point below the offset would wrap below zero, and U+FFFD marks undecodable bytes;
    // both come back as U+FFFD.
    AppendUtf8(
        out, c < kScrambleOffset || c == kReplacementCharacter ? kReplacementCharacter : c - kScrambleOffset);
  }
  return out;
}

}  // namespace orvane
