// The window in each of its languages, driven through its widgets on the
// offscreen platform: every caption fits its control, nothing new overlaps,
// the window keeps its size, and the reading is written in the language.
// Run at scale 1 and, as a second test, at QT_SCALE_FACTOR=2.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <memory>

#include "chart/translation.h"
#include "form/settings_store.h"
#include "reading/sign_table.h"
#include "tests/support/fakes.h"
#include "tests/support/widgets.h"
#include "ui/frm_main.h"
#include "ui/program_language.h"
#include "ui/qt_text.h"
#include "ui/startup_style.h"

namespace orvane {

using testing::MemorySettingsStore;
using testing::RecordingBrowser;
using testing::RecordingMessageBoxes;

namespace {

QString Shown(const QString& caption) {
  // A mnemonic's ampersand is not drawn; a doubled one is drawn once.
  QString text = caption;
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

// Every caption of the visible widgets under `root` that its widget cuts
// short, one line each: the object name and the text.
QStringList ClippedTexts(QWidget& root) {
  QStringList faults;
  const auto fault = [&faults](const QWidget& widget, const QString& text) {
    faults << QStringLiteral("%1: \"%2\"").arg(widget.objectName(), text);
  };
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&root) || widget->objectName().isEmpty()) continue;
    const QFontMetrics metrics(widget->font());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->text().isEmpty()) continue;
      if (label->wordWrap()) {
        if (label->heightForWidth(label->width()) > label->height()) fault(*label, label->text());
      } else if (label->sizeHint().width() > label->width()) {
        fault(*label, label->text());
      }
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
      if (metrics.horizontalAdvance(box->title()) + 16 > box->width()) fault(*box, box->title());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (button->text().isEmpty()) continue;
      const QString text = Shown(button->text());
      if (qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr) {
        if (button->sizeHint().width() > button->width()) fault(*button, text);
      } else if (button->objectName() == QLatin1String("cmdBrowser")) {
        // Drawn wrapped, inside a margin of 6 by 4 pixels.
        const QRect area = button->rect().adjusted(6, 4, -6, -4);
        if (metrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text).height() > area.height())
          fault(*button, text);
      } else if (metrics.horizontalAdvance(text) + 8 > button->width()) {
        fault(*button, text);
      }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      // Only lists of words: the time zones are the list's own entries, the
      // same in every language.
      if (combo->objectName() == QLatin1String("cmbTimeZone")) continue;
      QStyleOptionComboBox option;
      option.initFrom(combo);
      const int field =
          combo->style()
              ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
              .width();
      for (int i = 0; i < combo->count(); ++i) {
        if (metrics.horizontalAdvance(combo->itemText(i)) > field) fault(*combo, combo->itemText(i));
      }
    }
  }
  return faults;
}

// The result panel's labels with every sign's words in `language`, not
// only the sign of the reading shown: one line per text that its label cuts
// short.
QStringList ClippedSignTexts(QWidget& window, Language language) {
  QStringList faults;
  for (const Sign& sign : kSigns) {
    const SignTexts texts = SignTextsIn(sign, language);
    for (int i = 0; i < kResultLabels; ++i) {
      auto* label = testing::FindChild<QLabel>(window, ("lblResult_" + std::to_string(i)).c_str());
      const QString before = label->text();
      label->setText(
          FromUtf8(i < 7 ? std::string_view(texts.results[static_cast<std::size_t>(i)]) : texts.moonText));
      const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : label->sizeHint().width() <= label->width();
      if (!fits)
        faults
            << QStringLiteral("%1 %2: \"%3\"").arg(FromUtf8(sign.code), label->objectName(), label->text());
      label->setText(before);
    }
  }
  return faults;
}

// Pairs of visible sibling widgets that overlap, by object name.
QSet<QString> Overlaps(QWidget& root) {
  QSet<QString> pairs;
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&root) || widget->objectName().isEmpty()) continue;
    for (QObject* child : widget->parentWidget()->children()) {
      auto* other = qobject_cast<QWidget*>(child);
      if (other == nullptr || other == widget || !other->isVisibleTo(&root) || other->objectName().isEmpty())
        continue;
      if (widget->geometry().intersects(other->geometry()))
        pairs.insert(widget->objectName() + QStringLiteral(" over ") + other->objectName());
    }
  }
  return pairs;
}

