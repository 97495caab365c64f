// The zodiac choice, driven through the window's widgets on the offscreen
// platform: the reading's sign and its lines in either zodiac, the Moon's
// day, the kept reading, and the choice kept between runs.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <utility>

#include "form/settings_store.h"
#include "form/zodiac_lines.h"
#include "tests/support/fakes.h"
#include "tests/support/widgets.h"
#include "ui/frm_main.h"

namespace orvane {

using testing::MemorySettingsStore;
using testing::RecordingBrowser;
using testing::RecordingMessageBoxes;

class ZodiacWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void choiceStartsTropicalAndIsNamed();
  void choiceSwitchesTheReadingsSign();
  void otherLineOnlyWhenTheSignsDiffer();
  void moonDayFollowsTheZodiac();
  void choiceIsKeptAfterARestart();
  void settingsThatCannotBeSavedAreSaidOnce();
  void copiedReadingNamesTheZodiac();
  void newControlsOverlapNothingAndTheirLongestTextsFit();
  void periodClockNoteAndMoonDayShareTheStrip();

 private:
  void Open() {
    window_ = std::make_unique<frmMain>(
        WindowServices{*messages_, *browser_, clock_, nullptr, nullptr, settings_.get()});
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  template <typename T>
  T* Find(const char* name) const {
    return testing::FindChild<T>(*window_, name);
  }
  void Pick(const char* list, const QString& item) const { testing::PickItem(*Find<QComboBox>(list), item); }
  // 4 January 2000 at Greenwich on the equator, at the given clock time: the
  // tropical Moon in Sagittarius all day, the sidereal one in Scorpio until
  // 21:56 UT.
  void FillBirth(const QString& hour, const QString& minute) const {
    QTest::keyClicks(Find<QLineEdit>("txtName"), QStringLiteral("Ada"));
    Pick("cboDate", QStringLiteral("4"));
    Pick("cboYear", QStringLiteral("2000"));
    Pick("cboHH", hour);
    Pick("cboMM", minute);
    for (const char* box : {"txtLonD", "txtLonM", "txtLatD", "txtLatM"}) {
      QTest::keyClicks(Find<QLineEdit>(box), QStringLiteral("0"));
    }
  }
  void Choose(const QString& zodiac) const { Pick("cboZodiac", zodiac); }
  void FindSign() const { QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton); }
  void Back() const { QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton); }
  QString Text(const char* label) const { return Find<QLabel>(label)->text(); }
  bool Shown(const char* label) const { return Find<QLabel>(label)->isVisible(); }

  std::unique_ptr<RecordingMessageBoxes> messages_;
  std::unique_ptr<RecordingBrowser> browser_;
  std::unique_ptr<MemorySettingsStore> settings_;
  FixedClock clock_{CivilDate{2026, 12, 13}};
  std::unique_ptr<frmMain> window_;
};

const QString kTropical = QStringLiteral("Tropical (Western)");
const QString kSidereal = QStringLiteral("Sidereal (Vedic, Lahiri)");

void ZodiacWindowTest::init() {
  messages_ = std::make_unique<RecordingMessageBoxes>();
  browser_ = std::make_unique<RecordingBrowser>();
  settings_ = std::make_unique<MemorySettingsStore>();
  Open();
}

void ZodiacWindowTest::cleanup() {
  QVERIFY(messages_->shown.empty());
  window_.reset();
  for (const QWidget* widget : QApplication::topLevelWidgets()) QVERIFY(!widget->isVisible());
}

