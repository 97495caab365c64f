/*
 * Looks up a row of kSigns by its code and writes that sign's translated texts into a reading
 * panel. ShowMoonSignReading finds the row and builds every text first through SignTextsIn. It
 * then writes the seven result texts, the Moon text as result 7, the joined interpretation and the
 * picture entry. Each write is guarded, so one failing write does not stop the rest.
 */
#include "reading/sign_table.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "chart/unicode_text.h"

namespace orvane {

namespace {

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
  // Only an exact match counts; with no matching row the result is nullptr, and
  // ShowMoonSignReading then returns without touching the panel.
  return row == kSigns.end() ? nullptr : &*row;
}

SignTexts SignTextsIn(const Sign& sign, Language language) {
  const auto translated = [language](std::string_view source) { return Translate(language, "Sign", source); };
  SignTexts texts;
  // Only the name is put in upper case. The order here is the result index the panel receives, 0
  // to 6.
  texts.results = {UpperCaseText(translated(sign.name)),   std::string(translated(sign.keyPhrase)),
                   std::string(translated(sign.bodyPart)), std::string(translated(sign.symbol)),
                   std::string(translated(sign.element)),  std::string(translated(sign.rulingPlanet)),
                   std::string(translated(sign.quality))};
  texts.moonText = Translate(language, "Reading", sign.moonText);
  for (const std::string_view paragraph : sign.interpretation)
    texts.interpretation.push_back(Translate(language, "Reading", paragraph));
  return texts;
}

std::string Interpretation(const Sign& sign, Language language) {
  std::string text;
  for (std::size_t i = 0; i < sign.interpretation.size(); ++i) {
    // The separator goes only between paragraphs: three paragraphs give P1, separator, P2,
    // separator, P3.
    if (i > 0) text += kParagraphSeparator;
    text += Translate(language, "Reading", sign.interpretation[i]);
  }
  return text;
}

void ShowMoonSignReading(std::string_view code, ReadingPanel& panel, Language language) {
  const Sign* const sign = FindSign(code);
  if (sign == nullptr) return;

  // The row's offset in kSigns plus one, so the first row gives 1 and the twelfth gives 12.
  const int pictureEntry = static_cast<int>(sign - kSigns.data()) + 1;
  // Computing the texts allocates; a failure there leaves the panel as it was.
  std::optional<SignTexts> texts;
  try {
    texts = SignTextsIn(*sign, language);
  } catch (...) {
    return;
  }
  // These are results 0 to 6; index 7 is left for the Moon text written next.
  for (std::size_t i = 0; i < texts->results.size(); ++i) {
    TryWrite([&] { return panel.SetResultText(static_cast<int>(i), texts->results[i]); });
  }
  TryWrite([&] { return panel.SetResultText(7, texts->moonText); });
  TryWrite([&] { return panel.SetInterpretation(Interpretation(*sign, language)); });
  TryWrite([&] { return panel.SetPicture(pictureEntry); });
}

}  // namespace orvane