// The menu bar's entries all stand on the bar, none in its overflow menu.
QStringList MenusOffTheBar(QMenuBar& bar) {
  QStringList faults;
  const auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  if (overflow != nullptr && overflow->isVisible())
    faults << QStringLiteral("the menu bar's overflow button");
  for (QAction* action : bar.actions()) {
    if (!action->isVisible()) continue;
    const QRect place = bar.actionGeometry(action);
    if (place.isEmpty() || place.right() >= bar.width()) faults << action->text();
  }
  return faults;
}

}  // namespace

class LanguageWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void everyCaptionFitsInEveryLanguage_data();
  void everyCaptionFitsInEveryLanguage();
  void theReadingIsWrittenInTheWindowsLanguage();
  void theLanguageMenuKeepsTheChoiceForTheNextStart();
  void theStartLanguageIsTheKeptChoiceElseTheEnvironments();

 private:
  void Open(Language language) {
    RemoveTranslators();
    QVERIFY(InstallTranslations(language, QStringLiteral(ORVANE_QM_DIR)));
    window_ = std::make_unique<frmMain>(WindowServices{.messages = messages_,
                                                       .browser = browser_,
                                                       .clock = clock_,
                                                       .settings = &settings_,
                                                       .language = language});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  static void RemoveTranslators() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
  template <typename T>
  T* Find(const char* name) const {
    return testing::FindChild<T>(*window_, name);
  }
  // 4 January 2000 at 12:00 at Greenwich on the equator, read in the
  // sidereal zodiac: Scorpio with its rashi, and the tropical Sagittarius
  // beside it, the longest names of the sign's row.
  void FindSidereal() const {
    testing::TypeText(Find<QLineEdit>("txtName"), QStringLiteral("Jos\u00E9 \u00D1\u00FA\u00F1ez"));
    Find<QComboBox>("cboDate")->setCurrentIndex(3);
    testing::PickItem(*Find<QComboBox>("cboYear"), QStringLiteral("2000"));
    testing::PickItem(*Find<QComboBox>("cboHH"), QStringLiteral("12"));
    Find<QComboBox>("cboZodiac")->setCurrentIndex(1);
    for (const char* box : {"txtLonD", "txtLonM", "txtLatD", "txtLatM"}) {
      QTest::keyClicks(Find<QLineEdit>(box), QStringLiteral("0"));
    }
    QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  }

  RecordingMessageBoxes messages_;
  RecordingBrowser browser_;
  MemorySettingsStore settings_;
  FixedClock clock_{CivilDate{2026, 12, 13}};
  std::unique_ptr<frmMain> window_;
  // The English window's size and overlaps, which every language keeps.
  QSize englishSize_;
  QSet<QString> englishInputOverlaps_;
  QSet<QString> englishResultOverlaps_;
};

void LanguageWindowTest::initTestCase() {
  QApplication::setStyle(new StartupStyle);  // the program's, as it runs
  Open(Language::kEnglish);
  englishSize_ = window_->size();
  englishInputOverlaps_ = Overlaps(*window_);
  FindSidereal();
  englishResultOverlaps_ = Overlaps(*window_);
  window_.reset();
  messages_.shown.clear();
}

void LanguageWindowTest::cleanup() {
  QVERIFY(messages_.shown.empty());
  window_.reset();
  RemoveTranslators();
  for (const QWidget* widget : QApplication::topLevelWidgets()) QVERIFY(!widget->isVisible());
}

void LanguageWindowTest::everyCaptionFitsInEveryLanguage_data() {
  QTest::addColumn<int>("language");
  for (const LanguageName& name : kLanguages)
    QTest::newRow(name.code.data()) << static_cast<int>(name.language);
}

void LanguageWindowTest::everyCaptionFitsInEveryLanguage() {
  QFETCH(int, language);
  Open(static_cast<Language>(language));
  QCOMPARE(window_->size(), englishSize_);
  // The input panel, then the reading.
  QStringList faults = ClippedTexts(*window_);
  faults += MenusOffTheBar(*window_->menuBar());
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  QSet<QString> overlaps = Overlaps(*window_) - englishInputOverlaps_;
  QVERIFY2(overlaps.isEmpty(), qPrintable(QStringList(overlaps.values()).join(QStringLiteral("; "))));

  FindSidereal();
  QVERIFY(Find<QFrame>("fraResult")->isVisible());
  QCOMPARE(window_->size(), englishSize_);
  faults = ClippedTexts(*window_);
  faults += ClippedSignTexts(*window_, static_cast<Language>(language));
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  overlaps = Overlaps(*window_) - englishResultOverlaps_;
  QVERIFY2(overlaps.isEmpty(), qPrintable(QStringList(overlaps.values()).join(QStringLiteral("; "))));
}

