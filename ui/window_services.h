#pragma once
// What the main window reaches outside itself: message boxes, the browser,
// the calendar, the settings store and the save and print dialogs. Production code passes
// QMessageBox- and QDesktopServices-backed implementations; tests pass
// recorders, a fixed date and answers given in advance.

#include <string>

#include "chart/clock.h"
#include "chart/translation.h"
#include "form/browser.h"
#include "form/message_boxes.h"
#include "form/settings_store.h"

namespace orvane {

class DocumentDialogs;
class PeopleFileDialogs;
struct PrintModule;

struct WindowServices {
  MessageBoxes& messages;
  Browser& browser;
  const Clock& clock;
  // The save and print dialogs; without one the window shows Qt's own.
  DocumentDialogs* documents = nullptr;
  // The print module; without one the window loads the installed module the
  // first time the reading is printed.
  const PrintModule* printing = nullptr;
  // Where the zodiac choice is kept between runs; without one it starts as
  // tropical and is not kept.
  SettingsStore* settings = nullptr;
  // The remembered births' file (PeopleFilePath); empty: the window keeps
  // no births, and its entries for them are off.
  std::string peopleFile{};
  // The remembered births' import and export dialogs; without one the
  // window shows Qt's own.
  PeopleFileDialogs* peopleDialogs = nullptr;
  // The language the window was started in: its readings are written in
  // it, and its own texts come from the translator installed for it.
  Language language = Language::kEnglish;
};

}  // namespace orvane
