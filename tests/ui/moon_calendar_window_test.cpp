// The Moon Calendar opened from the reading of a remembered person: the
// month's grid, the person's marked days and what a screen reader is told
// of them, the months before and after, and the export through the checked
// writer.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "form/remembered_births.h"
#include "tests/support/fakes.h"
#include "tests/support/widgets.h"
#include "ui/document_dialogs.h"
#include "ui/frm_calendar.h"
#include "ui/frm_main.h"

namespace orvane {
namespace {

using testing::FindChild;

class AnsweredDialogs final : public DocumentDialogs {
 public:
  std::optional<SaveTarget> AskSaveTarget(QWidget* /*parent*/, const QString& /*suggested*/) override {
    return std::nullopt;
  }
  bool AskPrint(QWidget* /*parent*/, QPrinter& /*printer*/) override { return false; }
  std::optional<QString> AskCalendarFile(QWidget* /*parent*/, const QString& suggested) override {
    suggestedName = suggested;
    return calendarFile;
  }
  std::optional<QString> calendarFile;
  QString suggestedName;
};

// Each day of the month shown and the tags its cell carries ("Sign", "8th",
// "Star"), from the cells' last line.
std::map<int, QString> MarkedDays(const QTableWidget& grid) {
  std::map<int, QString> marked;
  for (int row = 0; row < grid.rowCount(); ++row) {
    for (int column = 0; column < grid.columnCount(); ++column) {
      const QTableWidgetItem* item = grid.item(row, column);
      if (item == nullptr || !item->data(Qt::UserRole).isValid()) continue;
      const QString tags = item->text().section(QLatin1Char('\n'), 3, 3);
      if (!tags.isEmpty()) marked[item->data(Qt::UserRole).toInt()] = tags;
    }
  }
  return marked;
}

const QTableWidgetItem* DayItem(const QTableWidget& grid, int day) {
  for (int row = 0; row < grid.rowCount(); ++row) {
    for (int column = 0; column < grid.columnCount(); ++column) {
      const QTableWidgetItem* item = grid.item(row, column);
      if (item != nullptr && item->data(Qt::UserRole).toInt() == day) return item;
    }
  }
  return nullptr;
}

}  // namespace

class MoonCalendarWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void opensForTheRememberedPersonWithTheirDaysMarked();
  void withoutAReadingItMarksNobody();

 private:
  std::unique_ptr<frmMain> NewWindow() {
    WindowServices services{messages_, browser_, clock_};
    services.peopleFile = PeopleFilePath(qPrintable(dataHome_.path()), nullptr);
    services.documents = &dialogs_;
    auto window = std::make_unique<frmMain>(services);
    window->show();
    [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
    return window;
  }

  const FixedClock clock_{CivilDate{2026, 3, 10}};
  testing::RecordingBrowser browser_;
  testing::RecordingMessageBoxes messages_;
  AnsweredDialogs dialogs_;
  QTemporaryDir dataHome_;
};

void MoonCalendarWindowTest::initTestCase() {
  // The calendar keeps this computer's clock.
  qputenv("TZ", "Europe/Berlin");
  QVERIFY(dataHome_.isValid());
  const std::string peopleFile = PeopleFilePath(qPrintable(dataHome_.path()), nullptr);
  std::filesystem::create_directories(std::filesystem::path(peopleFile).parent_path());
  std::ofstream(peopleFile) << "name,date,time,zone,tz,fold,place,lon,lat,dst,today,zodiac\n"
                               "ANNA,1990-05-17,08:30,,Europe/Berlin,,,13:24E,52:31N,,,tropical\n";
}

// Anna's Moon was in Aquarius, in Dhanishta. In March 2026 on Berlin's clock
// the Moon is in Aquarius from the 14th at 16:15 to the 17th at 00:17, in
// Dhanishta from the 16th at 01:28 to the 17th at 01:54, and in Virgo (the
// eighth from Aquarius) from the 2nd to the 4th and from the 29th on.
void MoonCalendarWindowTest::opensForTheRememberedPersonWithTheirDaysMarked() {
  const auto window = NewWindow();
  auto* name = FindChild<QLineEdit>(*window, "txtName");
  name->setFocus();
  QTest::keyClicks(name, QStringLiteral("AN"));
  QAbstractItemView* names = FindChild<QCompleter>(*window, "nameCompleter")->popup();
  QTRY_VERIFY(names->isVisible());
  QTest::keyClick(names, Qt::Key_Down);
  QTest::keyClick(names, Qt::Key_Return);
  QTRY_VERIFY(!names->isVisible());
  QTest::mouseClick(FindChild<QPushButton>(*window, "cmdRashi"), Qt::LeftButton);
  QCOMPARE(FindChild<QLabel>(*window, "lblResult_0")->text(), QStringLiteral("AQUARIUS"));

  QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
  auto* calendar = window->findChild<frmCalendar*>(QStringLiteral("frmCalendar"));
  QVERIFY(calendar != nullptr);
  QTRY_VERIFY(calendar->isVisible());
  QCOMPARE(FindChild<QLabel>(*calendar, "lblCalendarMonth")->text(), QStringLiteral("March 2026"));
  QVERIFY(FindChild<QLabel>(*calendar, "lblCalendarFor")->text().contains(QStringLiteral("ANNA")));
  QVERIFY(FindChild<QLabel>(*calendar, "lblCalendarClock")
              ->text()
              .startsWith(QStringLiteral("Clock: Europe/Berlin")));
  QCOMPARE(FindChild<QLabel>(*calendar, "lblCalendarZodiac")->text(),
           QStringLiteral("Tropical zodiac (Western)"));

  const auto* grid = FindChild<QTableWidget>(*calendar, "tblCalendarDays");
  const std::map<int, QString> expected{{2, "8th"},   {3, "8th"},         {4, "8th"},         {14, "Sign"},
                                        {15, "Sign"}, {16, "Sign, Star"}, {17, "Sign, Star"}, {29, "8th"},
                                        {30, "8th"},  {31, "8th"}};
  QCOMPARE(MarkedDays(*grid), expected);
  QVERIFY(FindChild<QLabel>(*calendar, "lblLegendChandrashtama")->text().contains(QStringLiteral("Virgo")));
  QVERIFY(
      FindChild<QLabel>(*calendar, "lblLegendJanmaNakshatra")->text().contains(QStringLiteral("Dhanishta")));

  // A screen reader reads each day whole.
  QCOMPARE(DayItem(*grid, 16)->data(Qt::AccessibleTextRole).toString(),
           QStringLiteral("Monday 16 March 2026. Moon in Aquarius. Your day: your sign, birth star."));
  QCOMPARE(
      DayItem(*grid, 3)->data(Qt::AccessibleTextRole).toString(),
      QStringLiteral("Tuesday 3 March 2026. Moon in Virgo. Full Moon at 12:41. Your day: chandrashtama."));
  QCOMPARE(testing::UnnamedControls(*calendar), QStringList());
  for (QWidget* control : calendar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isVisible()) QCOMPARE(testing::OverlapFaults(*control), QStringList());
  }