void LanguageWindowTest::theReadingIsWrittenInTheWindowsLanguage() {
  Open(Language::kGerman);
  QCOMPARE(Find<QLabel>("Label5")->text(), QStringLiteral("Geburtstag"));
  QCOMPARE(Find<QComboBox>("cboMonth")->itemText(2), QStringLiteral("M\u00E4rz"));
  QCOMPARE(Find<QPushButton>("cmdRashi")->text(), QStringLiteral("Mein Mondzeichen &finden"));
  FindSidereal();
  QCOMPARE(Find<QLabel>("lblLabel_2")->text(), QStringLiteral("Mondzeichen"));
  QCOMPARE(Find<QLabel>("lblResult_0")->text(), QStringLiteral("SKORPION"));
  QCOMPARE(Find<QLabel>("lblRashi")->text(), QStringLiteral("(Vrishcika)"));
  QCOMPARE(Find<QLabel>("lblOtherZodiac")->text(), QStringLiteral("Tropisch: Sch\u00FCtze"));
  QVERIFY(Find<QLabel>("lblZodiac")
              ->text()
              .startsWith(QStringLiteral("Siderischer Tierkreis (vedisch, Lahiri ")));
  QVERIFY(Find<QPlainTextEdit>("txtInterpretation")->toPlainText().startsWith(QStringLiteral("Sie ")));
  window_.reset();

  // In Hindi the sign is its rashi, named once.
  Open(Language::kHindi);
  FindSidereal();
  QCOMPARE(Find<QLabel>("lblResult_0")->text(), QStringLiteral("\u0935\u0943\u0936\u094D\u091A\u093F\u0915"));
  QVERIFY(!Find<QLabel>("lblRashi")->isVisible());
}

void LanguageWindowTest::theLanguageMenuKeepsTheChoiceForTheNextStart() {
  Open(Language::kEnglish);
  auto* menu = Find<QMenu>("mnuLanguage");
  QCOMPARE(menu->actions().size(), static_cast<qsizetype>(kLanguages.size()));
  // Each language by its own name, the one in use ticked.
  QVERIFY(Find<QAction>("mnuLanguage_en")->isChecked());
  QCOMPARE(Find<QAction>("mnuLanguage_hi")->text(), QStringLiteral("\u0939\u093F\u0928\u094D\u0926\u0940"));
  Find<QAction>("mnuLanguage_es")->trigger();
  QCOMPARE(settings_.Read(kLanguageSetting.section, kLanguageSetting.key), "es");
  QCOMPARE(messages_.shown.size(), 1u);
  QVERIFY(messages_.shown.front().text.find("Espa\u00F1ol") != std::string::npos);
  messages_.shown.clear();
  // The language in use again: kept, and nothing to tell.
  Find<QAction>("mnuLanguage_en")->trigger();
  QCOMPARE(settings_.Read(kLanguageSetting.section, kLanguageSetting.key), "en");
  QVERIFY(messages_.shown.empty());
}

void LanguageWindowTest::theStartLanguageIsTheKeptChoiceElseTheEnvironments() {
  MemorySettingsStore store;
  qunsetenv("LANGUAGE");
  qputenv("LC_ALL", "de_DE.UTF-8");
  QCOMPARE(StartLanguage(&store), Language::kGerman);
  QCOMPARE(StartLanguage(nullptr), Language::kGerman);
  store.Write(kLanguageSetting.section, kLanguageSetting.key, "hi");
  QCOMPARE(StartLanguage(&store), Language::kHindi);
  // A value the program does not know counts as no choice.
  store.Write(kLanguageSetting.section, kLanguageSetting.key, "xx");
  QCOMPARE(StartLanguage(&store), Language::kGerman);
  qunsetenv("LC_ALL");
}

}  // namespace orvane

QTEST_MAIN(orvane::LanguageWindowTest)
#include "language_window_test.moc"
