// The Moon day's line, the unknown birth time and the other sign's reading,
// driven through the window's widgets on the offscreen platform.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "form/moon_day_line.h"
#include "reading/sign_table.h"
#include "tests/support/fakes.h"
#include "tests/support/widgets.h"
#include "ui/frm_main.h"
#include "ui/vector_picture.h"

namespace orvane {

using testing::RecordingBrowser;
using testing::RecordingMessageBoxes;

class MoonDayWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init before every test slot, so each test starts from a new window with empty
  // recorders and no input left over from the one before.
  void init();
  // Runs after every test: a test that leaves a message box recorded fails here, and once the
  // window is destroyed no top-level widget may still be showing.
  void cleanup();

  void newControlsOverlapNothing();
  void lineOnAChangeDay_data();
  void lineOnAChangeDay();
  void lineOnASteadyDay();
  void unknownTimeShowsNoonAndTheOtherSign();
  void otherSignLeavesOutNoonsSiderealLines();
  void longestLinesFit();

 private:
  // Looks up a widget of type T anywhere under the window by its object name.
  template <typename T>
  T* Find(const char* name) const {
    return testing::FindChild<T>(*window_, name);
  }
  // Chooses the entry of the named combo box whose text is `item`.
  void Pick(const char* list, const QString& item) const { testing::PickItem(*Find<QComboBox>(list), item); }
  // A birth at Greenwich on the equator, on the given date and clock time.
  void FillBirth(const QString& month, const QString& day, const QString& year, const QString& hour,
                 const QString& minute) const {
    // Zero in the degree and minute boxes of longitude and latitude puts the birth at Greenwich on
    // the equator.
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
  // Clicking cmdRashi computes the reading for what the input panel holds and shows the result
  // panel.
  void Find_() const { QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton); }
  QString Line() const { return Find<QLabel>("lblMoonDay")->text(); }
  QString SignShown() const { return Find<QLabel>("lblResult_0")->text(); }
  // The reading as File's Copy Reading puts it on the clipboard.
  QString Copied() const {
    // Clearing first keeps text left from an earlier copy from passing the check if the action
    // puts nothing on the clipboard.
    QApplication::clipboard()->clear();
    Find<QAction>("mnuCopyReading")->trigger();
    return QApplication::clipboard()->text();
  }

  // The window is given references to these two recorders, so they are held by pointer and rebuilt
  // in init with every new window.
  std::unique_ptr<RecordingMessageBoxes> messages_;
  std::unique_ptr<RecordingBrowser> browser_;
  // A fixed today's date keeps what the window computes from the clock the same on every run.
  FixedClock clock_{CivilDate{2026, 12, 13}};
  // Declared after the recorders and clock, so it is destroyed before the objects it refers to.
  std::unique_ptr<frmMain> window_;
};

