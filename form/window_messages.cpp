#include "form/window_messages.h"

namespace orvane {

std::string SaveFailedMessage(std::string_view path, std::string_view reason) {
  return "The reading could not be saved to " + std::string(path) + ": " + std::string(reason);
}

std::string PrintFailedMessage(std::string_view reason) {
  return "The reading could not be printed: " + std::string(reason);
}

std::string ReplaceRememberedQuestion(std::string_view name) {
  return "A birth named " + std::string(name) + " is already remembered. Replace it with this one?";
}

std::string UnreadableBirthMessage(std::string_view name, std::string_view problem) {
  return "The birth of " + std::string(name) + " could not be read whole: " + std::string(problem);
}

std::string OtherSignCaption(std::string_view signName) { return "Show " + std::string(signName); }

std::string OtherSignSpokenName(std::string_view signName) {
  return "Show the reading for " + std::string(signName);
}

}  // namespace orvane
