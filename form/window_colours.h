#pragma once
// The colours of the window and the About box, without Qt, and the contrast
// ratio by which they are chosen: small text needs 4.5:1 against its ground,
// a focus indicator 3:1 against what surrounds it.

#include <cstdint>

namespace orvane {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

namespace colours {
inline constexpr Rgb kBrown{128, 64, 0};          // window, frames, boxes and lists
inline constexpr Rgb kWhite{255, 255, 255};       // captions, headings, typed text
inline constexpr Rgb kValueGrey{212, 212, 212};   // the reading's values and interpretation
inline constexpr Rgb kButtonGrey{224, 224, 224};  // button faces
inline constexpr Rgb kButtonText{0, 0, 0};
inline constexpr Rgb kFocusGold{255, 214, 90};     // the ring around the control with the focus
inline constexpr Rgb kLightYellow{255, 255, 128};  // About box: description
inline constexpr Rgb kLightOrange{255, 192, 128};  // About box: offer
inline constexpr Rgb kLinkPink{255, 176, 255};     // About box: links
}  // namespace colours

// WCAG 2 contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the
// lighter: 1 for equal colours, 21 for black on white. Symmetric.
double ContrastRatio(Rgb a, Rgb b);

}  // namespace orvane