void MoonDayWindowTest::init() {
  messages_ = std::make_unique<RecordingMessageBoxes>();
  browser_ = std::make_unique<RecordingBrowser>();
  window_ = std::make_unique<frmMain>(WindowServices{*messages_, *browser_, clock_});
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void MoonDayWindowTest::cleanup() {
  QVERIFY(messages_->shown.empty());
  window_.reset();
  for (const QWidget* widget : QApplication::topLevelWidgets()) QVERIFY(!widget->isVisible());
}

// Each new control keeps clear of every control that was there before.
void MoonDayWindowTest::newControlsOverlapNothing() {
  // Each entry is the panel a control must sit in, then the control's name; the parent is checked
  // before its overlaps.
  const QList<std::pair<const char*, const char*>> added = {
      {"fraMain", "chkTimeUnknown"}, {"fraResult", "lblMoonDay"}, {"fraResult", "cmdOtherSign"}};
  for (const auto& [panelName, name] : added) {
    const auto* panel = Find<QFrame>(panelName);
    const auto* control = Find<QWidget>(name);
    QCOMPARE(control->parentWidget(), panel);
    // The predicate picks which other widgets count: lblMoonDay and cmdOtherSign may touch each
    // other, but not chkTimeUnknown.
    const QStringList faults = testing::OverlapFaults(*control, [name = name](const QWidget& other) {
      const bool pair = (other.objectName() == QLatin1String("lblMoonDay") ||
                         other.objectName() == QLatin1String("cmdOtherSign")) &&
                        QLatin1String(name) != QLatin1String("chkTimeUnknown");
      if (pair) return false;  // the line narrows while the button shows (checked below)
      // The clock's note and the sidereal period share the strip, above the
      // line, only when shown (checked where a clock time was repeated, and
      // with the zodiacs); a time range's line stands in the line's place
      // (checked with the time ranges).
      const bool stripLine = other.objectName() == QLatin1String("lblClockNote") ||
                             other.objectName() == QLatin1String("lblPeriodAtBirth") ||
                             other.objectName() == QLatin1String("lblTimeRange");
      // The three strip labels count only while shown, so hidden ones sharing the strip raise no
      // fault.
      return !stripLine || other.isVisible();
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  }
  QCOMPARE(Find<QCheckBox>("chkTimeUnknown")->text(), QStringLiteral("Birth time unknown"));
  QVERIFY(!Find<QCheckBox>("chkTimeUnknown")->isChecked());
}

// The change is at 21:33 and the near wording covers ten minutes on either side, both ends
// included: 21:23 and 21:43 are near, 21:22 and 21:44 are not.
void MoonDayWindowTest::lineOnAChangeDay_data() {
  QTest::addColumn<QString>("minute");
  QTest::addColumn<QString>("sign");
  QTest::addColumn<QString>("line");
  // 2 January 2000 at Greenwich: the Moon entered Sagittarius at 21:33.
  const QString far = QStringLiteral(
      "On 2 January 2000 the Moon entered Sagittarius at 21:33. Born before then, your Moon sign is Scorpio; "
      "from then on, Sagittarius.");
  const QString close = QStringLiteral(
      "On 2 January 2000 the Moon entered Sagittarius at 21:33, minutes from your birth: your sign depends "
      "on the "
      "exact minute (Scorpio before, Sagittarius after).");
  QTest::newRow("21:22, eleven minutes before") << "22"
                                                << "SCORPIO" << far;
  QTest::newRow("21:23, ten minutes before") << "23"
                                             << "SCORPIO" << close;
  QTest::newRow("21:33, the first minute") << "33"
                                           << "SAGITTARIUS" << close;
  QTest::newRow("21:43, ten minutes after") << "43"
                                            << "SAGITTARIUS" << close;
  QTest::newRow("21:44, eleven minutes after") << "44"
                                               << "SAGITTARIUS" << far;
}

void MoonDayWindowTest::lineOnAChangeDay() {
  QFETCH(QString, minute);
  QFETCH(QString, sign);
  QFETCH(QString, line);
  // The hour is always 21, so only the minute from the data row moves the birth across the change.
  FillBirth(QStringLiteral("January"), QStringLiteral("2"), QStringLiteral("2000"), QStringLiteral("21"),
            minute);
  Find_();
  QCOMPARE(SignShown(), sign);
  QCOMPARE(Line(), line);
  QVERIFY(Find<QLabel>("lblMoonDay")->isVisible());
  // The other-sign button is hidden whenever a birth time is given, even minutes from a change.
  QVERIFY(!Find<QPushButton>("cmdOtherSign")->isVisible());
}

void MoonDayWindowTest::lineOnASteadyDay() {
  // On 3 January 2000 no change falls within the day, so at 8:00 the line claims the sign for
  // every hour.
  FillBirth(QStringLiteral("January"), QStringLiteral("3"), QStringLiteral("2000"), QStringLiteral("8"),
            QStringLiteral("0"));
  Find_();
  QCOMPARE(SignShown(), QStringLiteral("SAGITTARIUS"));
  QCOMPARE(Line(),
           QStringLiteral("The Moon stayed in Sagittarius all day on 3 January 2000, so your Moon sign is "
                          "Sagittarius whatever the hour of your birth."));
  QVERIFY(!Find<QPushButton>("cmdOtherSign")->isVisible());

  // Without a birth time a steady day offers nothing more.
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  // The same steady day with the time marked unknown swaps only the line's ending for its
  // no-birth-time form.
  QTest::mouseClick(Find<QCheckBox>("chkTimeUnknown"), Qt::LeftButton);
  Find_();
  QCOMPARE(Line(),
           QStringLiteral("The Moon stayed in Sagittarius all day on 3 January 2000, so your Moon sign is "
                          "Sagittarius even without a birth time."));
  QVERIFY(!Find<QPushButton>("cmdOtherSign")->isVisible());
}

void MoonDayWindowTest::unknownTimeShowsNoonAndTheOtherSign() {
  FillBirth(QStringLiteral("January"), QStringLiteral("2"), QStringLiteral("2000"), QStringLiteral("23"),
            QStringLiteral("59"));
  auto* unknown = Find<QCheckBox>("chkTimeUnknown");
  QTest::mouseClick(unknown, Qt::LeftButton);
  QVERIFY(unknown->isChecked());
  // Marking the time unknown disables the hour, minute and second lists.
  for (const char* list : {"cboHH", "cboMM", "cboSS"}) QVERIFY2(!Find<QComboBox>(list)->isEnabled(), list);
  Find_();

  // Noon's sign first, whatever the lists say.
  QCOMPARE(SignShown(), QStringLiteral("SCORPIO"));
  QCOMPARE(Line(),
           QStringLiteral("On 2 January 2000 the Moon moved from Scorpio into Sagittarius at 21:33. Shown "
                          "here: Scorpio, the sign for births before 21:33."));
  QVERIFY2(
      Copied().contains(QStringLiteral(
          "\nBorn            2 January 2000, time unknown (read for 12:00 clock time; this sign for births "
          "before 21:33)\n")),
      qPrintable(Copied()));
  auto* other = Find<QPushButton>("cmdOtherSign");
  QVERIFY(other->isVisible());
  // Sagittarius, the longest sign name, is the widest caption this button can hold, so its width
  // is checked against this one.
  QCOMPARE(other->text(), QStringLiteral("Show Sagittarius"));  // the longest name
  QVERIFY(other->sizeHint().width() <= other->width());
  QVERIFY(!other->geometry().intersects(Find<QLabel>("lblMoonDay")->geometry()));

  // One click shows the other sign's whole reading, another brings noon's back.
  QTest::mouseClick(other, Qt::LeftButton);
  // "SA" is the code the sign table gives Sagittarius; its moonText is what lblResult_7 must show
  // after the switch.
  const Sign* sagittarius = FindSign("SA");
  QVERIFY(sagittarius != nullptr);
  QCOMPARE(SignShown(), QStringLiteral("SAGITTARIUS"));
  QCOMPARE(
      Find<QLabel>("lblResult_7")->text(),
      QString::fromUtf8(sagittarius->moonText.data(), static_cast<qsizetype>(sagittarius->moonText.size())));
  auto* imgSign = Find<QLabel>("imgSign");
  // The sign picture must equal the vector picture rendered at the label's own size and device
  // pixel ratio, so it follows the scale factor.
  QCOMPARE(imgSign->pixmap().toImage(), RenderVectorPicture(QStringLiteral(":/assets/signs/8.svg"),
                                                            imgSign->size(), imgSign->devicePixelRatioF())
                                            .toImage());
  QCOMPARE(other->text(), QStringLiteral("Show Scorpio"));
  // Every line follows the sign shown and gives its hours; nothing says noon.
  const QString sagittariusLine = QStringLiteral(
      "On 2 January 2000 the Moon moved from Scorpio into Sagittarius at 21:33. Shown here: Sagittarius, the "
      "sign for births from 21:33 on.");
  QCOMPARE(Line(), sagittariusLine);
  const QString copied = Copied();
  QVERIFY2(copied.contains(QStringLiteral(
               "\nBorn            2 January 2000, time unknown (this sign for births from 21:33 on)\n")),
           qPrintable(copied));
  QVERIFY2(copied.contains(QStringLiteral("\nMoon's day      ") + sagittariusLine + QLatin1Char('\n')),
           qPrintable(copied));
  // After the switch nothing copied may still speak of the noon reading.
  QVERIFY2(!copied.contains(QStringLiteral("noon")) && !copied.contains(QStringLiteral("12:00")),
           qPrintable(copied));
  QTest::mouseClick(other, Qt::LeftButton);
  QCOMPARE(SignShown(), QStringLiteral("SCORPIO"));
  QVERIFY2(Line().endsWith(QStringLiteral("Shown here: Scorpio, the sign for births before 21:33.")),
           qPrintable(Line()));
  QCOMPARE(other->text(), QStringLiteral("Show Sagittarius"));

  // The time known again: the lists count and the button goes.
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  QTest::mouseClick(unknown, Qt::LeftButton);
  for (const char* list : {"cboHH", "cboMM", "cboSS"}) QVERIFY2(Find<QComboBox>(list)->isEnabled(), list);
  Find_();
  QCOMPARE(SignShown(), QStringLiteral("SAGITTARIUS"));
  // The button survives the return to the input panel, so the same pointer shows it hidden again.
  QVERIFY(!other->isVisible());
}

// Sidereal, 4 January 2000 at Greenwich: Scorpio at noon, Sagittarius from
// 21:56. The mansion, the period and the other zodiac's sign were read for
// noon's Moon: the other sign shows without them, and they come back with
// noon's sign.
void MoonDayWindowTest::otherSignLeavesOutNoonsSiderealLines() {
  // The zodiac is chosen before the birth is filled in, then read for noon with the time unknown.
  Pick("cboZodiac", QStringLiteral("Sidereal (Vedic, Lahiri)"));
  FillBirth(QStringLiteral("January"), QStringLiteral("4"), QStringLiteral("2000"), QStringLiteral("12"),
            QStringLiteral("0"));
  QTest::mouseClick(Find<QCheckBox>("chkTimeUnknown"), Qt::LeftButton);
  Find_();
  QCOMPARE(SignShown(), QStringLiteral("SCORPIO"));
  const QString noonHeadline = Find<QLabel>("lblZodiac")->text();
  // The middle dot separates the mansion from the rest of the zodiac headline.
  QVERIFY2(noonHeadline.contains(QStringLiteral(" \u00b7 ")), qPrintable(noonHeadline));  // with the mansion
  QVERIFY(Find<QLabel>("lblPeriodAtBirth")->isVisible());

  QTest::mouseClick(Find<QPushButton>("cmdOtherSign"), Qt::LeftButton);
  QCOMPARE(SignShown(), QStringLiteral("SAGITTARIUS"));
  // The other sign's headline must be noon's headline cut just before the mansion.
  QVERIFY2(noonHeadline.startsWith(Find<QLabel>("lblZodiac")->text() + QStringLiteral(" \u00b7 ")),
           qPrintable(Find<QLabel>("lblZodiac")->text()));
  QVERIFY(!Find<QLabel>("lblPeriodAtBirth")->isVisible());
  QVERIFY(!Find<QLabel>("lblOtherZodiac")->isVisible());
  QVERIFY2(Line().endsWith(QStringLiteral("Shown here: Sagittarius, the sign for births from 21:56 on.")),
           qPrintable(Line()));

  // Switching back restores the headline and period read for noon.
  QTest::mouseClick(Find<QPushButton>("cmdOtherSign"), Qt::LeftButton);
  QCOMPARE(Find<QLabel>("lblZodiac")->text(), noonHeadline);
  QVERIFY(Find<QLabel>("lblPeriodAtBirth")->isVisible());
}

// The longest lines the window can show fit their label without clipping:
// 30 September gives the longest date, Sagittarius and Capricorn the longest
// pair of names.
void MoonDayWindowTest::longestLinesFit() {
  auto* label = Find<QLabel>("lblMoonDay");
  // Sets the line as the label's text and checks that, wrapped at `width`, it needs no more than
  // the label's present height; the label keeps the last text set.
  const auto fits = [label](const std::string& line, int width) {
    label->setText(QString::fromStdString(line));
    return label->heightForWidth(width) <= label->height();
  };
  const int wide = label->width();
  // With the time unknown the button shares the row, so the line gets only the space left of it,
  // less a gap of 6 pixels.
  const int besideButton = Find<QPushButton>("cmdOtherSign")->x() - label->x() - 6;
  // Changes are given in minutes after midnight: 23*60+59 is 1439, a change at 23:59.
  const MoonDay change{2000, 9, 30, "SA", "CP", {{23 * 60 + 59, "SA", "CP"}}};
  const MoonDay steady{2000, 9, 30, "SA", "SA", {}};
  // Three changes at 150, 180 and 210 minutes, that is 02:30, 03:00 and 03:30, with the sign going
  // back and forth.
  const MoonDay clockChanged{2000, 9,    30,
                             "SA", "CP", {{150, "SA", "CP"}, {180, "CP", "SA"}, {210, "SA", "CP"}}};
  // A birth at 23:55 is four minutes before the 23:59 change, so this is the near wording.
  QVERIFY(fits(MoonDayLine(change, 23 * 60 + 55), wide));
  QVERIFY(fits(MoonDayLine(change, 12 * 60), wide));
  QVERIFY(fits(MoonDayLine(steady, 12 * 60), wide));
  QVERIFY(fits(MoonDayLine(steady, std::nullopt), wide));
  QVERIFY(fits(MoonDayLine(clockChanged, 3 * 60), wide));
  // A missing time is the case that shows the other-sign button, so these two lines must fit the
  // narrower width.
  QVERIFY(fits(MoonDayLine(change, std::nullopt), besideButton));
  QVERIFY(fits(MoonDayLine(clockChanged, std::nullopt), besideButton));
}

}  // namespace orvane

// QTEST_MAIN builds the QApplication and runs every private slot in order, with init and cleanup
// around each.
QTEST_MAIN(orvane::MoonDayWindowTest)
#include "moon_day_window_test.moc"