  // The next month and back.
  QTest::mouseClick(FindChild<QPushButton>(*calendar, "cmdNextMonth"), Qt::LeftButton);
  QCOMPARE(FindChild<QLabel>(*calendar, "lblCalendarMonth")->text(), QStringLiteral("April 2026"));
  QCOMPARE(DayItem(*grid, 31), nullptr);
  QTest::mouseClick(FindChild<QPushButton>(*calendar, "cmdPreviousMonth"), Qt::LeftButton);
  QCOMPARE(MarkedDays(*grid), expected);

  // Export: the iCalendar file through the checked writer.
  const QTemporaryDir out;
  dialogs_.calendarFile = out.filePath(QStringLiteral("march.ics"));
  QTest::mouseClick(FindChild<QPushButton>(*calendar, "cmdExportCalendar"), Qt::LeftButton);
  QCOMPARE(dialogs_.suggestedName, QStringLiteral("moon-2026-03.ics"));
  std::ifstream file(dialogs_.calendarFile->toStdString(), std::ios::binary);
  const std::string ics{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  QVERIFY(ics.starts_with("BEGIN:VCALENDAR\r\n"));
  QVERIFY(ics.find("SUMMARY:ANNA: Chandrashtama: Moon in Virgo\\, the eighth") != std::string::npos);
  QVERIFY(messages_.shown.empty());

  // A folder that cannot be written to is said so.
  dialogs_.calendarFile = out.filePath(QStringLiteral("no-such-folder/march.ics"));
  QTest::mouseClick(FindChild<QPushButton>(*calendar, "cmdExportCalendar"), Qt::LeftButton);
  QCOMPARE(messages_.shown.size(), std::size_t{1});
  messages_.shown.clear();

  // The printout holds the month and the legend.
  const auto printout = calendar->Printout();
  QVERIFY(printout->toPlainText().contains(QStringLiteral("Moon Calendar: March 2026")));
  QVERIFY(printout->toPlainText().contains(QStringLiteral("Dhanishta")));
  QTest::mouseClick(FindChild<QPushButton>(*calendar, "cmdCloseCalendar"), Qt::LeftButton);
  QTRY_VERIFY(window->findChild<frmCalendar*>(QStringLiteral("frmCalendar")) == nullptr);
}

void MoonCalendarWindowTest::withoutAReadingItMarksNobody() {
  const auto window = NewWindow();
  FindChild<QAction>(*window, "mnuMoonCalendar")->trigger();
  auto* calendar = window->findChild<frmCalendar*>(QStringLiteral("frmCalendar"));
  QVERIFY(calendar != nullptr);
  QVERIFY(calendar->Month().has_value());
  QVERIFY(!calendar->Month()->natal.has_value());
  QVERIFY(MarkedDays(*FindChild<QTableWidget>(*calendar, "tblCalendarDays")).empty());
  QVERIFY(!FindChild<QLabel>(*calendar, "lblLegendNatalSign")->isVisible());
}

}  // namespace orvane

QTEST_MAIN(orvane::MoonCalendarWindowTest)
#include "moon_calendar_window_test.moc"
