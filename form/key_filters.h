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
  Name,        // txtName: letters of any script in upper case, and spaces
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

// The outcome of one typed character: what the box takes in its place (the
// character itself, its upper case, which may be longer: "ß" gives "SS"),
// nothing when it is discarded; and the message to show, if any.
struct KeyPressResult {
  std::u32string key;
  std::optional<FormMessage> message;
};

// True for a character a name may hold: a letter or combining mark of any
// script, or a space.
bool IsNameCharacter(char32_t c);

// txtName_KeyPress: a name's character passes, its letters in upper case
// (a-z become A-Z); Enter and Backspace pass; anything else is discarded
// with "Please Enter only Letters" (information).
// txtLatD/txtLatM/txtLonD/txtLonM_KeyPress: 0-9 and Backspace pass, anything
// else, control characters included, is discarded with "Only Numbers Are
// Accepted" (error).
KeyPressResult FilterKey(KeyFilter filter, char32_t key);

// Text inserted in one piece. Only what a typed character could add to the
// box survives: a name's characters (upper-cased) for the name, digits for a
// coordinate. Control characters never survive, not even those a typed key
// may pass (Enter and Backspace edit the box; they are not its content).
// `message` is the filter's message when anything was dropped.
struct FilteredText {
  std::string text;  // UTF-8
  std::optional<FormMessage> message;
};

FilteredText FilterInsertedText(KeyFilter filter, std::u32string_view text);

// The same for UTF-8 text; a malformed byte counts as a refused character.
FilteredText FilterInsertedUtf8(KeyFilter filter, std::string_view text);

// The message the name's filter shows for a character it refuses.
FormMessage NameRefusal();

}  // namespace orvane
