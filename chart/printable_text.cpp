#include "chart/printable_text.h"

#include <algorithm>

#include "chart/utf8.h"

namespace orvane {
namespace {

constexpr std::string_view kEllipsis = "...";

// Characters that could break the line or turn the terminal's text around.
bool IsUnprintable(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F)          // C0, DEL, C1
         || c == 0x061C || c == 0x200E || c == 0x200F  // bidirectional marks
         || (c >= 0x202A && c <= 0x202E)               // embeddings and overrides
         || (c >= 0x2066 && c <= 0x2069)               // isolates
         || c == 0x2028 || c == 0x2029;                // line and paragraph separators
}

}  // namespace

bool IsPrintableText(std::string_view text) {
  while (!text.empty()) {
    const auto [code, length] = DecodeUtf8Char(text);
    if (length == 0 || IsUnprintable(code)) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::string PrintableText(std::string_view text, std::size_t maxBytes) {
  maxBytes = std::max(maxBytes, kEllipsis.size());
  std::string out;
  out.reserve(std::min(text.size(), maxBytes));
  // Where the text would be cut if an ellipsis had to follow.
  std::size_t cut = 0;
  while (!text.empty()) {
    const auto [code, length] = DecodeUtf8Char(text);
    std::string_view piece = text.substr(0, length);
    if (code == '\t' || code == '\n' || code == '\r') {
      piece = " ";
    } else if (length == 0 || IsUnprintable(code)) {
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

}  // namespace orvane
