/*
 * Builds the window's sentences in the chosen language. Each looks up its English source text
 * under the "Window" context and fills %1, %2 in order from the list given to FillIn.
 * QT_TRANSLATE_NOOP only marks the text for Qt's extraction tools and leaves it unchanged, so the
 * translation happens in Tr at run time.
 */
#include "form/window_messages.h"

namespace orvane {
namespace {

// The sentences' own words in `language`, marked under "Window".
std::string_view Tr(Language language, std::string_view source) {
  // The context here matches the one in every QT_TRANSLATE_NOOP marker, so the lookup finds the
  // texts that the markers listed.
  return Translate(language, "Window", source);
}

}  // namespace

std::string SaveFailedMessage(std::string_view path, std::string_view reason, Language language) {
  //: %1 the file, %2 the system's reason.
  return FillIn(Tr(language, QT_TRANSLATE_NOOP("Window", "The reading could not be saved to %1: %2")),
                {path, reason});
}

// The single placeholder takes the system's reason as given.
std::string PrintFailedMessage(std::string_view reason, Language language) {
  return FillIn(Tr(language, QT_TRANSLATE_NOOP("Window", "The reading could not be printed: %1")), {reason});
}

std::string ReplaceRememberedQuestion(std::string_view name, Language language) {
  return FillIn(Tr(language, QT_TRANSLATE_NOOP("Window",
                                               "A birth named %1 is already remembered. Replace it "
                                               "with this one?")),
                {name});
}

// The name fills %1 and the problem fills %2, in the order of the list.
std::string UnreadableBirthMessage(std::string_view name, std::string_view problem, Language language) {
  return FillIn(Tr(language, QT_TRANSLATE_NOOP("Window", "The birth of %1 could not be read whole: %2")),
                {name, problem});
}

std::string OtherSignCaption(std::string_view signName, Language language) {
  //: The button that shows the day's other sign; %1 the sign.
  return FillIn(Tr(language, QT_TRANSLATE_NOOP("Window", "Show %1")), {signName});
}

std::string OtherSignSpokenName(std::string_view signName, Language language) {
  return FillIn(Tr(language, QT_TRANSLATE_NOOP("Window", "Show the reading for %1")), {signName});
}

}  // namespace orvane
