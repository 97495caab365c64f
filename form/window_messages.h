#pragma once
// The main window's own sentences for what happens outside the form: a
// reading that could not be saved or printed, a remembered birth to replace
// or that could not be read, and the button that offers the day's other sign;
// each in the language it is asked for.

#include <string>
#include <string_view>

#include "chart/translation.h"

namespace orvane {

// "The reading could not be saved to /home/ada/x.pdf: No space left on device"
std::string SaveFailedMessage(std::string_view path, std::string_view reason,
                              Language language = Language::kEnglish);

// "The reading could not be printed: <reason>" when the print module cannot
// be loaded; kMsgPrintFailed when the printer reports a failure.
std::string PrintFailedMessage(std::string_view reason, Language language = Language::kEnglish);
inline constexpr std::string_view kMsgPrintFailed =
    QT_TRANSLATE_NOOP("Message", "The reading could not be printed.");

// The question before a birth replaces a remembered one of the same name.
std::string ReplaceRememberedQuestion(std::string_view name, Language language = Language::kEnglish);

// A remembered birth whose record could not be read whole.
std::string UnreadableBirthMessage(std::string_view name, std::string_view problem,
                                   Language language = Language::kEnglish);

// The other-sign button's caption ("Show Leo") and its name for screen
// readers ("Show the reading for Leo").
std::string OtherSignCaption(std::string_view signName, Language language = Language::kEnglish);
std::string OtherSignSpokenName(std::string_view signName, Language language = Language::kEnglish);

}  // namespace orvane
