#include "reading/sign_table.h"

#include <algorithm>
#include <cstddef>

namespace orvane {

namespace {

// ASCII only: the sign names are ASCII, and the result must not depend on the
// user's locale.
std::string ToUpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// Runs one panel write; a write that throws counts as failed like one that
// returns false, and neither stops the writes after it.
template <typename Write>
void TryWrite(Write&& write) noexcept {
  try {
    static_cast<void>(write());
  } catch (...) {
  }
}

constexpr std::string_view kParagraphSeparator = "\r\n\r\n";

}  // namespace

const Sign* FindSign(std::string_view code) {
  const auto row =
      std::find_if(kSigns.begin(), kSigns.end(), [code](const Sign& sign) { return sign.code == code; });
  return row == kSigns.end() ? nullptr : &*row;
}

std::string Interpretation(const Sign& sign) {
  std::string text;
  for (std::size_t i = 0; i < sign.interpretation.size(); ++i) {
    if (i > 0) text += kParagraphSeparator;
    text += sign.interpretation[i];
  }
  return text;
}

void ShowMoonSignReading(std::string_view code, ReadingPanel& panel) {
  const Sign* const sign = FindSign(code);
  if (sign == nullptr) return;

  const std::array<std::string_view, 7> captions{sign->keyPhrase, sign->bodyPart,     sign->symbol,
                                                 sign->element,   sign->rulingPlanet, sign->quality,
                                                 sign->moonText};
  const int pictureEntry = static_cast<int>(sign - kSigns.data()) + 1;

  TryWrite([&] { return panel.SetResultText(0, ToUpperAscii(sign->name)); });
  for (std::size_t i = 0; i < captions.size(); ++i) {
    TryWrite([&] { return panel.SetResultText(static_cast<int>(i) + 1, captions[i]); });
  }
  TryWrite([&] { return panel.SetInterpretation(Interpretation(*sign)); });
  TryWrite([&] { return panel.SetPicture(pictureEntry); });
}

}  // namespace orvane
