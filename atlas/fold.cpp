#include "atlas/fold.h"

#include <array>

#include "chart/utf8.h"

namespace orvane {
namespace {

// Base letters of U+00C0 to U+024F and of U+1E00 to U+1EFF, lower case, from
// the canonical decomposition with its marks removed, and the ligatures and
// stroked letters spelt as their usual Latin transcription. nullptr: no
// Latin base letter; the character stays as it is.
constexpr std::array<const char*, 0x250 - 0xC0> kLatinFold = {
    "a",     "a",     "a",     "a",     "a",     "a",     "ae",    "c",      // U+00C0
    "e",     "e",     "e",     "e",     "i",     "i",     "i",     "i",      // U+00C8
    "d",     "n",     "o",     "o",     "o",     "o",     "o",     nullptr,  // U+00D0
    "o",     "u",     "u",     "u",     "u",     "y",     "th",    "ss",     // U+00D8
    "a",     "a",     "a",     "a",     "a",     "a",     "ae",    "c",      // U+00E0
    "e",     "e",     "e",     "e",     "i",     "i",     "i",     "i",      // U+00E8
    "d",     "n",     "o",     "o",     "o",     "o",     "o",     nullptr,  // U+00F0
    "o",     "u",     "u",     "u",     "u",     "y",     "th",    "y",      // U+00F8
    "a",     "a",     "a",     "a",     "a",     "a",     "c",     "c",      // U+0100
    "c",     "c",     "c",     "c",     "c",     "c",     "d",     "d",      // U+0108
    "d",     "d",     "e",     "e",     "e",     "e",     "e",     "e",      // U+0110
    "e",     "e",     "e",     "e",     "g",     "g",     "g",     "g",      // U+0118
    "g",     "g",     "g",     "g",     "h",     "h",     "h",     "h",      // U+0120
    "i",     "i",     "i",     "i",     "i",     "i",     "i",     "i",      // U+0128
    "i",     "i",     "ij",    "ij",    "j",     "j",     "k",     "k",      // U+0130
    "k",     "l",     "l",     "l",     "l",     "l",     "l",     "l",      // U+0138
    "l",     "l",     "l",     "n",     "n",     "n",     "n",     "n",      // U+0140
    "n",     "n",     "n",     "n",     "o",     "o",     "o",     "o",      // U+0148
    "o",     "o",     "oe",    "oe",    "r",     "r",     "r",     "r",      // U+0150
    "r",     "r",     "s",     "s",     "s",     "s",     "s",     "s",      // U+0158
    "s",     "s",     "t",     "t",     "t",     "t",     "t",     "t",      // U+0160
    "u",     "u",     "u",     "u",     "u",     "u",     "u",     "u",      // U+0168
    "u",     "u",     "u",     "u",     "w",     "w",     "y",     "y",      // U+0170
    "y",     "z",     "z",     "z",     "z",     "z",     "z",     "s",      // U+0178
    "b",     "b",     nullptr, nullptr, nullptr, nullptr, "o",     "c",      // U+0180
    "c",     nullptr, "d",     "d",     "d",     nullptr, "e",     "e",      // U+0188
    "e",     "f",     "f",     nullptr, "g",     "hv",    "i",     "i",      // U+0190
    "k",     "k",     "l",     nullptr, nullptr, nullptr, "n",     nullptr,  // U+0198
    "o",     "o",     "oi",    "oi",    "p",     "p",     nullptr, nullptr,  // U+01A0
    nullptr, nullptr, nullptr, nullptr, "t",     "t",     nullptr, "u",      // U+01A8
    "u",     "u",     "v",     "y",     "y",     "z",     "z",     "z",      // U+01B0
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "w",      // U+01B8
    nullptr, nullptr, nullptr, nullptr, "dz",    "dz",    "dz",    "lj",     // U+01C0
    "lj",    "lj",    "nj",    "nj",    "nj",    "a",     "a",     "i",      // U+01C8
    "i",     "o",     "o",     "u",     "u",     "u",     "u",     "u",      // U+01D0
    "u",     "u",     "u",     "u",     "u",     "e",     "a",     "a",      // U+01D8
    "a",     "a",     "ae",    "ae",    "g",     "g",     "g",     "g",      // U+01E0
    "k",     "k",     "o",     "o",     "o",     "o",     "z",     "z",      // U+01E8
    "j",     "dz",    "dz",    "dz",    "g",     "g",     "hv",    "w",      // U+01F0
    "n",     "n",     "a",     "a",     "ae",    "ae",    "o",     "o",      // U+01F8
    "a",     "a",     "a",     "a",     "e",     "e",     "e",     "e",      // U+0200
    "i",     "i",     "i",     "i",     "o",     "o",     "o",     "o",      // U+0208
    "r",     "r",     "r",     "r",     "u",     "u",     "u",     "u",      // U+0210
    "s",     "s",     "t",     "t",     "g",     "g",     "h",     "h",      // U+0218
    "n",     nullptr, "ou",    "ou",    "z",     "z",     "a",     "a",      // U+0220
    "e",     "e",     "o",     "o",     "o",     "o",     "o",     "o",      // U+0228
    "o",     "o",     "y",     "y",     nullptr, nullptr, nullptr, nullptr,  // U+0230
    "db",    "qp",    nullptr, nullptr, nullptr, "l",     nullptr, "s",      // U+0238
    "z",     "",      "",      "b",     "u",     nullptr, "e",     "e",      // U+0240
    "j",     "j",     nullptr, nullptr, "r",     "r",     "y",     "y",      // U+0248
};

constexpr std::array<const char*, 0x100> kLatinExtendedAdditionalFold = {
    "a", "a", "b",     "b",     "b",     "b",     "b",     "b",      // U+1E00
    "c", "c", "d",     "d",     "d",     "d",     "d",     "d",      // U+1E08
    "d", "d", "d",     "d",     "e",     "e",     "e",     "e",      // U+1E10
    "e", "e", "e",     "e",     "e",     "e",     "f",     "f",      // U+1E18
    "g", "g", "h",     "h",     "h",     "h",     "h",     "h",      // U+1E20
    "h", "h", "h",     "h",     "i",     "i",     "i",     "i",      // U+1E28
    "k", "k", "k",     "k",     "k",     "k",     "l",     "l",      // U+1E30
    "l", "l", "l",     "l",     "l",     "l",     "m",     "m",      // U+1E38
    "m", "m", "m",     "m",     "n",     "n",     "n",     "n",      // U+1E40
    "n", "n", "n",     "n",     "o",     "o",     "o",     "o",      // U+1E48
    "o", "o", "o",     "o",     "p",     "p",     "p",     "p",      // U+1E50
    "r", "r", "r",     "r",     "r",     "r",     "r",     "r",      // U+1E58
    "s", "s", "s",     "s",     "s",     "s",     "s",     "s",      // U+1E60
    "s", "s", "t",     "t",     "t",     "t",     "t",     "t",      // U+1E68
    "t", "t", "u",     "u",     "u",     "u",     "u",     "u",      // U+1E70
    "u", "u", "u",     "u",     "v",     "v",     "v",     "v",      // U+1E78
    "w", "w", "w",     "w",     "w",     "w",     "w",     "w",      // U+1E80
    "w", "w", "x",     "x",     "x",     "x",     "y",     "y",      // U+1E88
    "z", "z", "z",     "z",     "z",     "z",     "h",     "t",      // U+1E90
    "w", "y", nullptr, "s",     nullptr, nullptr, "ss",    nullptr,  // U+1E98
    "a", "a", "a",     "a",     "a",     "a",     "a",     "a",      // U+1EA0
    "a", "a", "a",     "a",     "a",     "a",     "a",     "a",      // U+1EA8
    "a", "a", "a",     "a",     "a",     "a",     "a",     "a",      // U+1EB0
    "e", "e", "e",     "e",     "e",     "e",     "e",     "e",      // U+1EB8
    "e", "e", "e",     "e",     "e",     "e",     "e",     "e",      // U+1EC0
    "i", "i", "i",     "i",     "o",     "o",     "o",     "o",      // U+1EC8
    "o", "o", "o",     "o",     "o",     "o",     "o",     "o",      // U+1ED0
    "o", "o", "o",     "o",     "o",     "o",     "o",     "o",      // U+1ED8
    "o", "o", "o",     "o",     "u",     "u",     "u",     "u",      // U+1EE0
    "u", "u", "u",     "u",     "u",     "u",     "u",     "u",      // U+1EE8
    "u", "u", "y",     "y",     "y",     "y",     "y",     "y",      // U+1EF0
    "y", "y", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // U+1EF8
};

bool IsSpaceLike(char32_t c) {
  return c == ' ' || c == '-' || c == '\t' || c == 0xA0 || c == 0x2010 || c == 0x2011 || c == 0x2013;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    const auto [c, length] = DecodeUtf8Char(text.substr(i));
    // A byte that starts no well-formed character is dropped on its own.
    i += length == 0 ? 1 : length;
    if (length == 0) continue;
    if (IsSpaceLike(c)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else if (c < 0x20 || c == 0x7F || (c >= 0x300 && c < 0x370)) {
      // Control characters are no part of a name; a combining mark's letter
      // before it is already folded.
    } else if (c < 0x80) {
      out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    } else if (c == 0x2018 || c == 0x2019 || c == 0x02BC) {
      out += '\'';
    } else if (c >= 0xC0 && c < 0x250 && c != 0xD7 && c != 0xF7) {
      const char* base = kLatinFold[static_cast<std::size_t>(c - 0xC0)];
      out += base != nullptr ? std::string_view(base) : text.substr(start, i - start);
    } else if (c >= 0x1E00 && c < 0x1F00) {
      const char* base = kLatinExtendedAdditionalFold[static_cast<std::size_t>(c - 0x1E00)];
      out += base != nullptr ? std::string_view(base) : text.substr(start, i - start);
    } else {
      out += text.substr(start, i - start);
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace orvane