void ZodiacWindowTest::choiceStartsTropicalAndIsNamed() {
  auto* choice = Find<QComboBox>("cboZodiac");
  QCOMPARE(choice->count(), 2);
  QCOMPARE(choice->itemText(0), kTropical);
  QCOMPARE(choice->itemText(1), kSidereal);
  QCOMPARE(choice->currentText(), kTropical);
  QCOMPARE(choice->accessibleName(), QStringLiteral("Zodiac"));
  QCOMPARE(Find<QLabel>("lblZodiacChoice")->buddy(), choice);
  QVERIFY(choice->isVisible());
  // Reached by Tab after the year, before the hour.
  const auto nextTabStop = [](QWidget* widget) {
    do {
      widget = widget->nextInFocusChain();
    } while ((widget->focusPolicy() & Qt::TabFocus) == 0);
    return widget;
  };
  QCOMPARE(nextTabStop(Find<QComboBox>("cboYear")), choice);
  QCOMPARE(nextTabStop(choice), Find<QComboBox>("cboHH"));
  QVERIFY(settings_->values.empty());  // nothing written until chosen
}

void ZodiacWindowTest::choiceSwitchesTheReadingsSign() {
  FillBirth(QStringLiteral("12"), QStringLiteral("0"));
  FindSign();
  QCOMPARE(Text("lblResult_0"), QStringLiteral("SAGITTARIUS"));
  QCOMPARE(Text("lblZodiac"), QStringLiteral("Tropical zodiac (Western)"));
  QVERIFY(!Shown("lblPeriodAtBirth"));

  Back();
  Choose(kSidereal);
  FindSign();
  QCOMPARE(Text("lblResult_0"), QStringLiteral("SCORPIO"));
  QCOMPARE(Text("lblResult_5"), QStringLiteral("Pluto and Mars"));
  QVERIFY(Text("lblZodiac")
              .startsWith(QStringLiteral("Sidereal zodiac (Vedic, Lahiri 23\u00B0 51\u2032) \u00B7 ")));
  QVERIFY(Text("lblZodiac").contains(QStringLiteral(", quarter ")));
  QVERIFY(Shown("lblPeriodAtBirth"));
  QVERIFY(Text("lblPeriodAtBirth").startsWith(QStringLiteral("Period at birth: ")));
  // A place of its own: a line above the Moon's day beside "Back", not the
  // value of the "Moon In This Sign" row.
  const QRect period = Find<QLabel>("lblPeriodAtBirth")->geometry();
  const QRect moonHeading = Find<QLabel>("lblLabel_9")->geometry();
  QVERIFY(period.top() >= Find<QLabel>("lblMoonDay")->y() - period.height());
  QVERIFY(period.bottom() < Find<QLabel>("lblMoonDay")->y());
  QVERIFY(period.top() > moonHeading.bottom() + 100);
  QVERIFY(Shown("lblRashi"));

  // Back to tropical: the reading and its lines follow.
  Back();
  Choose(kTropical);
  FindSign();
  QCOMPARE(Text("lblResult_0"), QStringLiteral("SAGITTARIUS"));
  QVERIFY(!Shown("lblPeriodAtBirth"));
  QVERIFY(!Shown("lblRashi"));
}

void ZodiacWindowTest::otherLineOnlyWhenTheSignsDiffer() {
  FillBirth(QStringLiteral("12"), QStringLiteral("0"));
  FindSign();
  // In brief beside the sign shown; the whole sentence in its tooltip.
  QVERIFY(Shown("lblOtherZodiac"));
  QVERIFY(Text("lblOtherZodiac").startsWith(QStringLiteral("Sidereal: Scorpio")));
  QCOMPARE(Find<QLabel>("lblOtherZodiac")->toolTip(),
           QStringLiteral(
               "In the sidereal zodiac (Lahiri, 23\u00B0 51\u2032) the Moon was in Scorpio (Vrishcika)."));
  Back();
  Choose(kSidereal);
  FindSign();
  // The rashi goes with the sidereal sign shown; the tropical sign is named
  // by its Western name alone.
  QCOMPARE(Text("lblOtherZodiac"), QStringLiteral("Tropical: Sagittarius"));
  QCOMPARE(Find<QLabel>("lblOtherZodiac")->toolTip(),
           QStringLiteral("In the tropical zodiac the Moon was in Sagittarius."));
  QVERIFY(Shown("lblRashi"));
  QCOMPARE(Text("lblRashi"), QStringLiteral("(Vrishcika)"));
  const QLabel* sign = Find<QLabel>("lblResult_0");
  const int signRight = sign->x() + QFontMetrics(sign->font()).horizontalAdvance(sign->text());
  QVERIFY(Find<QLabel>("lblRashi")->x() > signRight);
  QVERIFY(Find<QLabel>("lblRashi")->x() < signRight + 10);
  QCOMPARE(Find<QLabel>("lblRashi")->y(), sign->y());
  QVERIFY(Find<QLabel>("lblRashi")->geometry().right() < Find<QLabel>("lblOtherZodiac")->x());

  // At 23:00 both zodiacs have the Moon in Sagittarius.
  Back();
  Pick("cboHH", QStringLiteral("23"));
  FindSign();
  QCOMPARE(Text("lblResult_0"), QStringLiteral("SAGITTARIUS"));
  QVERIFY(!Shown("lblOtherZodiac"));
  Back();
  Choose(kTropical);
  FindSign();
  QVERIFY(!Shown("lblOtherZodiac"));
}

