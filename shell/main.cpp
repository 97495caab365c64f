// Orvane: start-up, then the main window's event loop until it closes.

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <cstdlib>

#include "chart/clock.h"
#include "form/remembered_births.h"
#include "shell/qt_settings_store.h"
#include "shell/single_copy_guard.h"
#include "shell/startup.h"
#include "ui/desktop_browser.h"
#include "ui/program_icon.h"
#include "ui/program_language.h"
#include "ui/qt_message_boxes.h"
#include "ui/startup_style.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(new orvane::StartupStyle);  // the application owns it
  // Also names the settings file, the lock and its socket.
  QApplication::setApplicationName(QStringLiteral("orvane"));
  // Lets Wayland compositors match the window to its desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.orvane.Orvane"));
  // Decoded once the window is up: nothing needs it before the window is on
  // screen, and every window takes it from the application when it comes.
  QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(orvane::ProgramIcon()); });

  orvane::QtMessageBoxes messages;
  orvane::DesktopBrowser browser;
  const orvane::SystemClock clock;
  orvane::QtSettingsStore settings = orvane::QtSettingsStore::ForApplication(QApplication::applicationName());
  orvane::SingleCopyGuard guard(orvane::DefaultLockPath(QApplication::applicationName()));
  // Before anything is shown, so that every window and message speaks it.
  orvane::Language language = orvane::StartLanguage(&settings);
  if (!orvane::InstallTranslations(language, orvane::TranslationsFolder()))
    language = orvane::Language::kEnglish;

  const orvane::RunningCopy running = orvane::RunStartup(
      guard,
      {messages, browser, clock, settings,
       orvane::PeopleFilePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), language},
      QLocale::system());
  if (!running.window) return EXIT_SUCCESS;  // another copy runs; nothing was shown but its message
  // The window says over itself, once it is up, when the settings were not
  // read or cannot be saved.
  messages.SetParent(running.window.get());
  return QApplication::exec();
}
