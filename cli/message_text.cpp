#include "cli/message_text.h"

#include <algorithm>

namespace orvane::cli {
namespace {

constexpr std::string_view kProgramPrefix = "orvane-chart: ";
constexpr std::string_view kEllipsis = "...";

// The length of the valid UTF-8 sequence that starts `text`, with its code
// point; 0 when the first byte does not start one (stray continuation byte,
// overlong form, surrogate, beyond U+10FFFF, cut short).
std::size_t DecodeOne(std::string_view text, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (next & 0x3Fu);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Characters that could break the line or turn the terminal's text around.
bool IsUnprintable(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F)          // C0, DEL, C1
         || c == 0x061C || c == 0x200E || c == 0x200F  // bidirectional marks
         || (c >= 0x202A && c <= 0x202E)               // embeddings and overrides
         || (c >= 0x2066 && c <= 0x2069)               // isolates
         || c == 0x2028 || c == 0x2029;                // line and paragraph separators
}

}  // namespace

std::string PrintableText(std::string_view text, std::size_t maxBytes) {
  maxBytes = std::max(maxBytes, kEllipsis.size());
  std::string out;
  out.reserve(std::min(text.size(), maxBytes));
  // Where the text would be cut if an ellipsis had to follow.
  std::size_t cut = 0;
  while (!text.empty()) {
    char32_t code = 0;
    const std::size_t length = DecodeOne(text, code);
    std::string_view piece = text.substr(0, length);
    if (length == 0) {
      piece = "?";
    } else if (code == '\t' || code == '\n' || code == '\r') {
      piece = " ";
    } else if (IsUnprintable(code)) {
      piece = "?";
    }
    text.remove_prefix(std::max<std::size_t>(length, 1));
    if (out.size() + piece.size() > maxBytes) {
      out.resize(cut);
      out += kEllipsis;
      return out;
    }
    out += piece;
    if (out.size() + kEllipsis.size() <= maxBytes) cut = out.size();
  }
  return out;
}

std::string MessageLine(std::string_view message, std::string_view suffix) {
  const std::size_t room = kLongestMessageLine - kProgramPrefix.size() - suffix.size() - 1;
  std::string line(kProgramPrefix);
  line += PrintableText(message, room);
  line += suffix;
  line += '\n';
  return line;
}

}  // namespace orvane::cli
