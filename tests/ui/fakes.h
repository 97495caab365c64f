#pragma once
// Recording stand-ins for the window's message boxes and browser.

#include <string>
#include <vector>

#include "form/browser.h"
#include "form/message_boxes.h"

namespace orvane {

struct ShownMessage {
  std::string text;
  MessageIcon icon;
};

class RecordingMessageBoxes final : public MessageBoxes {
 public:
  void Show(std::string_view text, MessageIcon icon) override { shown.push_back({std::string(text), icon}); }
  bool AskYesNo(std::string_view text) override {
    asked.emplace_back(text);
    return answer;
  }

  std::vector<ShownMessage> shown;
  std::vector<std::string> asked;
  bool answer = false;
};

class RecordingBrowser final : public Browser {
 public:
  void OpenUrl(std::string_view url) override { urls.emplace_back(url); }
  std::vector<std::string> urls;
};

}  // namespace orvane
