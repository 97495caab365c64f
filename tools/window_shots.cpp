// Puts the main window into the states worth looking at and photographs the
// whole screen in each with ImageMagick's `import`: the focused name box, a
// focused option, the focused Find button and the reading with its picture,
// in the tropical and the sidereal zodiac;
// then saves the reading as reading.pdf and reading.txt and prints it to
// printed.pdf; the Moon at birth as a crescent, a gibbous and a full Moon and
// a day on which the Moon changed sign, saved as moon-day.pdf; the help page,
// the birthplace's clock, the offset line after each kind of edit to a chosen
// place, the remembered births (the Name box's drop-down and the list window,
// from a people file in a temporary folder), the About box and last the
// offset line for a zone file that is refused. Run under
// Xvfb, at any scale factor:
//
//   xvfb-run -s '-screen 0 1280x900x24' build/tools/window_shots DIR
//   QT_SCALE_FACTOR=2 xvfb-run -s '-screen 0 1800x1200x24' build/tools/window_shots DIR
//
// With a language code after DIR (hi, es, de) the window speaks that
// language, and only the input panel and the reading in both zodiacs are
// photographed.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "chart/clock.h"
#include "form/remembered_births.h"
#include "shell/frm_about.h"
#include "ui/desktop_browser.h"
#include "ui/document_dialogs.h"
#include "ui/frm_main.h"
#include "ui/print_module.h"
#include "ui/program_language.h"
#include "ui/qt_message_boxes.h"
#include "ui/startup_style.h"

namespace {

void Settle(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool Shoot(const QDir& folder, const char* name) {
  Settle(400);
  const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
  bool ok = QProcess::execute(QStringLiteral("import"),
                              {QStringLiteral("-window"), QStringLiteral("root"), path}) == 0;
  // Without ImageMagick's `import`, the screen as Qt grabs it.
  if (!ok) ok = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  return ok;
}

// Answers the save and print dialogs with files in the output folder.
class FolderDialogs final : public orvane::DocumentDialogs {
 public:
  explicit FolderDialogs(const QDir& folder) : folder_(folder) {}
  std::optional<orvane::SaveTarget> AskSaveTarget(QWidget* /*parent*/,
                                                  const QString& /*suggestedName*/) override {
    return target;
  }
  bool AskPrint(QWidget* /*parent*/, QPrinter& printer) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder_.filePath(QStringLiteral("printed.pdf")));
    return true;
  }
  std::optional<orvane::SaveTarget> target;

 private:
  QDir folder_;
};

