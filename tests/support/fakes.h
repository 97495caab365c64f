#pragma once
// Recording stand-ins for the message boxes, the browser and the settings
// store, shared by the core, window and shell tests.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "form/browser.h"
#include "form/message_boxes.h"
#include "form/settings_store.h"

namespace orvane::testing {

struct ShownMessage {
  std::string text;
  MessageIcon icon;
};

class RecordingMessageBoxes final : public MessageBoxes {
 public:
  void Show(std::string_view text, MessageIcon icon) override { shown.push_back({std::string(text), icon}); }
  using MessageBoxes::AskYesNo;
  bool AskYesNo(std::string_view text, DefaultAnswer defaultAnswer) override {
    asked.emplace_back(text);
    askedDefaults.push_back(defaultAnswer);
    if (answers.empty()) return answer;
    const bool next = answers.front();
    answers.pop_front();
    return next;
  }

  int AskChoice(std::string_view text, std::string_view first, std::string_view second) override {
    choices.push_back({std::string(text), std::string(first), std::string(second)});
    return choice;
  }

  struct Choice {
    std::string text, first, second;
  };
  std::deque<bool> answers;  // given in advance, one per question
  bool answer = false;       // once `answers` has run out
  std::vector<ShownMessage> shown;
  std::vector<std::string> asked;
  std::vector<DefaultAnswer> askedDefaults;  // one per question asked
  std::vector<Choice> choices;
  int choice = 0;  // the answer to every two-choice question
};

class RecordingBrowser final : public Browser {
 public:
  bool OpenUrl(std::string_view url) override {
    if (onOpen) onOpen();
    opened.emplace_back(url);
    return starts;
  }

  std::function<void()> onOpen;  // runs before the address is recorded
  std::vector<std::string> opened;
  bool starts = true;  // false: as if no browser could be started
};

// A settings store held in memory; one instance kept across two windows
// stands for the user's file across two runs.
class MemorySettingsStore final : public SettingsStore {
 public:
  std::string Read(std::string_view section, std::string_view key) const override {
    const auto found = values.find({std::string(section), std::string(key)});
    return found == values.end() ? std::string() : found->second;
  }
  void Write(std::string_view section, std::string_view key, std::string_view value) override {
    values[{std::string(section), std::string(key)}] = std::string(value);
    ++writes;
    if (!keeps && problem.empty()) problem = "The settings cannot be saved.";
  }
  std::string Problem() const override { return problem; }
  std::map<std::pair<std::string, std::string>, std::string> values;
  int writes = 0;
  bool keeps = true;    // false: every write sets `problem`, as a store that cannot save does
  std::string problem;  // what Problem() says
};

}  // namespace orvane::testing