void ZodiacWindowTest::moonDayFollowsTheZodiac() {
  FillBirth(QStringLiteral("21"), QStringLiteral("50"));
  FindSign();
  QVERIFY(Text("lblMoonDay").startsWith(QStringLiteral("The Moon stayed in Sagittarius all day")));
  Back();
  Choose(kSidereal);
  FindSign();
  QCOMPARE(Text("lblResult_0"), QStringLiteral("SCORPIO"));
  const QString line = Text("lblMoonDay");
  QVERIFY2(line.startsWith(QStringLiteral("On 4 January 2000 the Moon entered Sagittarius at 21:5")),
           qPrintable(line));
  QVERIFY2(line.contains(QStringLiteral("minutes from your birth")), qPrintable(line));
}

void ZodiacWindowTest::choiceIsKeptAfterARestart() {
  Choose(kSidereal);
  QCOMPARE(settings_->Read(kZodiacSetting.section, kZodiacSetting.key), std::string("sidereal"));
  window_.reset();
  Open();
  QCOMPARE(Find<QComboBox>("cboZodiac")->currentText(), kSidereal);
  FillBirth(QStringLiteral("12"), QStringLiteral("0"));
  FindSign();
  QCOMPARE(Text("lblResult_0"), QStringLiteral("SCORPIO"));

  Back();
  Choose(kTropical);
  window_.reset();
  Open();
  QCOMPARE(Find<QComboBox>("cboZodiac")->currentText(), kTropical);

  // A kept value this program never writes counts as tropical.
  settings_->Write(kZodiacSetting.section, kZodiacSetting.key, "Vedic");
  window_.reset();
  Open();
  QCOMPARE(Find<QComboBox>("cboZodiac")->currentText(), kTropical);
}

// A store that cannot save: the choice still holds for this run, and the
// user is told once, however often the zodiac is chosen.
void ZodiacWindowTest::settingsThatCannotBeSavedAreSaidOnce() {
  settings_->keeps = false;
  Choose(kSidereal);
  QCOMPARE(settings_->writes, 1);
  QCOMPARE(messages_->shown.size(), std::size_t{1});
  QCOMPARE(messages_->shown[0].text, settings_->problem);
  QCOMPARE(messages_->shown[0].icon, MessageIcon::Information);
  Choose(kTropical);
  Choose(kSidereal);
  QCOMPARE(settings_->writes, 3);
  QCOMPARE(messages_->shown.size(), std::size_t{1});
  FillBirth(QStringLiteral("12"), QStringLiteral("0"));
  FindSign();
  QCOMPARE(Text("lblResult_0"), QStringLiteral("SCORPIO"));  // sidereal
  messages_->shown.clear();

  // A problem known at the start (the reminder's write) is said once the
  // window is up, and not again.
  window_.reset();
  Open();
  QTRY_COMPARE(messages_->shown.size(), std::size_t{1});
  Choose(kTropical);
  QTest::qWait(10);
  QCOMPARE(messages_->shown.size(), std::size_t{1});
  messages_->shown.clear();
}

