#pragma once
// The start-up sequence: single-copy guard, random generator, update
// reminder, main window, promotion label.

#include <QLocale>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "chart/clock.h"
#include "chart/translation.h"
#include "form/browser.h"
#include "form/message_boxes.h"
#include "form/settings_store.h"
#include "shell/single_copy_guard.h"
#include "ui/frm_main.h"

namespace orvane {

inline constexpr std::string_view kAlreadyRunning =
    QT_TRANSLATE_NOOP("Message", "Application is already running");

// What the program reaches outside itself; all must outlive the window.
struct StartupServices {
  MessageBoxes& messages;
  Browser& browser;
  const Clock& clock;
  SettingsStore& settings;
  // The remembered births' file; empty: none are kept.
  std::string peopleFile{};
  // The language the program was started in (its translators installed).
  Language language = Language::kEnglish;
};

struct RunningCopy {
  std::unique_ptr<frmMain> window;
  std::int16_t intCoBrandRandomNumber = 0;
};

// Shows the window, restored if minimized, above the others and active (as
// far as the window system lets a program activate itself).
void BringToFront(QWidget& window);

// Runs once per process. When another copy holds the lock, asks it to bring
// its window to the front, shows kAlreadyRunning and returns no window: the
// caller then ends the process without showing one. The running copy's
// window comes to the front whenever a later copy asks, for as long as the
// guard lives. Otherwise runs the update reminder, shows the main
// window (its About box wired to "&About Software") and picks the promotion
// label in front. The guard keeps its lock for as long as it lives.
RunningCopy RunStartup(SingleCopyGuard& guard, const StartupServices& services, const QLocale& locale);

}  // namespace orvane
