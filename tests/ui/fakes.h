/*
 * Recording fakes for the message-box and browser interfaces: each call appends its arguments to a
 * public vector for the test to read afterwards, and the yes/no and two-choice questions return
 * the preset answer and choice, so a test scripts replies and then checks every text shown, asked
 * or opened.
 */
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

  int AskChoice(std::string_view text, std::string_view first, std::string_view second) override {
    choices.push_back({std::string(text), std::string(first), std::string(second)});
    return choice;
  }

  struct Choice {
    std::string text, first, second;
  };
  std::vector<ShownMessage> shown;
  std::vector<std::string> asked;
  // Returned by every AskYesNo; false unless the test sets it.
  bool answer = false;
  std::vector<Choice> choices;
  int choice = 0;  // the answer to every two-choice question
};

class RecordingBrowser final : public Browser {
 public:
  void OpenUrl(std::string_view url) override { urls.emplace_back(url); }
  std::vector<std::string> urls;
};

}  // namespace orvane
