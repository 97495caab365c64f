#pragma once
// Modal message boxes, titled with the program's title. The window and the
// start-up code show messages only through this interface, so tests can give
// the answers in advance.

#include <string_view>

#include "form/birth_form.h"
#include "form/version.h"

namespace orvane {

inline constexpr std::string_view kProgramTitle = "Orvane";
inline constexpr std::string_view kWindowCaption = "Orvane v" ORVANE_VERSION;

inline constexpr int kChoiceCancelled = -1;

// The answer that Enter gives to a Yes/No question.
enum class DefaultAnswer { Yes, No };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // A message with an OK button.
  virtual void Show(std::string_view text, MessageIcon icon) = 0;
  // A question with Yes and No buttons and the information symbol; true for
  // Yes. Enter gives `defaultAnswer`: No where Yes would change what the
  // user has not looked at.
  virtual bool AskYesNo(std::string_view text, DefaultAnswer defaultAnswer) = 0;
  bool AskYesNo(std::string_view text) { return AskYesNo(text, DefaultAnswer::Yes); }
  // A question with the information symbol, two buttons captioned `first`
  // and `second` and a Cancel button; 0 for the first, 1 for the second,
  // kChoiceCancelled when the box is cancelled or closed without a choice.
  virtual int AskChoice(std::string_view text, std::string_view first, std::string_view second) = 0;
};

}  // namespace orvane
