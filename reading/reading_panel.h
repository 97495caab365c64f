#pragma once
// Where a reading is written: the result panel of the window, or a recorder
// in tests and in the chart command. Each write reports whether it took; a
// write that fails is skipped and the remaining writes still run.

#include <array>
#include <string_view>

#include "chart/translation.h"

namespace orvane {

inline constexpr int kResultLabels = 8;  // lblResult(0..7)

// The heading shown with each result text, in the same order.
inline constexpr std::array<std::string_view, kResultLabels> kResultHeadings{
    QT_TRANSLATE_NOOP("Reading", "Moon Sign"), QT_TRANSLATE_NOOP("Reading", "Key Phrase"),
    QT_TRANSLATE_NOOP("Reading", "Body Part"), QT_TRANSLATE_NOOP("Reading", "Symbol"),
    QT_TRANSLATE_NOOP("Reading", "Element"),   QT_TRANSLATE_NOOP("Reading", "Ruling Planet"),
    QT_TRANSLATE_NOOP("Reading", "Quality"),   QT_TRANSLATE_NOOP("Reading", "Moon In This Sign")};

class ReadingPanel {
 public:
  virtual ~ReadingPanel() = default;
  // lblResult(index), index 0..7: name in upper case, key phrase, body part,
  // symbol, element, ruling planet, quality, moon text.
  virtual bool SetResultText(int index, std::string_view text) = 0;
  // The whole text of txtInterpretation.
  virtual bool SetInterpretation(std::string_view text) = 0;
  // The picture of image-list entry 1..12 (entry index + 1; key "<index>.jpg").
  virtual bool SetPicture(int entry) = 0;
};

}  // namespace orvane