template <typename T>
T* Find(const QWidget& window, const char* name) {
  return window.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(new orvane::StartupStyle);  // as the program runs, the application owns it
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const bool inLanguage = argc > 2;
  const orvane::Language language = inLanguage
                                        ? orvane::LanguageOfCode(argv[2]).value_or(orvane::Language::kEnglish)
                                        : orvane::Language::kEnglish;
  if (inLanguage && !orvane::InstallTranslations(language, orvane::TranslationsFolder())) {
    std::fprintf(stderr, "window_shots: no translation for %s in %s\n", argv[2],
                 qPrintable(orvane::TranslationsFolder()));
    return 1;
  }
  orvane::QtMessageBoxes messages;
  orvane::DesktopBrowser browser;
  const orvane::SystemClock clock;
  FolderDialogs dialogs(folder);
  // A few remembered births, as Ctrl+D and an import would have kept them.
  const QTemporaryDir dataHome;
  const std::string peopleFile = orvane::PeopleFilePath(qPrintable(dataHome.path()), nullptr);
  std::filesystem::create_directories(std::filesystem::path(peopleFile).parent_path());
  std::ofstream(peopleFile)
      << "name,date,time,zone,tz,fold,place,lon,lat,dst,today,zodiac\n"
         "ANNA BERG,2007-10-28,01:00,,Europe/London,later,\"London, England, United "
         "Kingdom\",0:7W,51:30N,,,tropical\n"
         "Ánna Ölund,1988-03-02,14:10,20,,,\"Uppsala, , Sweden\",17:38E,59:52N,no,,sidereal\n"
         "ALEXANDRA PAPADOPOULOU-KARAMANLI,1979-11-30,unknown,26,,,\"Thessaloniki, "
         "Central Macedonia, Greece\",22:56E,40:38N,no,,\n"
         "\"Smith, Jo \"\"JJ\"\"\",2000-01-01,12:00,29,,,,0:00E,0:00N,no,,tropical\n";
  orvane::WindowServices services{messages, browser, clock, &dialogs, &orvane::BuiltPrintModule()};
  services.peopleFile = peopleFile;
  services.language = language;
  orvane::frmMain window(services);
  window.move(10, 10);
  window.show();
  window.activateWindow();
  Settle(500);

  bool ok = true;
  auto* name = Find<QLineEdit>(window, "txtName");
  name->setFocus();
  name->setText(QStringLiteral("ADA"));
  ok &= Shoot(folder, "1-focused-text-box");

  Find<QRadioButton>(window, "optLong_1")->setFocus();
  ok &= Shoot(folder, "2-focused-option");

  Find<QPushButton>(window, "cmdRashi")->setFocus();
  ok &= Shoot(folder, "3-focused-find-button");

  const auto pick = [&window](const char* list, const char* item) {
    auto* combo = Find<QComboBox>(window, list);
    combo->setCurrentIndex(combo->findText(QString::fromUtf8(item)));
  };
  pick("cboYear", "2000");
  pick("cboHH", "17");
  pick("cboMM", "30");
  pick("cmbTimeZone", "Indian Time, IST, +5.3");
  for (const auto& [box, text] : {std::pair{"txtMCity", "Pune"},
                                  {"txtMState", "Maharashtra"},
                                  {"txtMCountry", "India"},
                                  {"txtLonD", "73"},
                                  {"txtLonM", "51"},
                                  {"txtLatD", "18"},
                                  {"txtLatM", "31"}}) {
    Find<QLineEdit>(window, box)->setText(QString::fromLatin1(text));
  }
  Find<QPushButton>(window, "cmdRashi")->click();
  ok &= Shoot(folder, "4-reading");

  // The same birth in the sidereal zodiac, and back.
  Find<QComboBox>(window, "cboZodiac")->setCurrentIndex(1);
  Find<QAction>(window, "mnuNext")->trigger();
  ok &= Shoot(folder, "4b-reading-sidereal");
  if (inLanguage) {
    Find<QPushButton>(window, "cmdBack")->click();
    ok &= Shoot(folder, "4c-input-panel-filled");
    return ok ? 0 : 1;
  }
  // The Moon Calendar for the person of the reading, in its zodiac, and the
  // month after.
  Find<QAction>(window, "mnuMoonCalendar")->trigger();
  if (QWidget* calendar = window.findChild<QWidget*>(QStringLiteral("frmCalendar"))) {
    calendar->move(10, 10);
    ok &= Shoot(folder, "4h-moon-calendar-sidereal");
    Find<QPushButton>(*calendar, "cmdNextMonth")->click();
    ok &= Shoot(folder, "4i-moon-calendar-next-month");
    calendar->close();
  }
  pick("cboZodiac", "Tropical (Western)");
  Find<QAction>(window, "mnuNext")->trigger();

  for (const auto& [file, format] : {std::pair{"reading.pdf", orvane::SavedFormat::Pdf},
                                     {"reading.txt", orvane::SavedFormat::PlainText}}) {
    dialogs.target = orvane::SaveTarget{folder.filePath(QString::fromLatin1(file)), format};
    Find<QAction>(window, "mnuSaveReading")->trigger();
  }
  // With ORVANE_SHOT_FULL_DISK naming a folder on a full file system that
  // holds a reading.txt already: the reading saved over it, and the message
  // that says why it failed.
  if (const QString full = qEnvironmentVariable("ORVANE_SHOT_FULL_DISK"); !full.isEmpty()) {
    dialogs.target = orvane::SaveTarget{QDir(full).filePath(QStringLiteral("reading.txt")),
                                        orvane::SavedFormat::PlainText};
    QTimer::singleShot(1000, &window, [&] {
      ok &= Shoot(folder, "4e-save-on-full-disk");
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    Find<QAction>(window, "mnuSaveReading")->trigger();
  }
  Find<QAction>(window, "mnuPrint")->trigger();

  // The Moon at birth at Greenwich: a waxing crescent, a waxing gibbous and
  // a full Moon, then a day on which the Moon changed sign (2 January 2000,
  // Scorpio to Sagittarius at 21:33, the birth at 21:22).
  pick("cmbTimeZone", "Greenwich Mean Time,GMT,0.0");
  for (const auto& [box, text] : {std::pair{"txtMCity", "Greenwich"},
                                  {"txtMState", "London"},
                                  {"txtMCountry", "United Kingdom"},
                                  {"txtLonD", "0"},
                                  {"txtLonM", "0"},
                                  {"txtLatD", "51"},
                                  {"txtLatM", "28"}}) {
    Find<QLineEdit>(window, box)->setText(QString::fromLatin1(text));
  }
  struct MoonShot {
    const char* name;
    const char* year;
    const char* month;
    const char* day;
    const char* hour;
    const char* minute;
  };
  for (const MoonShot& shot : {MoonShot{"4a-moon-crescent", "2026", "December", "13", "12", "0"},
                               {"4b-moon-gibbous", "1983", "June", "21", "9", "0"},
                               {"4c-moon-full", "2011", "May", "17", "21", "30"},
                               {"4d-moon-day-change", "2000", "January", "2", "21", "22"}}) {
    Find<QPushButton>(window, "cmdBack")->click();
    pick("cboYear", shot.year);
    pick("cboMonth", shot.month);
    pick("cboDate", shot.day);
    pick("cboHH", shot.hour);
    pick("cboMM", shot.minute);
    Find<QPushButton>(window, "cmdRashi")->click();
    ok &= Shoot(folder, shot.name);
  }
  dialogs.target =
      orvane::SaveTarget{folder.filePath(QStringLiteral("moon-day.pdf")), orvane::SavedFormat::Pdf};
  Find<QAction>(window, "mnuSaveReading")->trigger();

  // The same day with the birth time unknown: noon's sign with its hours,
  // then the day's other sign with its own.
  Find<QPushButton>(window, "cmdBack")->click();
  Find<QCheckBox>(window, "chkTimeUnknown")->click();
  Find<QPushButton>(window, "cmdRashi")->click();
  ok &= Shoot(folder, "4f-unknown-time-noon-sign");
  Find<QPushButton>(window, "cmdOtherSign")->click();
  ok &= Shoot(folder, "4g-unknown-time-other-sign");
  Find<QPushButton>(window, "cmdBack")->click();
  Find<QCheckBox>(window, "chkTimeUnknown")->click();

  // The same birth known to half an hour either way: the small window
  // that sets it, then the reading with the range's signs and its mark on
  // the Moon's day; then from 21:00 to 22:15 in the sidereal zodiac.
  Find<QPushButton>(window, "cmdTimeKnown")->click();
  pick("cboTimeKnown", "\u00B130 min");
  ok &= Shoot(folder, "4j-time-known");
  Find<QPushButton>(window, "cmdTimeKnownOK")->click();
  ok &= Shoot(folder, "4k-time-known-set");
  Find<QPushButton>(window, "cmdRashi")->click();
  ok &= Shoot(folder, "4l-time-range-reading");
  Find<QPushButton>(window, "cmdBack")->click();
  Find<QPushButton>(window, "cmdTimeKnown")->click();
  pick("cboTimeKnown", "From\u2026to\u2026");
  pick("cboToHH", "22");
  pick("cboToMM", "15");
  ok &= Shoot(folder, "4m-time-known-from-to");
  Find<QPushButton>(window, "cmdTimeKnownOK")->click();
  pick("cboHH", "21");
  pick("cboMM", "0");
  pick("cboZodiac", "Sidereal (Vedic, Lahiri)");
  Find<QPushButton>(window, "cmdRashi")->click();
  ok &= Shoot(folder, "4n-time-range-sidereal");
  Find<QPushButton>(window, "cmdBack")->click();
  Find<QPushButton>(window, "cmdTimeKnown")->click();
  pick("cboTimeKnown", "exactly");
  Find<QPushButton>(window, "cmdTimeKnownOK")->click();
  pick("cboZodiac", "Tropical (Western)");

  Find<QAction>(window, "mnuHowTo")->trigger();
  ok &= Shoot(folder, "5-help");
  QApplication::activeWindow()->close();

  // The birthplace by name: the drop-down under City, then the place's own
  // clock on a date whose 01:30 happened twice.
  Find<QPushButton>(window, "cmdBack")->click();
  window.activateWindow();
  auto* city = Find<QLineEdit>(window, "txtMCity");
  city->clear();
  city->setFocus();
  QTest::keyClicks(city, QStringLiteral("sao p"));
  ok &= Shoot(folder, "6-city-list-alternate-names");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  city->clear();
  city->setFocus();
  QTest::keyClicks(city, QStringLiteral("Lond"));
  ok &= Shoot(folder, "6-city-list");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  pick("cboYear", "2021");
  pick("cboMonth", "October");
  pick("cboDate", "31");
  pick("cboHH", "1");
  ok &= Shoot(folder, "7-birthplace-clock");
  Find<QPushButton>(window, "cmdRashi")->click();
  ok &= Shoot(folder, "8-clock-note");

  // The offset line after each kind of edit to a chosen place: Tokyo
  // chosen, City retyped, a City the atlas does not know, a City with
  // several places, then Sydney's coordinates typed over Tokyo's.
  Find<QPushButton>(window, "cmdBack")->click();
  window.activateWindow();
  const auto retype = [&window](const char* box, const QString& text) {
    auto* edit = Find<QLineEdit>(window, box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  };
  const auto offsetLine = [&window] {
    std::printf("  offset line: %s\n", qPrintable(Find<QLabel>(window, "lblZoneOffset")->text()));
  };
  // Keys go to the open list first, as the window system sends them.
  const auto press = [](Qt::Key key) {
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup != nullptr ? popup : QApplication::focusWidget(), key);
  };
  const auto enter = [&press] { press(Qt::Key_Return); };
  retype("txtMCity", QStringLiteral("Tokyo"));
  Settle(200);
  enter();
  ok &= Shoot(folder, "10-offset-chosen-place");
  offsetLine();
  retype("txtMCity", QStringLiteral("Chic"));
  ok &= Shoot(folder, "11-offset-city-edited");
  offsetLine();
  enter();
  ok &= Shoot(folder, "12-offset-chicago-chosen");
  offsetLine();
  // Tokyo retyped as Chicago: 15 June 2010, 12:00 reads Leo on Chicago's clock.
  const auto findSign = [&window](const char* year, const char* month, const char* day, const char* hour) {
    for (const auto& [list, item] : {std::pair{"cboYear", year},
                                     {"cboMonth", month},
                                     {"cboDate", day},
                                     {"cboHH", hour},
                                     {"cboMM", "0"}}) {
      auto* combo = Find<QComboBox>(window, list);
      combo->setCurrentIndex(combo->findText(QString::fromLatin1(item)));
    }
    Find<QPushButton>(window, "cmdRashi")->click();
    std::printf("  Find: %s\n", qPrintable(Find<QLabel>(window, "lblResult_0")->text()));
    Find<QPushButton>(window, "cmdBack")->click();
  };
  findSign("2010", "June", "15", "12");
  retype("txtMCity", QStringLiteral("Xqzzyville"));
  enter();
  ok &= Shoot(folder, "13-offset-not-in-atlas");
  offsetLine();
  retype("txtMCity", QStringLiteral("Springfield"));
  Settle(200);
  press(Qt::Key_Escape);
  ok &= Shoot(folder, "14-offset-several-places");
  offsetLine();
  retype("txtLonD", QStringLiteral("151"));
  retype("txtLonM", QStringLiteral("12"));
  Find<QRadioButton>(window, "optLong_0")->click();
  retype("txtLatD", QStringLiteral("33"));
  retype("txtLatM", QStringLiteral("52"));
  Find<QRadioButton>(window, "optLat_1")->click();
  ok &= Shoot(folder, "15-offset-coordinates-typed");
  offsetLine();
  // Sydney's coordinates over Tokyo's: 15 March 1990, 01:00 reads Libra.
  findSign("1990", "March", "15", "1");
  offsetLine();
  // Cambridge, England chosen, then Massachusetts typed in State and the
  // box left: Cambridge, Massachusetts, United States on its own clock.
  retype("txtMCity", QStringLiteral("Cambridge"));
  Settle(200);
  if (auto* places = window.findChild<QCompleter*>(QStringLiteral("cityCompleter"))) {
    const QAbstractItemModel* rows = places->popup()->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
      if (rows->index(row, 0).data().toString().contains(QStringLiteral("England"))) {
        places->popup()->setCurrentIndex(rows->index(row, 0));
        break;
      }
    }
  }
  enter();
  retype("txtMState", QStringLiteral("Massachusetts"));
  ok &= Shoot(folder, "19-state-edited");
  offsetLine();
  QTest::keyClick(Find<QLineEdit>(window, "txtMState"), Qt::Key_Tab);
  ok &= Shoot(folder, "19b-state-looked-up");
  offsetLine();
  // The remembered births: the reading just made is kept, the Name box
  // offers the people whose name or a word of it begins with "A", and the
  // list window shows them all.
  // Ctrl+D says what it kept, in a box photographed and closed.
  QTimer::singleShot(800, [&] {
    ok &= Shoot(folder, "16-remembered-said");
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  Find<QAction>(window, "mnuRemember")->trigger();
  Find<QPushButton>(window, "cmdBack")->click();
  window.activateWindow();
  name->clear();
  name->setFocus();
  QTest::keyClicks(name, QStringLiteral("a"));
  ok &= Shoot(folder, "16-name-list");
  if (auto* names = window.findChild<QCompleter*>(QStringLiteral("nameCompleter"))) {
    QTest::keyClick(names->popup(), Qt::Key_Escape);
  }
  Find<QAction>(window, "mnuRememberedBirths")->trigger();
  ok &= Shoot(folder, "17-remembered-births");
  if (QWidget* list = window.findChild<QWidget*>(QStringLiteral("frmPeople"))) list->close();
  // A list longer than the window shows, written beside the window: read
  // again when the list opens, cut short, and said so under it.
  QTest::qWait(100);  // the closed list is gone
  {
    std::ofstream more(peopleFile, std::ios::app);
    for (int i = 1; i <= 1500; ++i) more << "PERSON " << i << ",1990-06-14,08:00,29,,,,0:07E,52:12N,no,,\n";
  }
  Find<QAction>(window, "mnuRememberedBirths")->trigger();
  ok &= Shoot(folder, "18-remembered-births-cut-short");
  if (QWidget* list = window.findChild<QWidget*>(QStringLiteral("frmPeople"))) list->close();

  // The About box with the program's icon.
  orvane::frmAbout about(browser, &window);
  about.show();
  ok &= Shoot(folder, "9-about");
  about.close();

  // A zone file that the tz reader refuses: the offset line gives its reason.
  QTemporaryDir zones;
  if (zones.isValid() && QDir(zones.path()).mkpath(QStringLiteral("Test"))) {
    std::ofstream(QFile::encodeName(zones.filePath(QStringLiteral("Test/Damaged"))).toStdString())
        << "not a zone file";
    const QByteArray zoneDirectory = qgetenv("TZDIR");
    qputenv("TZDIR", QFile::encodeName(zones.path()));
    window.SetBirthplaceZone(QStringLiteral("Test/Damaged"), QStringLiteral("Atlantis"));
    ok &= Shoot(folder, "18-offset-zone-file-refused");
    offsetLine();
    if (zoneDirectory.isNull()) {
      qunsetenv("TZDIR");
    } else {
      qputenv("TZDIR", zoneDirectory);
    }
  }
  return ok ? 0 : 1;
}
