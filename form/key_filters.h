#pragma once
// The per-character filters of the name box and the four coordinate boxes,
// and the same rules applied to text that arrives in one piece (pasted,
// dropped or committed by an input method).

#include <optional>
#include <string>
#include <string_view>

#include "form/birth_form.h"

namespace orvane {

// Which rule a text box follows.
enum class KeyFilter {
  Name,        // txtName: letters (typed lower case becomes upper case) and spaces
  Coordinate,  // txtLonD, txtLonM, txtLatD, txtLatM: digits only
};

// Longest text of each coordinate box, in characters.
inline constexpr int kLonDegMaxLength = 3;
inline constexpr int kLonMinMaxLength = 2;
inline constexpr int kLatDegMaxLength = 2;
inline constexpr int kLatMinMaxLength = 2;

// Character codes the filters let through besides letters and digits.
inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kEnter = 13;

// The outcome of one typed character: the character the box takes (possibly
// replaced), or 0 when it is discarded; and the message to show, if any.
struct KeyPressResult {
  char32_t key = 0;
  std::optional<FormMessage> message;
};

// txtName_KeyPress: A-Z pass, a-z become A-Z, space, Enter and Backspace pass,
// anything else is discarded with "Please Enter only Letters" (information).
// txtLatD/txtLatM/txtLonD/txtLonM_KeyPress: 0-9 and Backspace pass, anything
// else, control characters included, is discarded with "Only Numbers Are
// Accepted" (error).
KeyPressResult FilterKey(KeyFilter filter, char32_t key);

// Text inserted in one piece. Only what a typed character could add to the
// box survives: letters (upper-cased) and spaces for the name, digits for a
// coordinate. Control characters never survive, not even those a typed key
// may pass (Enter and Backspace edit the box; they are not its content).
// `message` is the filter's message when anything was dropped.
struct FilteredText {
  std::string text;  // ASCII only
  std::optional<FormMessage> message;
};

FilteredText FilterInsertedText(KeyFilter filter, std::u32string_view text);

}  // namespace orvane
