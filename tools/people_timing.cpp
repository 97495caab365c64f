// A measured run of the window with a large people file: writes ROWS
// remembered births (every name matching "pe") to a temporary data folder,
// shows the window, waits PAUSE milliseconds as a user would before typing,
// then times the first key typed in Name (which needs the file read), the
// next keys, and the Remembered Births window opening, and prints the peak
// memory after each step.
//
//   QT_QPA_PLATFORM=offscreen build/tools/people_timing 100000 [PAUSE]

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>

#include "chart/clock.h"
#include "ui/frm_main.h"
#include "ui/window_services.h"

namespace {

class SilentMessages final : public orvane::MessageBoxes {
 public:
  void Show(std::string_view text, orvane::MessageIcon /*icon*/) override {
    std::fprintf(stderr, "message: %.*s\n", static_cast<int>(text.size()), text.data());
  }
  bool AskYesNo(std::string_view /*text*/, orvane::DefaultAnswer /*defaultAnswer*/) override { return false; }
  int AskChoice(std::string_view /*text*/, std::string_view /*first*/, std::string_view /*second*/) override {
    return 0;
  }
};

class NoBrowser final : public orvane::Browser {
 public:
  bool OpenUrl(std::string_view /*url*/) override { return false; }
};

long PeakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

void Report(const char* step, const QElapsedTimer& timer) {
  std::printf("%-24s %8.3f s  peak %5ld MB\n", step, static_cast<double>(timer.nsecsElapsed()) / 1e9,
              PeakMegabytes());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const long rows = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
  const int pause = argc > 2 ? static_cast<int>(std::strtol(argv[2], nullptr, 10)) : 0;
  QTemporaryDir home;
  const std::filesystem::path folder = std::filesystem::path(home.path().toStdString()) / "orvane";
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "people.csv").string();
  {
    std::ofstream out(file, std::ios::binary);
    out << "name,date,time,zone,tz,fold,place,lon,lat,dst,today,zodiac\n";
    for (long i = 0; i < rows; ++i) {
      out << "PERSON " << i
          << ",1990-06-14,08:00,29,,,\"Cambridge, England, United Kingdom\",0:07E,52:12N,no,,"
          << (i % 2 == 0 ? "tropical" : "sidereal") << '\n';
    }
  }
  std::printf("%ld rows, %.1f MB file, peak before the window %ld MB\n", rows,
              static_cast<double>(std::filesystem::file_size(file)) / 1e6, PeakMegabytes());

  SilentMessages messages;
  NoBrowser browser;
  const orvane::FixedClock clock(orvane::CivilDate{2026, 12, 14});
  orvane::WindowServices services{messages, browser, clock};
  services.peopleFile = file;
  QElapsedTimer timer;
  timer.start();
  orvane::frmMain window(services);
  window.show();
  QApplication::processEvents();
  Report("window shown", timer);
  QTest::qWait(pause);

  auto* name = window.findChild<QLineEdit*>(QStringLiteral("txtName"));
  name->setFocus();
  timer.restart();
  QTest::keyClick(name, Qt::Key_P);
  QApplication::processEvents();
  Report("first key in Name", timer);
  timer.restart();
  QTest::keyClick(name, Qt::Key_E);
  QApplication::processEvents();
  Report("next key in Name", timer);
  timer.restart();
  QTest::keyClick(name, Qt::Key_R);
  QApplication::processEvents();
  Report("third key in Name", timer);

  timer.restart();
  window.findChild<QAction*>(QStringLiteral("mnuRememberedBirths"))->trigger();
  QApplication::processEvents();
  Report("Remembered Births shown", timer);
  return 0;
}
