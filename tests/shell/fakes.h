/*
 * Test doubles that record rather than show: RecordingMessages keeps every message and question
 * and answers yes/no questions from a queue set in advance; RecordingBrowser keeps every opened
 * URL, running an optional hook first.
 */
#pragma once
// Recording stand-ins for the message boxes and the browser.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "form/browser.h"
#include "form/message_boxes.h"

namespace orvane::testing {

class RecordingMessages final : public MessageBoxes {
 public:
  struct Shown {
    std::string text;
    MessageIcon icon;
  };

  void Show(std::string_view text, MessageIcon icon) override { shown.push_back({std::string(text), icon}); }
  bool AskYesNo(std::string_view text) override {
    questions.emplace_back(text);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }

  int AskChoice(std::string_view text, std::string_view /*first*/, std::string_view /*second*/) override {
    questions.emplace_back(text);
    // Always picks choice 0.
    return 0;
  }

  std::deque<bool> answers;  // given in advance; No when run out
  std::vector<Shown> shown;
  std::vector<std::string> questions;
};

class RecordingBrowser final : public Browser {
 public:
  void OpenUrl(std::string_view url) override {
    // The hook runs before the URL is recorded, so it sees the state at the moment of opening.
    if (onOpen) onOpen();
    opened.emplace_back(url);
  }

  std::function<void()> onOpen;
  std::vector<std::string> opened;
};

}  // namespace orvane::testing
