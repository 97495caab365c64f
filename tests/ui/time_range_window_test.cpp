// How well the birth time is known, driven through the window's widgets on
// the offscreen platform: the margin and the from-to range, the range's
// signs in the reading, its mark on the Moon's day, and the distance to the
// sign's edge.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/support/fakes.h"
#include "tests/support/widgets.h"
#include "ui/frm_main.h"
#include "ui/moon_pictures.h"

namespace orvane {

using testing::RecordingBrowser;
using testing::RecordingMessageBoxes;

class TimeRangeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void newControlsOverlapNothing();
  void marginGivesTheRangesSigns();
  void fromToRunsPastMidnight();
  void cancelKeepsTheChoiceAndUnknownTimeTurnsItOff();

 private:
  template <typename T>
  T* Find(const char* name) const {
    return testing::FindChild<T>(*window_, name);
  }
  void Pick(const char* list, const QString& item) const { testing::PickItem(*Find<QComboBox>(list), item); }
  // A birth at Greenwich on the given date and clock time, on GMT.
  void FillBirth(const QString& month, const QString& day, const QString& year, const QString& hour,
                 const QString& minute) const {
    QTest::keyClicks(Find<QLineEdit>("txtName"), QStringLiteral("Ada"));
    Pick("cboMonth", month);
    Pick("cboDate", day);
    Pick("cboYear", year);
    Pick("cboHH", hour);
    Pick("cboMM", minute);
    for (const char* box : {"txtLonD", "txtLonM", "txtLatD", "txtLatM"}) {
      QTest::keyClicks(Find<QLineEdit>(box), QStringLiteral("0"));
    }
  }
  // Opens the time's small window and picks `choice` in it.
  void ChooseTimeKnown(const QString& choice) const {
    QTest::mouseClick(Find<QPushButton>("cmdTimeKnown"), Qt::LeftButton);
    QVERIFY(Find<QDialog>("frmTimeKnown")->isVisible());
    Pick("cboTimeKnown", choice);
  }
  void Press(const char* button) const { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  void Find_() const { Press("cmdRashi"); }
  QString Copied() const {
    QApplication::clipboard()->clear();
    Find<QAction>("mnuCopyReading")->trigger();
    return QApplication::clipboard()->text();
  }

  std::unique_ptr<RecordingMessageBoxes> messages_;
  std::unique_ptr<RecordingBrowser> browser_;
  FixedClock clock_{CivilDate{2026, 12, 13}};
  std::unique_ptr<frmMain> window_;
};

void TimeRangeWindowTest::init() {
  messages_ = std::make_unique<RecordingMessageBoxes>();
  browser_ = std::make_unique<RecordingBrowser>();
  window_ = std::make_unique<frmMain>(WindowServices{*messages_, *browser_, clock_});
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TimeRangeWindowTest::cleanup() {
  QVERIFY(messages_->shown.empty());
  window_.reset();
  for (const QWidget* widget : QApplication::topLevelWidgets()) QVERIFY(!widget->isVisible());
}

void TimeRangeWindowTest::newControlsOverlapNothing() {
  const QSize size = window_->size();
  const auto* button = Find<QPushButton>("cmdTimeKnown");
  QCOMPARE(button->parentWidget(), Find<QFrame>("fraMain"));
  QStringList faults = testing::OverlapFaults(*button);
  // The range's line takes the Moon day's place, never beside it.
  for (const char* name : {"lblSignBoundary", "lblTimeRange"}) {
    faults << testing::OverlapFaults(*Find<QLabel>(name), [](const QWidget& other) {
      const QString n = other.objectName();
      return n != QLatin1String("lblMoonDay") && n != QLatin1String("lblTimeRange") &&
             n != QLatin1String("lblClockNote") && n != QLatin1String("lblPeriodAtBirth") &&
             n != QLatin1String("cmdOtherSign");
    });
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  QCOMPARE(button->text(), QStringLiteral("\u00B1"));
  QVERIFY(!button->isChecked());
  QCOMPARE(Find<QCheckBox>("chkTimeUnknown")->text(), QStringLiteral("Birth time unknown"));
  QCOMPARE(window_->size(), size);
}

// 2 January 2000 at Greenwich: the Moon entered Sagittarius at 21:33 GMT
// (the Moon day's own line, "entered Sagittarius at 21:33").
void TimeRangeWindowTest::marginGivesTheRangesSigns() {
  FillBirth(QStringLiteral("January"), QStringLiteral("2"), QStringLiteral("2000"), QStringLiteral("21"),
            QStringLiteral("22"));
  ChooseTimeKnown(QStringLiteral("\u00B130 min"));
  Press("cmdTimeKnownOK");
  QVERIFY(!Find<QDialog>("frmTimeKnown")->isVisible());
  QVERIFY(Find<QPushButton>("cmdTimeKnown")->isChecked());
  Find_();
  // 20:52 to 21:52 is 61 minutes: 41 in Scorpio, 20 in Sagittarius.
  const auto* range = Find<QLabel>("lblTimeRange");
  QVERIFY(range->isVisible());
  QVERIFY(!Find<QLabel>("lblMoonDay")->isVisible());
  QCOMPARE(range->text(), QStringLiteral("Scorpio 20:52-21:32 (67%), Sagittarius from 21:33 (33%); read for "
                                         "21:22, the middle of the range."));
  QCOMPARE(Find<QLabel>("lblResult_0")->text(), QStringLiteral("SCORPIO"));
  const auto mark = Find<MoonDayStrip>("imgMoonDay")->Range();
  QVERIFY(mark.has_value());
  QCOMPARE(mark->first, 20 * 60 + 52);
  QCOMPARE(mark->second, 21 * 60 + 52);
  // Eleven minutes before the change, about six minutes of arc.
  const QString boundary = Find<QLabel>("lblSignBoundary")->text();
  QVERIFY2(boundary.contains(QStringLiteral(" from Sagittarius, 10 min ahead")) ||
               boundary.contains(QStringLiteral(" from Sagittarius, 11 min ahead")),
           qPrintable(boundary));
  QVERIFY(Find<QLabel>("lblSignBoundary")->toolTip().contains(QStringLiteral("the Moon would reach it")));
  const QString copied = Copied();
  QVERIFY2(copied.contains(QStringLiteral("Time range      Scorpio 20:52-21:32 (67%), Sagittarius from 21:33 "
                                          "(33%); read for 21:22, the middle of the range\n")),
           qPrintable(copied));
  QVERIFY(copied.contains(QStringLiteral("Sign boundary   ")));
  QVERIFY(copied.contains(QStringLiteral("Other methods   ")));

  // Back to an exact time: the Moon day's line again, no range.
  Press("cmdBack");
  ChooseTimeKnown(QStringLiteral("exactly"));
  Press("cmdTimeKnownOK");
  Find_();
  QVERIFY(!Find<QLabel>("lblTimeRange")->isVisible());
  QVERIFY(Find<QLabel>("lblMoonDay")->isVisible());
  QVERIFY(!Find<MoonDayStrip>("imgMoonDay")->Range().has_value());
}

// 27 March 1993 at Greenwich: the Moon entered Gemini at 00:50 GMT the
// next morning.
void TimeRangeWindowTest::fromToRunsPastMidnight() {
  FillBirth(QStringLiteral("March"), QStringLiteral("27"), QStringLiteral("1993"), QStringLiteral("23"),
            QStringLiteral("30"));
  ChooseTimeKnown(QStringLiteral("From\u2026to\u2026"));
  QVERIFY(Find<QComboBox>("cboToHH")->isVisible());
  Pick("cboToHH", QStringLiteral("1"));
  Pick("cboToMM", QStringLiteral("30"));
  Press("cmdTimeKnownOK");
  Find_();
  QCOMPARE(
      Find<QLabel>("lblTimeRange")->text(),
      QStringLiteral("Taurus 23:30-00:49 on 28 March 1993 (66%), Gemini from 00:50 on 28 March 1993 (34%); "
                     "read for 00:30 on 28 March 1993, the middle of the range."));
  // The chart is the middle minute's, a day on.
  QVERIFY(Copied().contains(QStringLiteral("Born            28 March 1993, 00:30 clock time")));
}

void TimeRangeWindowTest::cancelKeepsTheChoiceAndUnknownTimeTurnsItOff() {
  FillBirth(QStringLiteral("January"), QStringLiteral("2"), QStringLiteral("2000"), QStringLiteral("21"),
            QStringLiteral("22"));
  ChooseTimeKnown(QStringLiteral("\u00B12 h"));
  Press("cmdTimeKnownCancel");
  QVERIFY(!Find<QPushButton>("cmdTimeKnown")->isChecked());
  Find_();
  QVERIFY(!Find<QLabel>("lblTimeRange")->isVisible());

  Press("cmdBack");
  ChooseTimeKnown(QStringLiteral("\u00B12 h"));
  Press("cmdTimeKnownOK");
  QTest::mouseClick(Find<QCheckBox>("chkTimeUnknown"), Qt::LeftButton);
  QVERIFY(!Find<QPushButton>("cmdTimeKnown")->isEnabled());
  Find_();
  // An unknown time is read for noon, whatever the margin.
  QVERIFY(!Find<QLabel>("lblTimeRange")->isVisible());
  QVERIFY(Copied().contains(QStringLiteral("time unknown")));
}

}  // namespace orvane

QTEST_MAIN(orvane::TimeRangeWindowTest)
#include "time_range_window_test.moc"