void ZodiacWindowTest::copiedReadingNamesTheZodiac() {
  Choose(kSidereal);
  FillBirth(QStringLiteral("12"), QStringLiteral("0"));
  FindSign();
  QApplication::clipboard()->clear();
  Find<QAction>("mnuCopyReading")->trigger();
  const QString copied = QApplication::clipboard()->text();
  QVERIFY(copied.contains(
      QStringLiteral("\nZodiac          Sidereal zodiac (Vedic, Lahiri 23\u00B0 51\u2032)\n")));
  QVERIFY(copied.contains(QStringLiteral("\nLunar mansion   ")));
  QVERIFY(copied.contains(QStringLiteral("\nPeriod at birth ")));
  QVERIFY(copied.contains(QStringLiteral("\nMoon Sign       SCORPIO (Vrishcika)\n")));
}

// The new controls keep clear of every other control of their panel, inside
// it, and the longest texts they can hold fit without clipping.
void ZodiacWindowTest::newControlsOverlapNothingAndTheirLongestTextsFit() {
  FillBirth(QStringLiteral("12"), QStringLiteral("0"));
  Choose(kSidereal);
  FindSign();
  const QList<std::pair<const char*, const char*>> added = {
      {"fraMain", "lblZodiacChoice"},    {"fraMain", "cboZodiac"},  {"fraResult", "lblZodiac"},
      {"fraResult", "lblPeriodAtBirth"}, {"fraResult", "lblRashi"}, {"fraResult", "lblOtherZodiac"}};
  for (const auto& [panelName, name] : added) {
    const auto* panel = Find<QFrame>(panelName);
    const auto* control = Find<QWidget>(name);
    QCOMPARE(control->parentWidget(), panel);
    const QStringList faults = testing::OverlapFaults(*control, [name = name](const QWidget& other) {
      // The rashi and the brief share the sign's row, right of the sign's
      // name (below).
      const bool sharedRow = (QLatin1String(name) == QLatin1String("lblOtherZodiac") ||
                              QLatin1String(name) == QLatin1String("lblRashi")) &&
                             other.objectName() == "lblResult_0";
      return other.isVisible() && !sharedRow;
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  }
  // The picture's own pixels start further right than its box.
  QVERIFY(Find<QLabel>("lblZodiac")->geometry().right() < Find<QLabel>("imgSign")->x());

  auto* choice = Find<QComboBox>("cboZodiac");
  QVERIFY(choice->sizeHint().width() <= choice->width());
  const auto fits = [this](const char* name, const QString& text) {
    const QLabel* label = Find<QLabel>(name);
    const QFontMetrics metrics(label->font());
    return metrics.horizontalAdvance(text) <= label->contentsRect().width() &&
           metrics.height() <= label->contentsRect().height();
  };
  QVERIFY(fits("lblZodiacChoice", QStringLiteral("Zodiac")));
  // The widest correction of 1901 to 2050 and the longest mansions.
  for (const char* mansion : {"Purva Phalguni", "Uttara Phalguni", "Purva Bhadrapada", "Uttara Bhadrapada"}) {
    QVERIFY(fits("lblZodiac",
                 QStringLiteral("Sidereal zodiac (Vedic, Lahiri 24\u00B0 59\u2032) \u00B7 %1, quarter 4")
                     .arg(QLatin1String(mansion))));
  }
  QVERIFY(fits("lblPeriodAtBirth", QStringLiteral("Period at birth: Mercury / Jupiter / Mercury")));
  QVERIFY(fits("lblRashi", Text("lblRashi")));
  // The widest sign name ends before the other zodiac's brief begins, and
  // the brief fits at least without its rashi.
  const QLabel* sign = Find<QLabel>("lblResult_0");
  QVERIFY(sign->x() + QFontMetrics(sign->font()).horizontalAdvance(QStringLiteral("SAGITTARIUS")) <
          Find<QLabel>("lblOtherZodiac")->x());
  QVERIFY(fits("lblOtherZodiac", QStringLiteral("Sidereal: Sagittarius")));
  QVERIFY(fits("lblOtherZodiac", Text("lblOtherZodiac")));
  // In a sidereal reading the row holds the sign, its rashi and the
  // tropical sign: the widest of these, side by side, stay left of the
  // picture. The tropical sign is the next one after the sidereal, the
  // zodiacs being about 24 degrees apart.
  const QFontMetrics metrics(sign->font());
  const QStringList names = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                             "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
  const QStringList rashis = {"Mesha", "Vrishabha", "Mithuna", "Kataka", "Simha",  "Kanya",
                              "Thula", "Vrishcika", "Dhanush", "Makara", "Kumbha", "Meena"};
  for (int k = 0; k < 12; ++k) {
    const int right = sign->x() +
                      metrics.horizontalAdvance(names[k].toUpper() + QStringLiteral(" (") + rashis[k] +
                                                QStringLiteral(")")) +
                      10 + metrics.horizontalAdvance(QStringLiteral("Tropical: ") + names[(k + 1) % 12]);
    QVERIFY2(right < Find<QLabel>("imgSign")->x(),
             qPrintable(names[k] + QStringLiteral(" ends at ") + QString::number(right)));
  }
}

// 28 October 2007, 01:00 in London happened twice: the clock's note, the
// sidereal period at birth and the Moon day's two lines all find room
// beside "Back", none over another and none cut short but the note, whole
// in its tooltip.
void ZodiacWindowTest::periodClockNoteAndMoonDayShareTheStrip() {
  QTest::keyClicks(Find<QLineEdit>("txtName"), QStringLiteral("Ada"));
  Pick("cboMonth", QStringLiteral("October"));
  Pick("cboDate", QStringLiteral("28"));
  Pick("cboYear", QStringLiteral("2007"));
  Pick("cboHH", QStringLiteral("1"));
  for (const auto& [box, text] : {std::pair{"txtLonD", "0"}, std::pair{"txtLonM", "7"},
                                  std::pair{"txtLatD", "51"}, std::pair{"txtLatM", "30"}}) {
    QTest::keyClicks(Find<QLineEdit>(box), QString::fromLatin1(text));
  }
  window_->SetBirthplaceZone(QStringLiteral("Europe/London"), QStringLiteral("London"));
  Choose(kSidereal);
  FindSign();
  const QStringList strip = {"lblClockNote", "lblPeriodAtBirth", "lblMoonDay"};
  for (const QString& name : strip) {
    const auto* label = Find<QLabel>(qPrintable(name));
    QVERIFY2(label->isVisible() && !label->text().isEmpty(), qPrintable(name));
    for (const QString& other : strip) {
      if (other == name) continue;
      QVERIFY2(!label->geometry().intersects(Find<QLabel>(qPrintable(other))->geometry()),
               qPrintable(name + QStringLiteral(" overlaps ") + other));
    }
    QVERIFY2(label->geometry().bottom() < Find<QFrame>("fraResult")->contentsRect().bottom() + 1,
             qPrintable(name));
    QVERIFY(label->geometry().right() < Find<QPushButton>("cmdBack")->x());
  }
  const auto* moonDay = Find<QLabel>("lblMoonDay");
  QVERIFY2(moonDay->heightForWidth(moonDay->width()) <= moonDay->height(), qPrintable(moonDay->text()));
  const auto* period = Find<QLabel>("lblPeriodAtBirth");
  QVERIFY(QFontMetrics(period->font()).horizontalAdvance(period->text()) <= period->width());
  const auto* note = Find<QLabel>("lblClockNote");
  QVERIFY(note->toolTip().startsWith(note->text().chopped(1)));
  QCOMPARE(note->accessibleName(), note->toolTip());
  messages_->choices.clear();
}

}  // namespace orvane

QTEST_MAIN(orvane::ZodiacWindowTest)
#include "zodiac_window_test.moc"
