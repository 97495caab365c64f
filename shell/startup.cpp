#include "shell/startup.h"

#include <QApplication>

#include "form/co_brand_number.h"
#include "form/web_links.h"
#include "shell/co_brand.h"
#include "shell/frm_about.h"
#include "shell/update_reminder.h"

namespace orvane {

void BringToFront(QWidget& window) {
  window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window.show();
  window.raise();
  window.activateWindow();
  // A dialog open over the window (the About box, a message) stays on top.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &window) {
    modal->raise();
    modal->activateWindow();
  }
}

RunningCopy RunStartup(SingleCopyGuard& guard, const StartupServices& services, const QLocale& locale) {
  // Without a usable lock file the guard cannot work; starting anyway is
  // better than refusing with a message that would be untrue.
  if (guard.TryAcquire() == SingleCopyGuard::Outcome::HeldElsewhere) {
    // Asked first, so that the message lands on top of the running window.
    guard.AskRunningCopyToShow();
    services.messages.Show(kAlreadyRunning, MessageIcon::Information);
    return {};
  }

  std::mt19937_64 random = SeededFromClock();

  RemindOfUpdate({services.settings, services.clock, services.messages, services.browser}, locale);

  RunningCopy running;
  running.window = std::make_unique<frmMain>(WindowServices{
      .messages = services.messages,
      .browser = services.browser,
      .clock = services.clock,
      .settings = &services.settings,
      .peopleFile = services.peopleFile,
      .language = services.language,
  });
  frmMain* window = running.window.get();
  Browser* browser = &services.browser;
  MessageBoxes* messages = &services.messages;
  // The About box's links say so when no browser can be started.
  QObject::connect(window, &frmMain::aboutRequested, window, [browser, messages, window] {
    ReportingBrowser links(*browser, *messages);
    ShowAboutBox(links, window);
  });
  QObject::connect(&guard, &SingleCopyGuard::showRequested, window, [window] { BringToFront(*window); });
  window->show();
  running.intCoBrandRandomNumber = CoBrand_Randomize(*window, random);
  return running;
}

}  // namespace orvane
