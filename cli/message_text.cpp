/*
 * Builds each standard-error line, trimming the message so prefix, message, suffix and newline fit
 * kLongestMessageLine.
 */
#include "cli/message_text.h"

namespace orvane::cli {
namespace {

constexpr std::string_view kProgramPrefix = "orvane-chart: ";

}  // namespace

std::string MessageLine(std::string_view message, std::string_view suffix) {
  // With no suffix: 300 - 14 - 0 - 1 leaves 285 bytes for the message.
  const std::size_t room = kLongestMessageLine - kProgramPrefix.size() - suffix.size() - 1;
  std::string line(kProgramPrefix);
  line += PrintableText(message, room);
  line += suffix;
  line += '\n';
  return line;
}

}  // namespace orvane::cli
