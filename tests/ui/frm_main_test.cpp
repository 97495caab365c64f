// The main window driven through its widgets on the offscreen platform, with
// recording message boxes and browser and a fixed calendar date.

#include "ui/frm_main.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "form/place_lookup.h"
#include "form/search_address.h"
#include "form/version.h"
#include "form/web_links.h"
#include "reading/sign_table.h"
#include "tests/support/fakes.h"
#include "tests/support/widgets.h"
#include "ui/desktop_browser.h"
#include "ui/qt_message_boxes.h"
#include "ui/vector_picture.h"

namespace orvane {
namespace {

using testing::RecordingBrowser;
using testing::RecordingMessageBoxes;
using testing::ShownMessage;

// Builds the QString from the view's pointer and its explicit length, so the view need not end in
// a NUL and no byte past its size is read; a view over std::string from the recorders is the usual
// input.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Keeps the recorded texts in the order shown, so one QCOMPARE against a list checks the wording,
// the number of messages and their order together; an empty result means no box was shown.
QStringList Texts(const std::vector<ShownMessage>& shown) {
  QStringList texts;
  for (const ShownMessage& message : shown) texts << Q(message.text);
  return texts;
}

// Stands in for the desktop's handler of https addresses.
class UrlRecorder : public QObject {
  Q_OBJECT

 public slots:
  // QDesktopServices::setUrlHandler calls this slot by its name, so the name must stay the same as
  // the "Open" string passed there. Each address is kept in arrival order, and no page is opened.
  void Open(const QUrl& url) { urls << url; }

 public:
  // Holds every URL handed to the handler while it is installed, first one first; the desktop
  // browser test reads it after unsetting the handler.
  QList<QUrl> urls;
};

}  // namespace

// QTest runs each private slot as one test, calling init before it and cleanup after it. Every
// test therefore starts with a new window and new recorders. A slot ending in _data fills the rows
// for the slot of the same name, which then runs once per row.
class FrmMainTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test: builds the recorders, then the window that is given them.
  void init();
  // Runs after every test: destroys the window, then fails if any top-level widget is still
  // visible.
  void cleanup();

  void startupDefaults();
  void listsOfferEveryValue();
  void findShowsTheReadingForAKnownBirth();
  void backKeepsEveryInput();
  void menuCommandWorksFromEitherPanel();
  void tabOrderFollowsTheForm();
  void printWithoutTheModuleSaysWhy();
  void interpretationIsReadOnlyAndScrolls();
  void failedCheckKeepsThePanelAndReading();

  void typedKeys_data();
  void typedKeys();
  void editingKeysStillWork();
  void pastedText_data();
  void pastedText();
  void droppedTextIsFiltered();
  void otherInsertionsAreCleanedSilently();

  void checks_data();
  void checks();

  void lookupChecks_data();
  void lookupChecks();
  void lookupOpensPercentEncodedSearch();
  void cityOffersAtlasPlacesFromTheThirdLetter();
  void cityRowsAreNotCutOff_data();
  void cityRowsAreNotCutOff();
  void choosingAPlaceFillsCityAndCoordinates();
  void lookupFindsThePlaceInTheAtlas();
  void lookupWithSeveralPlacesOffersTheList();
  void pastedCoordinatesFillTheirBoxes_data();
  void pastedCoordinatesFillTheirBoxes();
  void droppedCoordinatesFillTheirBoxes();
  void missingAtlasFallsBackToTheWebOnce();

  void linksOpenTheirPages_data();
  void linksOpenTheirPages();
  void linksTakeTheFocusAndOpenOnEnter_data();
  void linksTakeTheFocusAndOpenOnEnter();
  void screenReaderNamesEveryControlAndPicture();
  void menuCaptions();
  void accessKeysReachTheCommands();
  void aboutEntryAsksForTheAboutBox();
  void exitClosesTheWindow();

  void atlasPlaceSelectsTheBirthplaceClock();
  void birthplaceClockWithoutAZoneIsRefused();
  void refusedZoneFileSaysWhy();
  void typedCoordinatesTakeTheNearestPlacesClock();
  void renamedPlaceReadsTheNewPlacesClock();
  void escapeInTheCityListCountsAsAnEdit();
  void editedCoordinatesTakeTheirOwnClock();
  void renamedPlaceNotInTheAtlasAsksFirst();
  void lookupAfterAChoiceUsesTheBoxesAsTheyAre();
  void aStateEditIsNeverUndone();
  void readingNamesThePlaceInUse();
  void yesNoQuestionEnterGivesItsDefault();
  void linksWithoutABrowserSaySo();
  void differentSignsAskWhichReading();
  void cancelledQuestionGivesNoReading();
  void repeatedHourLineNamesItsPass();
  void skippedTimeLabelsEachReading();
  void sameSignEitherWayAsksNothing();

  void messageBoxesShowTitleSymbolAndButtons_data();
  void messageBoxesShowTitleSymbolAndButtons();
  void choiceBoxOffersBothReadings();
  void desktopBrowserKeepsTheAddressEncoded();

 private:
  // Looks the widget up by object name under the current window_. It is usable only between init
  // and cleanup, and after a test replaces window_ it searches the new window.
  template <typename T>
  T* Find(const char* name) const {
    return testing::FindChild<T>(*window_, name);
  }
  QLineEdit* Box(const char* name) const { return Find<QLineEdit>(name); }
  // The completer is dereferenced without a check, so this may be called only once the completer
  // exists; the third-letter test shows that it is absent until the City box holds three letters.
  QAbstractItemView* CityList() const { return Find<QCompleter>("cityCompleter")->popup(); }
  // Reads column 0 of the popup's model row by row, giving the text each row displays; the row
  // order is the order the list offers.
  QStringList CityRows() const {
    QStringList rows;
    const QAbstractItemModel* model = CityList()->model();
    for (int row = 0; row < model->rowCount(); ++row) rows << model->index(row, 0).data().toString();
    return rows;
  }
  // The four coordinate boxes and the two chosen options, "3 42 W 40 25 N".
  QString Coordinates() const {
    // An empty box gives an empty field, so the spaces stay. For example, with only the longitude
    // filled and the latitude boxes empty, the result is "77 13 E   N".
    return QStringList{Box("txtLonD")->text(),
                       Box("txtLonM")->text(),
                       Find<QRadioButton>("optLong_1")->isChecked() ? "W" : "E",
                       Box("txtLatD")->text(),
                       Box("txtLatM")->text(),
                       Find<QRadioButton>("optLat_1")->isChecked() ? "S" : "N"}
        .join(QLatin1Char(' '));
  }
  // Forwards to testing::PickItem so a combo box is set as a user would pick the item.
  void Pick(const char* list, const QString& item) const;
  // Selects the whole text of a box and types `text` over it.
  void Retype(const char* box, const QString& text) const {
    // End followed by Shift+Home selects the whole text, and Backspace removes the selection. The
    // change therefore goes through the box's own key handling, and the window's filters and edit
    // tracking react as they would to a user. An empty `text` just clears the box.
    QLineEdit* edit = Box(box);
    // Gives the box the focus first, so the window's focus widget is the box being typed into, as
    // it would be for a user.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  // Types a city and takes the list's first row with Enter, nothing highlighted.
  void ChooseFirstCity(const QString& city) const {
    // The list is shown through the event loop, so the check polls until it appears.
    Retype("txtMCity", city);
    QTRY_VERIFY(CityList()->isVisible());
    // Nothing highlighted means Return takes the list's first row; a highlighted row would be
    // taken instead.
    QVERIFY(!CityList()->currentIndex().isValid());
    // Return goes to the popup itself, where the completer handles the key.
    QTest::keyClick(CityList(), Qt::Key_Return);
    QTRY_VERIFY(!CityList()->isVisible());
  }
  // Types a city and takes the list's row that contains `rowPart`.
  void ChooseCityRow(const QString& city, const QString& rowPart) const {
    // A failed check in this helper returns from the helper only; QTest has already counted the
    // test as failed, but the caller goes on.
    Retype("txtMCity", city);
    QTRY_VERIFY(CityList()->isVisible());
    const QStringList rows = CityRows();
    // The scan below stops at the first row that contains `rowPart`; row == rows.size() means no
    // row matched.
    int row = 0;
    while (row < rows.size() && !rows[row].contains(rowPart)) ++row;
    // On a miss the message lists every row, joined by "; ", so the failure shows what the list
    // did offer.
    QVERIFY2(row < rows.size(), qPrintable(rows.join(QStringLiteral("; "))));
    // Highlighting the row makes Return take it instead of the first row.
    CityList()->setCurrentIndex(CityList()->model()->index(row, 0));
    QTest::keyClick(CityList(), Qt::Key_Return);
    QTRY_VERIFY(!CityList()->isVisible());
  }
  // The reading as File's Copy Reading puts it on the clipboard.
  QString CopiedReading() const {
    // Clears the clipboard first, so a text left by an earlier copy or paste cannot pass for the
    // reading; if the action copies nothing, the result is empty.
    QApplication::clipboard()->clear();
    Find<QAction>("mnuCopyReading")->trigger();
    return QApplication::clipboard()->text();
  }
  QString OffsetLine() const { return Find<QLabel>("lblZoneOffset")->text(); }
  // The first result label holds the sign's name in capitals, for example "SCORPIO".
  QString SignShown() const { return Find<QLabel>("lblResult_0")->text(); }
  void FillKnownBirth() const;
  void FillLondonBirth(const char* year, const char* month, const char* day, const char* hour,
                       const char* minute) const;
  bool ResultInFront() const {
    // Both conditions are needed: the two panels share one rectangle, and the result counts as in
    // front only while the form is hidden.
    return Find<QFrame>("fraResult")->isVisible() && !Find<QFrame>("fraMain")->isVisible();
  }
  QString FocusName() const {
    // The window's focus child: the one that has the focus whenever the window is active.
    const QWidget* focus = window_->focusWidget();
    // Returns an empty string when nothing in the window has the focus.
    return focus != nullptr ? focus->objectName() : QString();
  }

  // The window is built from *messages_, *browser_ and clock_. Because these are declared before
  // window_, they are destroyed after it.
  std::unique_ptr<RecordingMessageBoxes> messages_;
  // Records each address the window asks to open; its `starts` flag chooses whether an opening
  // counts as started.
  std::unique_ptr<RecordingBrowser> browser_;
  // One fixed date for the whole run. init does not reset it, so every test sees the same calendar
  // day.
  FixedClock clock_{CivilDate{2026, 12, 13}};
  // Replaced in each init and reset in cleanup; the atlas test swaps in a window of its own.
  std::unique_ptr<frmMain> window_;
};

void FrmMainTest::init() {
  // The recorders are made before the window that is given them. Replacing them also drops
  // everything the previous test recorded.
  messages_ = std::make_unique<RecordingMessageBoxes>();
  browser_ = std::make_unique<RecordingBrowser>();
  window_ = std::make_unique<frmMain>(WindowServices{*messages_, *browser_, clock_});
  // Waits for activation so that focus-based checks see the real focus widget rather than none.
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void FrmMainTest::cleanup() {
  // The window goes first, so it is no longer visible; what remains visible is a message box, menu
  // or city list a test left open.
  window_.reset();
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    // The failure names the class and object name of the widget still showing.
    QVERIFY2(!widget->isVisible(),
             qPrintable(QStringLiteral("left open: ") + widget->metaObject()->className() + QLatin1Char(' ') +
                        widget->objectName()));
  }
}

void FrmMainTest::Pick(const char* list, const QString& item) const {
  // The item is given by its displayed text, as in the form's lists.
  testing::PickItem(*Find<QComboBox>(list), item);
}

// 1 January 2000, 12:00 GMT at 0 degrees East, 0 degrees North: the Moon
// stands in Scorpio.
void FrmMainTest::FillKnownBirth() const {
  // Sets only the name, the year, the hour and the four coordinate boxes. The month, day, minutes,
  // seconds, zone and hemispheres stay at their start-up values: January, 1, 0, 0, GMT, East and
  // North. The name typed as "Ada" is kept as "ADA".
  QTest::keyClicks(Box("txtName"), QStringLiteral("Ada"));
  Pick("cboYear", QStringLiteral("2000"));
  Pick("cboHH", QStringLiteral("12"));
  // A single "0" in each box is within every range the checks allow.
  for (const char* box : {"txtLonD", "txtLonM", "txtLatD", "txtLatM"})
    QTest::keyClicks(Box(box), QStringLiteral("0"));
}

// A birth in London, 0 deg 7 min West, 51 deg 30 min North.
void FrmMainTest::FillLondonBirth(const char* year, const char* month, const char* day, const char* hour,
                                  const char* minute) const {
  // Fills the date and time from the arguments. West is set directly, which unchecks East. The
  // zone list is left on GMT, so callers choose the clock afterwards, for example with
  // SetBirthplaceZone.
  QTest::keyClicks(Box("txtName"), QStringLiteral("Anna"));
  Pick("cboYear", QString::fromLatin1(year));
  Pick("cboMonth", QString::fromLatin1(month));
  Pick("cboDate", QString::fromLatin1(day));
  Pick("cboHH", QString::fromLatin1(hour));
  Pick("cboMM", QString::fromLatin1(minute));
  QTest::keyClicks(Box("txtLonD"), QStringLiteral("0"));
  QTest::keyClicks(Box("txtLonM"), QStringLiteral("7"));
  // setChecked instead of a click: the buttons are exclusive, so East is unchecked without any
  // mouse event.
  Find<QRadioButton>("optLong_1")->setChecked(true);
  QTest::keyClicks(Box("txtLatD"), QStringLiteral("51"));
  QTest::keyClicks(Box("txtLatM"), QStringLiteral("30"));
}

void FrmMainTest::startupDefaults() {
  // ORVANE_VERSION is a string literal joined to the prefix at compile time.
  QCOMPARE(window_->windowTitle(), QStringLiteral("Orvane v" ORVANE_VERSION));
  QCOMPARE(window_->centralWidget()->size(), QSize(752, 440));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  QCOMPARE(window_->minimumSize(), window_->maximumSize());

  QVERIFY(Find<QFrame>("fraMain")->isVisible());
  QVERIFY(!Find<QFrame>("fraResult")->isVisible());
  // Both panels occupy one rectangle, so which one is visible decides what the user sees.
  QCOMPARE(Find<QFrame>("fraResult")->geometry(), Find<QFrame>("fraMain")->geometry());
  QCOMPARE(Find<QFrame>("fraMain")->geometry(), QRect(8, 48, 560, 323));
  QCOMPARE(Find<QPushButton>("cmdRashi")->geometry(), QRect(96, 280, 433, 25));
  QCOMPARE(Find<QLabel>("imgSign")->geometry(), QRect(407, 12, 147, 133));

  const QList<std::pair<const char*, const char*>> selected = {
      {"cboMonth", "January"},
      {"cboDate", "1"},
      {"cboYear", "1901"},
      {"cboHH", "0"},
      {"cboMM", "0"},
      {"cboSS", "0"},
      {"cmbTimeZone", "Greenwich Mean Time,GMT,0.0"}};
  // Each list is checked by its displayed text.
  for (const auto& [list, text] : selected)
    QCOMPARE(Find<QComboBox>(list)->currentText(), QString::fromLatin1(text));
  // Index 29 is the GMT entry whose text was checked above, so the default is a real entry and not
  // only matching text.
  QCOMPARE(Find<QComboBox>("cmbTimeZone")->currentIndex(), 29);

  for (const char* box :
       {"txtName", "txtLonD", "txtLonM", "txtLatD", "txtLatM", "txtMCity", "txtMState", "txtMCountry"}) {
    QVERIFY2(Box(box)->text().isEmpty(), box);
  }
  // Three characters for longitude degrees (up to 179) and two for the other boxes (up to 89 or
  // 59).
  QCOMPARE(Box("txtLonD")->maxLength(), 3);
  for (const char* box : {"txtLonM", "txtLatD", "txtLatM"}) QCOMPARE(Box(box)->maxLength(), 2);

  QVERIFY(Find<QRadioButton>("optLong_0")->isChecked());
  QCOMPARE(Find<QRadioButton>("optLong_0")->text(), QStringLiteral("East"));
  QVERIFY(!Find<QRadioButton>("optLong_1")->isChecked());
  QVERIFY(Find<QRadioButton>("optLat_0")->isChecked());
  QCOMPARE(Find<QRadioButton>("optLat_1")->text(), QStringLiteral("South"));
  QVERIFY(!Find<QCheckBox>("chkDST")->isChecked());
  // The name box has the focus at start-up.
  QCOMPARE(FocusName(), QStringLiteral("txtName"));

  QVERIFY(Find<QPushButton>("cmdRashi")->font().bold());
  QVERIFY(Find<QPushButton>("cmdRashi")->font().families().contains(QStringLiteral("Verdana")));
  QCOMPARE(Find<QPushButton>("cmdRashi")->palette().color(QPalette::Button), QColor(224, 224, 224));
  QCOMPARE(window_->centralWidget()->palette().color(QPalette::Window), QColor(128, 64, 0));
  QCOMPARE(Find<QPushButton>("cmdBrowser")->text(),
           QStringLiteral("Click Here To Find Latitude && Longitude"));

  // The picture is drawn only after the window appears, so the check polls until the pixmap
  // exists.
  QTRY_VERIFY(!Find<QLabel>("Picture1")->pixmap().isNull());  // drawn just after the window appears
  QVERIFY(Find<QAction>("mnuNext")->isEnabled());
  // The entry exists but is hidden; its caption is still checked in menuCaptions.
  QVERIFY(!Find<QAction>("mkmoney")->isVisible());
  QVERIFY(messages_->shown.empty());
  QVERIFY(browser_->opened.empty());
}

void FrmMainTest::listsOfferEveryValue() {
  const auto* years = Find<QComboBox>("cboYear");
  // 1901 to 2050 inclusive is 150 years: item 0 is 1901 and item 149 is 2050.
  QCOMPARE(years->count(), 150);
  QCOMPARE(years->itemText(0), QStringLiteral("1901"));
  QCOMPARE(years->itemText(149), QStringLiteral("2050"));
  QCOMPARE(Find<QComboBox>("cboMonth")->count(), 12);
  QCOMPARE(Find<QComboBox>("cboMonth")->itemText(11), QStringLiteral("December"));
  QCOMPARE(Find<QComboBox>("cboDate")->count(), 31);
  QCOMPARE(Find<QComboBox>("cboHH")->itemText(23), QStringLiteral("23"));
  QCOMPARE(Find<QComboBox>("cboMM")->count(), 60);
  QCOMPARE(Find<QComboBox>("cboSS")->count(), 60);
  // The 71 zones keep their places; the birthplace's clock comes after them.
  QCOMPARE(Find<QComboBox>("cmbTimeZone")->count(), 72);
  QCOMPARE(Find<QComboBox>("cmbTimeZone")->itemText(70), QStringLiteral("Yukon War Time,YWT,-8.0"));
  QCOMPARE(Find<QComboBox>("cmbTimeZone")->itemText(71),
           QStringLiteral("Birthplace's own clock (tz database)"));
  Pick("cboMonth", QStringLiteral("February"));
  // The day list is not trimmed for short months; an impossible date such as 30 February is
  // refused by the check when Find runs.
  QCOMPARE(Find<QComboBox>("cboDate")->count(), 31);  // every month offers 31 days
}

void FrmMainTest::findShowsTheReadingForAKnownBirth() {
  FillKnownBirth();
  // A mouse click on the button, so the whole path from the button to the result panel runs.
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);

  // An empty list means that no message box came up at all.
  QCOMPARE(Texts(messages_->shown), QStringList());
  QVERIFY(ResultInFront());
  QCOMPARE(Find<QLabel>("lblResult_0")->text(), QStringLiteral("SCORPIO"));
  QCOMPARE(Find<QLabel>("lblResult_1")->text(), QStringLiteral("I desire"));
  QCOMPARE(Find<QLabel>("lblResult_2")->text(), QStringLiteral("Reproductive organs, Spine"));
  QCOMPARE(Find<QLabel>("lblResult_3")->text(), QStringLiteral("Dog"));
  QCOMPARE(Find<QLabel>("lblResult_4")->text(), QStringLiteral("Water"));
  QCOMPARE(Find<QLabel>("lblResult_5")->text(), QStringLiteral("Pluto and Mars"));
  QCOMPARE(Find<QLabel>("lblResult_6")->text(), QStringLiteral("Fixed"));
  // The expected text comes from the sign table, which FindSign returns as a pointer; the null
  // check comes before it is dereferenced.
  const Sign* scorpio = FindSign("SC");
  QVERIFY(scorpio != nullptr);
  QCOMPARE(Find<QLabel>("lblResult_7")->text(), Q(scorpio->moonText));
  // Image-list entry 8, the picture keyed "7.jpg", drawn from its vector source.
  auto* imgSign = Find<QLabel>("imgSign");
  // Compares pixel by pixel with the vector picture rendered at the label's size and the window's
  // device pixel ratio. The label does not scale its contents, so the pixmap is shown at its own
  // size.
  QCOMPARE(imgSign->pixmap().toImage(), RenderVectorPicture(QStringLiteral(":/assets/signs/7.svg"),
                                                            imgSign->size(), window_->devicePixelRatioF())
                                            .toImage());
  QVERIFY(!imgSign->hasScaledContents());
  // After a reading, the focus is on Back.
  QCOMPARE(FocusName(), QStringLiteral("cmdBack"));
}

void FrmMainTest::backKeepsEveryInput() {
  // Every input is given a value other than its default, so a field that Back reset would show.
  FillKnownBirth();
  Pick("cboMonth", QStringLiteral("March"));
  Pick("cboDate", QStringLiteral("15"));
  Pick("cboMM", QStringLiteral("45"));
  Pick("cboSS", QStringLiteral("30"));
  Pick("cmbTimeZone", QStringLiteral("Central European Time,CET,+1.0"));
  QTest::mouseClick(Find<QRadioButton>("optLong_1"), Qt::LeftButton);
  QTest::mouseClick(Find<QRadioButton>("optLat_1"), Qt::LeftButton);
  QTest::mouseClick(Find<QCheckBox>("chkDST"), Qt::LeftButton);
  QTest::keyClicks(Box("txtMCity"), QStringLiteral("Lyon"));
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QVERIFY(ResultInFront());
  const QString sign = Find<QLabel>("lblResult_0")->text();

  // Back only swaps the panels; every check below expects each field unchanged.
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  QVERIFY(Find<QFrame>("fraMain")->isVisible());
  QVERIFY(!Find<QFrame>("fraResult")->isVisible());
  // Stored in capitals, as the name box converts what is typed.
  QCOMPARE(Box("txtName")->text(), QStringLiteral("ADA"));
  for (const char* box : {"txtLonD", "txtLonM", "txtLatD", "txtLatM"})
    QCOMPARE(Box(box)->text(), QStringLiteral("0"));
  QCOMPARE(Box("txtMCity")->text(), QStringLiteral("Lyon"));
  QCOMPARE(Find<QComboBox>("cboMonth")->currentText(), QStringLiteral("March"));
  QCOMPARE(Find<QComboBox>("cboDate")->currentText(), QStringLiteral("15"));
  QCOMPARE(Find<QComboBox>("cboYear")->currentText(), QStringLiteral("2000"));
  QCOMPARE(Find<QComboBox>("cboHH")->currentText(), QStringLiteral("12"));
  QCOMPARE(Find<QComboBox>("cboMM")->currentText(), QStringLiteral("45"));
  QCOMPARE(Find<QComboBox>("cboSS")->currentText(), QStringLiteral("30"));
  QCOMPARE(Find<QComboBox>("cmbTimeZone")->currentText(), QStringLiteral("Central European Time,CET,+1.0"));
  QVERIFY(Find<QRadioButton>("optLong_1")->isChecked());
  QVERIFY(Find<QRadioButton>("optLat_1")->isChecked());
  QVERIFY(Find<QCheckBox>("chkDST")->isChecked());
  // The reading stays behind the form, and the same input gives it again.
  QCOMPARE(Find<QLabel>("lblResult_0")->text(), sign);
  // Finding again with the same input shows the same sign.
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QVERIFY(ResultInFront());
  QCOMPARE(Find<QLabel>("lblResult_0")->text(), sign);
}

void FrmMainTest::menuCommandWorksFromEitherPanel() {
  FillKnownBirth();
  // The menu command works from the form like the Find button.
  Find<QAction>("mnuNext")->trigger();
  QVERIFY(ResultInFront());
  QCOMPARE(Find<QLabel>("lblResult_0")->text(), QStringLiteral("SCORPIO"));

  // From the result panel: the form behind it is read again and the panel
  // stays in front, refilled.
  Find<QLabel>("lblResult_0")->clear();
  Find<QAction>("mnuNext")->trigger();
  QVERIFY(ResultInFront());
  QCOMPARE(Find<QLabel>("lblResult_0")->text(), QStringLiteral("SCORPIO"));
  QVERIFY(messages_->shown.empty());
}

// Tab walks the form top to bottom, then the result panel; the
// interpretation box, built with the first reading, takes its place there.
void FrmMainTest::tabOrderFollowsTheForm() {
  // Follows nextInFocusChain from the window back round to itself, keeping the widgets whose focus
  // policy is not NoFocus. Hidden widgets stay in this chain, which is why the result panel's
  // buttons appear before any reading.
  const auto chain = [this] {
    QStringList names;
    QWidget* widget = window_.get();
    do {
      if (widget->focusPolicy() != Qt::NoFocus) names << widget->objectName();
      widget = widget->nextInFocusChain();
    } while (widget != window_.get());
    return names;
  };
  // The form's order from top to bottom, ending with the Find button.
  const QStringList form{"txtName",     "cboMonth", "cboDate",  "cboYear",        "cboZodiac",
                         "cboHH",       "cboMM",    "cboSS",    "chkTimeUnknown", "cmdTimeKnown",
                         "cmbTimeZone", "chkDST",   "txtMCity", "txtMState",      "txtMCountry",
                         "cmdBrowser",  "txtLonD",  "txtLonM",  "optLong_0",      "optLong_1",
                         "txtLatD",     "txtLatM",  "optLat_0", "optLat_1",       "cmdRashi"};
  // The links last: the advertisement above the form, the offers below it.
  const QStringList links{"Label61", "lblFullBrand", "lblCobrand"};
  // Before any reading there is no interpretation box, so the result panel shows only its two
  // buttons.
  QCOMPARE(chain(), form + QStringList({"cmdBack", "cmdOtherSign"}) + links);
  FillKnownBirth();
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  // After the first reading the interpretation box is placed just ahead of Back.
  QCOMPARE(chain(), form + QStringList({"txtInterpretation", "cmdBack", "cmdOtherSign"}) + links);
}

// Print... loads the print module from beside the program; where there is
// none (as beside this test), it says so instead of printing nothing.
void FrmMainTest::printWithoutTheModuleSaysWhy() {
  FillKnownBirth();
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  Find<QAction>("mnuPrint")->trigger();
  // Exactly one message; 1U is compared with the size_t count.
  QCOMPARE(messages_->shown.size(), 1U);
  const std::string& text = messages_->shown[0].text;
  // The text must begin with the fixed lead-in and name the module file; on failure the whole text
  // is printed.
  QVERIFY2(text.starts_with("The reading could not be printed: ") &&
               text.find("orvane_print.so") != std::string::npos,
           text.c_str());
  QCOMPARE(messages_->shown[0].icon, MessageIcon::Error);
}

void FrmMainTest::interpretationIsReadOnlyAndScrolls() {
  FillKnownBirth();
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  auto* text = Find<QPlainTextEdit>("txtInterpretation");
  const Sign* scorpio = FindSign("SC");
  QVERIFY(scorpio != nullptr);

  // Paragraphs show separated by one blank line, with no carriage returns.
  QString expected = Q(Interpretation(*scorpio));
  expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QCOMPARE(text->toPlainText(), expected);
  QVERIFY(!text->toPlainText().contains(QLatin1Char('\r')));
  // n paragraphs with one blank line between each pair make 2n − 1 blocks; for example, 3
  // paragraphs give 5 blocks.
  QCOMPARE(text->document()->blockCount(), 2 * static_cast<int>(scorpio->interpretation.size()) - 1);

  QVERIFY(text->isReadOnly());
  // Typing into the read-only box leaves its text unchanged, as the next check shows.
  QTest::keyClicks(text, QStringLiteral("typed"));
  QCOMPARE(text->toPlainText(), expected);
  // A visible scroll bar with a maximum above 0 means the text is longer than the box.
  QVERIFY(text->verticalScrollBar()->isVisible());
  QVERIFY(text->verticalScrollBar()->maximum() > 0);
}

void FrmMainTest::failedCheckKeepsThePanelAndReading() {
  FillKnownBirth();
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  // clear() bypasses the key filters and empties the latitude degrees, which the check then
  // refuses.
  Box("txtLatD")->clear();
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QCOMPARE(Texts(messages_->shown),
           QStringList{QStringLiteral("Please Enter Value Between 0 And 89 in the Degree of Latitude")});
  QVERIFY(Find<QFrame>("fraMain")->isVisible());
  // The earlier reading is still on the hidden result panel, untouched by the failed Find.
  QCOMPARE(Find<QLabel>("lblResult_0")->text(), QStringLiteral("SCORPIO"));
}

// Keys typed one by one; `keys` uses "\b" for Backspace and "\r" for Enter.
void FrmMainTest::typedKeys_data() {
  // `messages` lists each message expected in order, one for every refused key. For example,
  // "r2@d" in the name box refuses '2' and '@', giving two messages and "RD".
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<QStringList>("messages");
  const QString letters = QStringLiteral("Please Enter only Letters");
  const QString numbers = QStringLiteral("Only Numbers Are Accepted");

  QTest::newRow("name lower case becomes upper") << "txtName"
                                                 << "ada lovelace"
                                                 << "ADA LOVELACE" << QStringList();
  QTest::newRow("name minus") << "txtName"
                              << "a-b"
                              << "AB" << QStringList{letters};
  QTest::newRow("name full stop and digit") << "txtName"
                                            << ".7"
                                            << "" << QStringList{letters, letters};
  QTest::newRow("name digit and at") << "txtName"
                                     << "r2@d"
                                     << "RD" << QStringList{letters, letters};
  // "1795" gives "179": the fourth digit passes the length limit of three and is dropped silently,
  // with no message.
  QTest::newRow("longitude degrees three digits") << "txtLonD"
                                                  << "1795"
                                                  << "179" << QStringList();
  QTest::newRow("longitude minutes two digits") << "txtLonM"
                                                << "591"
                                                << "59" << QStringList();
  QTest::newRow("latitude degrees two digits") << "txtLatD"
                                               << "899"
                                               << "89" << QStringList();
  // "007" gives "00"; leading zeros are kept as typed.
  QTest::newRow("latitude minutes two digits") << "txtLatM"
                                               << "007"
                                               << "00" << QStringList();
  // The minus key is refused with a message, and the digit after it is kept.
  QTest::newRow("coordinate minus") << "txtLatD"
                                    << "-5"
                                    << "5" << QStringList{numbers};
  QTest::newRow("coordinate full stop") << "txtLonD"
                                        << "1.5"
                                        << "15" << QStringList{numbers};
  // A space is refused in a coordinate box, though the name box keeps spaces.
  QTest::newRow("coordinate space") << "txtLonM"
                                    << " "
                                    << "" << QStringList{numbers};
  QTest::newRow("coordinate letter") << "txtLatM"
                                     << "N"
                                     << "" << QStringList{numbers};
}

void FrmMainTest::typedKeys() {
  // QFETCH reads the current data row into local variables of the same names.
  QFETCH(QString, box);
  QFETCH(QString, keys);
  QFETCH(QString, expected);
  QFETCH(QStringList, messages);
  // qPrintable's temporary lives until the end of the full expression, which covers the lookup.
  QLineEdit* edit = Box(qPrintable(box));
  QTest::keyClicks(edit, keys);
  QCOMPARE(edit->text(), expected);
  QCOMPARE(Texts(messages_->shown), messages);
  for (const ShownMessage& shown : messages_->shown) {
    // The name box's refusals show with the information symbol; the coordinate boxes' refusals
    // show with the error symbol.
    QCOMPARE(shown.icon, box == QStringLiteral("txtName") ? MessageIcon::Information : MessageIcon::Error);
  }
}

void FrmMainTest::editingKeysStillWork() {
  QLineEdit* lonD = Box("txtLonD");
  // Typed digits are accepted, and Backspace and Delete below are passed through without any
  // message.
  QTest::keyClicks(lonD, QStringLiteral("12"));
  QTest::keyClick(lonD, Qt::Key_Backspace);
  QCOMPARE(lonD->text(), QStringLiteral("1"));
  QTest::keyClick(lonD, Qt::Key_Home);
  QTest::keyClick(lonD, Qt::Key_Delete);
  QCOMPARE(lonD->text(), QString());
  QVERIFY(messages_->shown.empty());

  // Enter is refused in a coordinate box and passes in the name box.
  QTest::keyClick(lonD, Qt::Key_Return);
  QCOMPARE(Texts(messages_->shown), QStringList{QStringLiteral("Only Numbers Are Accepted")});
  QTest::keyClicks(Box("txtName"), QStringLiteral("ab"));
  // In the name box Return adds nothing and shows nothing: "ab" becomes "AB", Backspace leaves
  // "A", and the message count stays at one.
  QTest::keyClick(Box("txtName"), Qt::Key_Return);
  QTest::keyClick(Box("txtName"), Qt::Key_Backspace);
  QCOMPARE(Box("txtName")->text(), QStringLiteral("A"));
  QCOMPARE(messages_->shown.size(), std::size_t{1});
}

void FrmMainTest::pastedText_data() {
  // Types `before`, pastes `clipboard`, and expects `expected` with the listed messages. Each
  // paste gives at most one message, however many characters it refuses.
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<QStringList>("messages");
  const QString letters = QStringLiteral("Please Enter only Letters");
  const QString numbers = QStringLiteral("Only Numbers Are Accepted");

  QTest::newRow("name upper-cased") << "txtName"
                                    << ""
                                    << "Ann Lee"
                                    << "ANN LEE" << QStringList();
  // Three refused characters (the minus, the apostrophe and the newline) give one message.
  QTest::newRow("name punctuation dropped") << "txtName"
                                            << ""
                                            << "mary-jane o'neil\n"
                                            << "MARYJANE ONEIL" << QStringList{letters};
  // The paste goes in at the cursor, after the typed "jo", so "y2" adds only "Y".
  QTest::newRow("name after typed text") << "txtName"
                                         << "jo"
                                         << "y2"
                                         << "JOY" << QStringList{letters};
  // Text that reads as a coordinate fills the boxes instead (below).
  QTest::newRow("degrees with a space") << "txtLonD"
                                        << ""
                                        << "12 2"
                                        << "122" << QStringList{numbers};
  QTest::newRow("minutes clean") << "txtLatM"
                                 << ""
                                 << "07"
                                 << "07" << QStringList();
  // "123" in a two-character box keeps "12"; the length cut gives no message.
  QTest::newRow("minutes kept to two digits") << "txtLonM"
                                              << ""
                                              << "123"
                                              << "12" << QStringList();
  QTest::newRow("letter dropped") << "txtLatD"
                                  << ""
                                  << "51x"
                                  << "51" << QStringList{numbers};
  // Nothing usable: the "4" typed before stays, and the refused letter gives a message.
  QTest::newRow("nothing usable") << "txtLatD"
                                  << "4"
                                  << "N"
                                  << "4" << QStringList{numbers};
}

void FrmMainTest::pastedText() {
  QFETCH(QString, box);
  QFETCH(QString, before);
  QFETCH(QString, clipboard);
  QFETCH(QString, expected);
  QFETCH(QStringList, messages);
  QLineEdit* edit = Box(qPrintable(box));
  QTest::keyClicks(edit, before);
  QGuiApplication::clipboard()->setText(clipboard);
  // Ctrl+V goes through the box's key handling, as a user's paste would.
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(edit->text(), expected);
  QCOMPARE(Texts(messages_->shown), messages);
}

// A drag from outside the window: enter, move, drop, as the platform sends it.
static void DropText(QWidget* target, const QString& text) {
  // The mime data lives on the stack until all three events have been sent; sendEvent delivers
  // each one before returning.
  QMimeData data;
  data.setText(text);
  // A point just inside the box's top-left corner, so the drop lands on the box itself.
  const QPoint at(2, 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

void FrmMainTest::droppedTextIsFiltered() {
  // "4x2" gives "42" as soon as the drop completes.
  DropText(Box("txtLatM"), QStringLiteral("4x2"));
  QCOMPARE(Box("txtLatM")->text(), QStringLiteral("42"));
  QVERIFY(messages_->shown.empty());  // not while the drop is under way
  // The message comes after the drop, so it is polled for.
  QTRY_COMPARE(Texts(messages_->shown), QStringList{QStringLiteral("Only Numbers Are Accepted")});

  // "o'hara 9" gives "OHARA ": the space is kept in a name, while the apostrophe and the digit go.
  DropText(Box("txtName"), QStringLiteral("o'hara 9"));
  QCOMPARE(Box("txtName")->text(), QStringLiteral("OHARA "));
  QTRY_COMPARE(messages_->shown.size(), std::size_t{2});
}

// Whatever way text arrives (here the editing slot that middle-click paste
// and input methods also end in), the boxes never hold anything else.
void FrmMainTest::otherInsertionsAreCleanedSilently() {
  // insert() reaches the box without any key or drop event; the text is cleaned all the same, and
  // no message is shown.
  Box("txtLonD")->insert(QStringLiteral("1-2"));
  QCOMPARE(Box("txtLonD")->text(), QStringLiteral("12"));
  // "d'Arc 2" gives "DARC ", in capitals and with the space kept.
  Box("txtName")->insert(QStringLiteral("d'Arc 2"));
  QCOMPARE(Box("txtName")->text(), QStringLiteral("DARC "));
  QVERIFY(messages_->shown.empty());
}

// The form's checks as the window shows them: message, symbol and focus.
void FrmMainTest::checks_data() {
  // Each row fills the form, presses Find, and expects exactly one message, its symbol, and the
  // widget that then has the focus.
  QTest::addColumn<QString>("name");
  QTest::addColumn<QStringList>("coordinates");  // LonD, LonM, LatD, LatM
  QTest::addColumn<QString>("month");
  QTest::addColumn<QString>("day");
  QTest::addColumn<QString>("year");
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("error");     // error symbol, else information
  QTest::addColumn<QString>("focus");  // object name of the focused widget

  const QStringList zeros{"0", "0", "0", "0"};
  // With the name and every coordinate empty, only the name is reported: the first failed check is
  // the one shown.
  QTest::newRow("empty form") << "" << QStringList{"", "", "", ""} << "January"
                              << "1"
                              << "1901"
                              << "Please Enter Name" << true << "txtName";
  // A name of spaces counts as no name.
  QTest::newRow("name of spaces") << "   " << zeros << "January"
                                  << "1"
                                  << "1901"
                                  << "Please Enter Name" << true << "txtName";
  // 180 is one over the longitude degree limit of 179.
  QTest::newRow("longitude degrees 180")
      << "A" << QStringList{"180", "0", "0", "0"} << "January"
      << "1"
      << "1901"
      << "Please Enter Value Between 0 And 179 in the Degree of Longitude" << true << "txtLonD";
  QTest::newRow("longitude minutes empty")
      << "A" << QStringList{"10", "", "0", "0"} << "January"
      << "1"
      << "1901"
      << "Please Enter Value Between 0 And 59 in the  Minute of Longitude" << true << "txtLonM";
  // 90 is one over the latitude degree limit of 89.
  QTest::newRow("latitude degrees 90")
      << "A" << QStringList{"0", "0", "90", "0"} << "January"
      << "1"
      << "1901"
      << "Please Enter Value Between 0 And 89 in the Degree of Latitude" << true << "txtLatD";
  QTest::newRow("latitude minutes 60")
      << "A" << QStringList{"0", "0", "0", "60"} << "January"
      << "1"
      << "1901"
      << "Please Enter Value Between 0 And 59 in the  Minute of Latitude" << true << "txtLatM";
  // 1901 is not a leap year, so 29 February is refused. Date errors show the information symbol
  // and leave the focus on the Find button.
  QTest::newRow("29 February 1901") << "A" << zeros << "February"
                                    << "29"
                                    << "1901"
                                    << "Please Enter Correct Date Or Month!" << false << "cmdRashi";
  // 2000 is a leap year, but no February has a 30th.
  QTest::newRow("30 February 2000") << "A" << zeros << "February"
                                    << "30"
                                    << "2000"
                                    << "Please Enter Correct Date Or Month!" << false << "cmdRashi";
  QTest::newRow("31 April") << "A" << zeros << "April"
                            << "31"
                            << "1950"
                            << "Please Enter Correct Date Or Month !" << false << "cmdRashi";
}

void FrmMainTest::checks() {
  QFETCH(QString, name);
  QFETCH(QStringList, coordinates);
  QFETCH(QString, month);
  QFETCH(QString, day);
  QFETCH(QString, year);
  QFETCH(QString, message);
  QFETCH(bool, error);
  QFETCH(QString, focus);

  QTest::keyClicks(Box("txtName"), name);
  const std::array<const char*, 4> boxes = {"txtLonD", "txtLonM", "txtLatD", "txtLatM"};
  // The index is cast to qsizetype to index the QStringList.
  for (std::size_t i = 0; i < boxes.size(); ++i)
    QTest::keyClicks(Box(boxes[i]), coordinates[static_cast<qsizetype>(i)]);
  Pick("cboMonth", month);
  Pick("cboDate", day);
  Pick("cboYear", year);
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);

  QCOMPARE(Texts(messages_->shown), QStringList{message});
  QCOMPARE(messages_->shown[0].icon, error ? MessageIcon::Error : MessageIcon::Information);
  QCOMPARE(FocusName(), focus);
  QVERIFY(Find<QFrame>("fraMain")->isVisible());
  // No reading was made: the result label is still empty.
  QVERIFY(Find<QLabel>("lblResult_0")->text().isEmpty());
}

void FrmMainTest::lookupChecks_data() {
  // Each row types the three place boxes, presses the lookup button and expects one information
  // message, with the focus on the box that is missing and no browser opened.
  QTest::addColumn<QString>("city");
  QTest::addColumn<QString>("state");
  QTest::addColumn<QString>("country");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("focus");
  // With all three empty, City is the first box checked.
  QTest::newRow("all empty") << ""
                             << ""
                             << ""
                             << "Please Enter City"
                             << "txtMCity";
  // Places the atlas does not know go to the web search and its checks.
  QTest::newRow("city only") << "Xqzzyville"
                             << ""
                             << ""
                             << "Please Enter State"
                             << "txtMState";
  QTest::newRow("no country") << "Xqzzyville"
                              << "IDF"
                              << ""
                              << "Please Enter Country"
                              << "txtMCountry";
}

void FrmMainTest::lookupChecks() {
  QFETCH(QString, city);
  QFETCH(QString, state);
  QFETCH(QString, country);
  QFETCH(QString, message);
  QFETCH(QString, focus);
  QTest::keyClicks(Box("txtMCity"), city);
  QTest::keyClicks(Box("txtMState"), state);
  QTest::keyClicks(Box("txtMCountry"), country);
  QTest::mouseClick(Find<QPushButton>("cmdBrowser"), Qt::LeftButton);
  QCOMPARE(Texts(messages_->shown), QStringList{message});
  QCOMPARE(messages_->shown[0].icon, MessageIcon::Information);
  QCOMPARE(FocusName(), focus);
  QVERIFY(browser_->opened.empty());
}

// The search text is City, State and Country joined by spaces and followed by " Latitude
// Longitude". State " " adds two more spaces, so "Rock & Roll" and "USA#x?q=1" become "Rock & Roll
// USA#x?q=1", where space, '&', '#', '?' and '=' are encoded as %20, %26, %23, %3F and %3D.
void FrmMainTest::lookupOpensPercentEncodedSearch() {
  QTest::keyClicks(Box("txtLonD"), QStringLiteral("12"));
  QTest::keyClicks(Box("txtMCity"), QStringLiteral("Rock & Roll"));
  QTest::keyClicks(Box("txtMState"), QStringLiteral(" "));
  QTest::keyClicks(Box("txtMCountry"), QStringLiteral("USA#x?q=1"));
  QTest::mouseClick(Find<QPushButton>("cmdBrowser"), Qt::LeftButton);

  QVERIFY(messages_->shown.empty());
  QCOMPARE(browser_->opened.size(), std::size_t{1});
  QCOMPARE(Q(browser_->opened[0]),
           QStringLiteral(ORVANE_SEARCH_URL) +
               QStringLiteral("Rock%20%26%20Roll%20%20%20USA%23x%3Fq%3D1%20Latitude%20Longitude"));
  // A web search fills nothing: the typed longitude stays, and the latitude stays empty.
  QCOMPARE(Box("txtLonD")->text(), QStringLiteral("12"));
  QVERIFY(Box("txtLatD")->text().isEmpty());
}

void FrmMainTest::cityOffersAtlasPlacesFromTheThirdLetter() {
  // Two letters do not make the completer yet, so CityList cannot be called here.
  QTest::keyClicks(Box("txtMCity"), QStringLiteral("Ma"));
  QVERIFY(window_->findChild<QCompleter*>(QStringLiteral("cityCompleter")) == nullptr);
  // "dr" makes "Madr", four letters, and the list appears.
  QTest::keyClicks(Box("txtMCity"), QStringLiteral("dr"));
  QTRY_VERIFY(CityList()->isVisible());
  const QStringList rows = CityRows();
  QVERIFY(!rows.isEmpty());
  // A row reads as name, region and country, then the population and the tz zone, separated by
  // middle dots.
  QVERIFY2(rows[0].startsWith(QStringLiteral("Madrid, Madrid, Spain \u00b7 3,")), qPrintable(rows[0]));
  QVERIFY2(rows[0].endsWith(QStringLiteral("Europe/Madrid")), qPrintable(rows[0]));
  // Wide enough to tell the places apart, and below the City box.
  QVERIFY(CityList()->width() > Box("txtMCity")->width() * 2);
  const QRect list(CityList()->mapToGlobal(QPoint(0, 0)), CityList()->size());
  const QRect city(Box("txtMCity")->mapToGlobal(QPoint(0, 0)), Box("txtMCity")->size());
  QVERIFY(list.top() >= city.bottom());  // just below, as Qt places its own lists
  // Back below three letters, the list goes.
  QTest::keyClick(Box("txtMCity"), Qt::Key_Backspace);
  QTest::keyClick(Box("txtMCity"), Qt::Key_Backspace);
  QTRY_VERIFY(!CityList()->isVisible());
  QVERIFY(messages_->shown.empty());
}

// A place with one of the longest names, region and zone, and a place found
// through another of its names, which its row shows: the list grows to show
// each whole row, and choosing the row fills in the place's own name.
void FrmMainTest::cityRowsAreNotCutOff_data() {
  // `city` empty means the row is not chosen; otherwise it is the City text expected after
  // choosing the first row.
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("firstRow");
  QTest::addColumn<QString>("city");
  QTest::newRow("long name") << QStringLiteral("Poselok Turisticheskogo")
                             << QStringLiteral("Moscow Oblast, Russia \u00b7 1,520 \u00b7 Europe/Moscow")
                             << QString();
  QTest::newRow("alternate name")
      << QStringLiteral("sao paulo de lu")
      << QStringLiteral("Luanda (Sao Paulo de Luanda), Luanda, Angola \u00b7 2,776,168 \u00b7 Africa/Luanda")
      << QStringLiteral("Luanda");
}

void FrmMainTest::cityRowsAreNotCutOff() {
  QFETCH(QString, typed);
  QFETCH(QString, firstRow);
  QFETCH(QString, city);
  QTest::keyClicks(Box("txtMCity"), typed);
  QTRY_VERIFY(CityList()->isVisible());
  QVERIFY(!CityRows().isEmpty());
  // The last part of the first row is checked, since the start of a long name may be shown
  // differently.
  QVERIFY2(CityRows()[0].endsWith(firstRow), qPrintable(CityRows()[0]));
  const QAbstractItemModel* model = CityList()->model();
  // Each row's size hint must fit inside the viewport's width, so no row is cut off.
  for (int row = 0; row < model->rowCount(); ++row) {
    const QModelIndex index = model->index(row, 0);
    QVERIFY2(CityList()->viewport()->width() >= CityList()->sizeHintForIndex(index).width(),
             qPrintable(QStringLiteral("%1 < %2: %3")
                            .arg(CityList()->viewport()->width())
                            .arg(CityList()->sizeHintForIndex(index).width())
                            .arg(index.data().toString())));
  }
  // Escape closes the list without choosing, so cleanup finds no open popup.
  if (city.isEmpty()) {
    QTest::keyClick(CityList(), Qt::Key_Escape);
    return;
  }
  // Down highlights the first row, and Return takes it.
  QTest::keyClick(CityList(), Qt::Key_Down);
  QTest::keyClick(CityList(), Qt::Key_Return);
  QCOMPARE(Box("txtMCity")->text(), city);
}

void FrmMainTest::choosingAPlaceFillsCityAndCoordinates() {
  std::vector<AtlasPlace> chosen;
  // The lambda holds `chosen` by reference; the connection ends when cleanup destroys the window,
  // after the local has been read.
  connect(window_.get(), &frmMain::placeChosen, this,
          [&](const AtlasPlace& place) { chosen.push_back(place); });
  QTest::keyClicks(Box("txtMCity"), QStringLiteral("Madr"));
  QTRY_VERIFY(CityList()->isVisible());
  QTest::keyClick(CityList(), Qt::Key_Down);
  // The choice is made in the popup itself.
  QTest::keyClick(CityList(), Qt::Key_Return);
  QTRY_VERIFY(!CityList()->isVisible());
  QCOMPARE(Box("txtMCity")->text(), QStringLiteral("Madrid"));
  QCOMPARE(Box("txtMState")->text(), QStringLiteral("Madrid"));
  QCOMPARE(Box("txtMCountry")->text(), QStringLiteral("Spain"));
  // 3° 42' W and 40° 25' N.
  QCOMPARE(Coordinates(), QStringLiteral("3 42 W 40 25 N"));
  QCOMPARE(chosen.size(), std::size_t{1});
  QCOMPARE(Q(chosen[0].zoneId), QStringLiteral("Europe/Madrid"));
  // The place's own clock is chosen, and its offset shown for the form's
  // date (1 January 1901: Madrid kept Greenwich time then).
  QCOMPARE(Find<QComboBox>("cmbTimeZone")->currentIndex(), 71);
  QCOMPARE(Find<QLabel>("lblZoneOffset")->text(), QStringLiteral("Madrid: UTC+00:00, WET"));
  // The summer-time box is disabled while the birthplace's own clock decides the offset.
  QVERIFY(!Find<QCheckBox>("chkDST")->isEnabled());
  QVERIFY(messages_->shown.empty());
  QVERIFY(browser_->opened.empty());
}

void FrmMainTest::lookupFindsThePlaceInTheAtlas() {
  // South is set first, so the N in the result shows that the lookup also sets the hemispheres.
  Find<QRadioButton>("optLat_1")->setChecked(true);
  QTest::keyClicks(Box("txtMCity"), QStringLiteral("Madrid"));
  // Escape closes the list without a choice, so the coordinates stay empty until the button looks
  // the place up.
  QTest::keyClick(CityList(), Qt::Key_Escape);
  QTRY_VERIFY(!CityList()->isVisible());
  QTest::keyClicks(Box("txtMCountry"), QStringLiteral("Spain"));
  // City and Country with no State: the lookup finds the place, fills its coordinates and fills
  // State as well.
  QTest::mouseClick(Find<QPushButton>("cmdBrowser"), Qt::LeftButton);
  QCOMPARE(Coordinates(), QStringLiteral("3 42 W 40 25 N"));
  QCOMPARE(Box("txtMState")->text(), QStringLiteral("Madrid"));
  QVERIFY(messages_->shown.empty());
  QVERIFY(browser_->opened.empty());
}

void FrmMainTest::lookupWithSeveralPlacesOffersTheList() {
  // Escape closes the list after typing, so the button's lookup is what reopens it.
  QTest::keyClicks(Box("txtMCity"), QStringLiteral("Springfield"));
  QTest::keyClick(CityList(), Qt::Key_Escape);
  QTRY_VERIFY(!CityList()->isVisible());
  QTest::mouseClick(Find<QPushButton>("cmdBrowser"), Qt::LeftButton);
  QTRY_VERIFY(CityList()->isVisible());
  const QStringList rows = CityRows();
  // More than three places share the name; the first two rows are checked by how they begin.
  QVERIFY(rows.size() > 3);
  QVERIFY2(rows[0].startsWith(QStringLiteral("Springfield, Missouri, United States")), qPrintable(rows[0]));
  QVERIFY2(rows[1].startsWith(QStringLiteral("Springfield, Massachusetts, United States")),
           qPrintable(rows[1]));
  // With several matches nothing is filled and no search opens, until a row is chosen.
  QVERIFY(Box("txtLonD")->text().isEmpty());
  QVERIFY(messages_->shown.empty());
  QVERIFY(browser_->opened.empty());
  // Picking the second fills its coordinates: 72° 35' W, 42° 6' N.
  QTest::keyClick(CityList(), Qt::Key_Down);
  // The first Down highlights row 0 and the second row 1, the Massachusetts one.
  QTest::keyClick(CityList(), Qt::Key_Down);
  QTest::keyClick(CityList(), Qt::Key_Return);
  QCOMPARE(Box("txtMState")->text(), QStringLiteral("Massachusetts"));
  QCOMPARE(Coordinates(), QStringLiteral("72 35 W 42 6 N"));
}

void FrmMainTest::pastedCoordinatesFillTheirBoxes_data() {
  // Pasting into any of the four coordinate boxes fills them all when the text reads as
  // coordinates. In a decimal pair the first number is the latitude. For example, 40.4168 gives
  // 40°, with 0.4168 × 60 = 25.008 giving 25′, and −3.7038 gives 3° 42′ W.
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("coordinates");
  QTest::newRow("decimal pair") << "txtLonD"
                                << "40.4168, -3.7038"
                                << "3 42 W 40 25 N";
  QTest::newRow("decimal pair in a minute box") << "txtLatM"
                                                << "40.4168, -3.7038"
                                                << "3 42 W 40 25 N";
  QTest::newRow("degrees and minutes") << "txtLatD"
                                       << "40\u00b025\u2032N 3\u00b042\u2032W"
                                       << "3 42 W 40 25 N";
  QTest::newRow("with seconds") << "txtLonM"
                                << "40\u00b0 25' 0\" N, 3\u00b0 42' 0\" W"
                                << "3 42 W 40 25 N";
  // Only a longitude is given, so the latitude boxes stay empty and North stays chosen.
  QTest::newRow("longitude alone") << "txtLonD"
                                   << "77\u00b013'E"
                                   << "77 13 E   N";
  // 0.8688 × 60 = 52.128 gives 52′, and 0.2093 × 60 = 12.558 gives 13′, so minutes are rounded to
  // the nearest one. The negative first number gives South.
  QTest::newRow("southern hemisphere") << "txtLatD"
                                       << "-33.8688, 151.2093"
                                       << "151 13 E 33 52 S";
  // A single signed decimal number is read as a longitude: −122.5 gives 122° and 0.5 × 60 = 30′
  // West.
  QTest::newRow("signed decimal degrees") << "txtLonD"
                                          << "-122.5"
                                          << "122 30 W   N";
  // A lone degree value is read as a latitude, with 0 minutes; the longitude boxes stay empty and
  // East stays chosen.
  QTest::newRow("degree sign") << "txtLatD"
                               << "51\u00b0"
                               << "  E 51 0 N";
}

void FrmMainTest::pastedCoordinatesFillTheirBoxes() {
  QFETCH(QString, box);
  QFETCH(QString, clipboard);
  QFETCH(QString, coordinates);
  QGuiApplication::clipboard()->setText(clipboard);
  // Ctrl+V in the box named by the row; no message is expected for coordinates.
  QTest::keyClick(Box(qPrintable(box)), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Coordinates(), coordinates);
  QVERIFY(messages_->shown.empty());
}

void FrmMainTest::droppedCoordinatesFillTheirBoxes() {
  // Dropped text that reads as coordinates fills all four boxes, like a paste.
  DropText(Box("txtLatD"), QStringLiteral("40.4168, -3.7038"));
  QCOMPARE(Coordinates(), QStringLiteral("3 42 W 40 25 N"));
  // Lets any deferred message come up before checking that none was shown.
  QCoreApplication::processEvents();
  QVERIFY(messages_->shown.empty());
}

void FrmMainTest::missingAtlasFallsBackToTheWebOnce() {
  // The variable is set only while the new window is built, then put back. Replacing window_
  // destroys the window made by init.
  const QByteArray saved = qgetenv("ORVANE_ATLAS");
  qputenv("ORVANE_ATLAS", "/nonexistent/atlas.sqlite");
  window_ = std::make_unique<frmMain>(WindowServices{*messages_, *browser_, clock_});
  qputenv("ORVANE_ATLAS", saved);
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));

  // Without an atlas, typing a City offers no list and makes no completer.
  QTest::keyClicks(Box("txtMCity"), QStringLiteral("Madrid"));
  QCOMPARE(Box("txtMCity")->text(), QStringLiteral("Madrid"));
  QVERIFY(window_->findChild<QCompleter*>(QStringLiteral("cityCompleter")) == nullptr);
  QVERIFY(messages_->shown.empty());

  QTest::keyClicks(Box("txtMCountry"), QStringLiteral("Spain"));
  QTest::mouseClick(Find<QPushButton>("cmdBrowser"), Qt::LeftButton);
  // The first message names the missing atlas file and says the search goes to the web; the second
  // is the web search's State check.
  QCOMPARE(messages_->shown.size(), std::size_t{2});
  QVERIFY2(messages_->shown[0].text.find("/nonexistent/atlas.sqlite") != std::string::npos,
           messages_->shown[0].text.c_str());
  QVERIFY(messages_->shown[0].text.find("on the web") != std::string::npos);
  QCOMPARE(Q(messages_->shown[1].text), QStringLiteral("Please Enter State"));

  QTest::keyClicks(Box("txtMState"), QStringLiteral("Madrid"));
  QTest::mouseClick(Find<QPushButton>("cmdBrowser"), Qt::LeftButton);
  // The second lookup adds no message: the notice about the missing atlas is shown only once, and
  // the search opens once.
  QCOMPARE(messages_->shown.size(), std::size_t{2});
  QCOMPARE(browser_->opened.size(), std::size_t{1});
  // A web search fills no coordinates.
  QVERIFY(Box("txtLonD")->text().isEmpty());
}

using PageOpener = void (*)(Browser&);

void FrmMainTest::linksOpenTheirPages_data() {
  // A function pointer is kept in the data row as quintptr, an integer type QTest can store, and
  // is cast back in the test.
  QTest::addColumn<QString>("control");
  QTest::addColumn<bool>("isLabel");
  QTest::addColumn<quintptr>("opener");
  const auto row = [](const char* control, bool isLabel, PageOpener opener) {
    // The row's name is the control's object name, so a failed row names its control.
    QTest::newRow(control) << QString::fromLatin1(control) << isLabel << reinterpret_cast<quintptr>(opener);
  };
  row("mnuOnline", false, &OpenOnlineHelp);
  row("mnuVisit", false, &OpenHomePage);
  row("mnuUpdate", false, &OpenDownloadPage);
  row("mnuDonate", false, &OpenDonatePage);
  row("Label61", true, &OpenHomePage);
  row("lblFullBrand", true, &OpenFullyBrandedPage);
  row("lblCobrand", true, &OpenCoBrandPage);
}

void FrmMainTest::linksOpenTheirPages() {
  QFETCH(QString, control);
  QFETCH(bool, isLabel);
  QFETCH(quintptr, opener);
  // The expected address comes from calling the same opener on a new recording browser, so the
  // addresses are not repeated in the test.
  RecordingBrowser expected;
  reinterpret_cast<PageOpener>(opener)(expected);

  if (isLabel) {
    auto* label = Find<QLabel>(qPrintable(control));
    // Raised first, so the click reaches this label and not one drawn over it.
    label->raise();
    QTest::mouseClick(label, Qt::LeftButton);
  } else {
    Find<QAction>(qPrintable(control))->trigger();
  }
  QCOMPARE(browser_->opened, expected.opened);
  QVERIFY(messages_->shown.empty());
}

void FrmMainTest::linksTakeTheFocusAndOpenOnEnter_data() {
  // `behind` names the label that sits under the link in the same place, or is empty; it must not
  // be a tab stop while the link is in front.
  QTest::addColumn<QString>("link");
  QTest::addColumn<QString>("behind");
  QTest::addColumn<quintptr>("opener");
  const auto row = [](const char* link, const char* behind, PageOpener opener) {
    QTest::newRow(link) << QString::fromLatin1(link) << QString::fromLatin1(behind)
                        << reinterpret_cast<quintptr>(opener);
  };
  row("Label61", "", &OpenHomePage);
  row("lblFullBrand", "lblCobrand", &OpenFullyBrandedPage);
  row("lblCobrand", "lblFullBrand", &OpenCoBrandPage);
}

// Tab reaches each link, the offer in front and not the one behind it, and
// Enter, Space and a screen reader's press open its page.
void FrmMainTest::linksTakeTheFocusAndOpenOnEnter() {
  QFETCH(QString, link);
  QFETCH(QString, behind);
  QFETCH(quintptr, opener);
  RecordingBrowser expected;
  // Three openings are expected: Enter, Space and the accessible press each open the page once.
  for (int i = 0; i < 3; ++i) reinterpret_cast<PageOpener>(opener)(expected);

  auto* label = Find<QLabel>(qPrintable(link));
  label->raise();
  const QStringList stops = testing::TabStops(*window_);
  QVERIFY2(stops.contains(link), qPrintable(stops.join(u' ')));
  // The loop below presses Tab until this label has the focus; it would not end if the label were
  // not a tab stop, which the check above rules out.
  if (!behind.isEmpty()) QVERIFY2(!stops.contains(behind), qPrintable(stops.join(u' ')));

  while (window_->focusWidget() != label) QTest::keyClick(window_->focusWidget(), Qt::Key_Tab);
  // Enter and Space each open the page from the keyboard.
  QTest::keyClick(label, Qt::Key_Return);
  QTest::keyClick(label, Qt::Key_Space);
  // The label is presented to screen readers as a link whose name is the label's text, and its
  // press action opens the page.
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(label);
  QCOMPARE(described->role(), QAccessible::Link);
  QCOMPARE(described->text(QAccessible::Name), label->text());
  described->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(browser_->opened, expected.opened);
  QVERIFY(messages_->shown.empty());
  // Opening a link leaves the form in front.
  QVERIFY(!ResultInFront());
}

// What a screen reader says: a name for every control and picture on either
// panel, lists named by what they hold, values with their headings.
void FrmMainTest::screenReaderNamesEveryControlAndPicture() {
  // Waits until the picture is drawn, so it is named as shown.
  QTRY_VERIFY(!Find<QLabel>("Picture1")->pixmap().isNull());
  // An empty list means every control and picture on the form has an accessible name.
  QCOMPARE(testing::UnnamedControls(*window_), QStringList());
  const auto name = [this](const char* control) {
    return QAccessible::queryAccessibleInterface(Find<QWidget>(control))->text(QAccessible::Name);
  };
  const QList<std::pair<const char*, const char*>> names = {
      {"cboMonth", "Birth month"},     {"cboDate", "Birth day"},  {"cboYear", "Birth year"},
      {"cboHH", "Birth hour"},         {"cboMM", "Birth minute"}, {"cboSS", "Birth second"},
      {"cmbTimeZone", "Time zone"},    {"txtName", "Name"},       {"txtMCity", "City"},
      {"txtLonD", "Longitude degrees"}};
  for (const auto& [control, expected] : names) QCOMPARE(name(control), QString::fromLatin1(expected));
  // The current item is the list's value, as before.
  QCOMPARE(QAccessible::queryAccessibleInterface(Find<QComboBox>("cboMonth"))->text(QAccessible::Value),
           QStringLiteral("January"));

  // After a reading, the result panel's controls and picture are checked too.
  FillKnownBirth();
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QCOMPARE(testing::UnnamedControls(*window_), QStringList());
  QCOMPARE(name("imgSign"), QStringLiteral("Scorpio emblem"));
  QCOMPARE(name("lblResult_0"), QStringLiteral("Moon Sign: SCORPIO"));
  QCOMPARE(name("lblResult_4"), QStringLiteral("Element: Water"));
  QCOMPARE(name("txtInterpretation"), QStringLiteral("Interpretation"));
}

void FrmMainTest::menuCaptions() {
  // '&' marks the access key in each caption.
  QCOMPARE(Find<QMenu>("mnuFile")->title(), QStringLiteral("&File"));
  QCOMPARE(Find<QMenu>("mnuHelp")->title(), QStringLiteral("&Help"));
  const QList<std::pair<const char*, const char*>> entries = {{"mnuNext", "&Find My Moon Sign"},
                                                              {"mnuExit", "E&xit"},
                                                              {"mnuOnline", "&Online Help"},
                                                              {"mnuVisit", "&Visit Us Online"},
                                                              {"mnuUpdate", "Check for Software &Update"},
                                                              {"mnuAbout", "&About Software"},
                                                              {"mnuDonate", "&Donate"},
                                                              {"mkmoney", "Make Money &Online"}};
  for (const auto& [name, text] : entries) QCOMPARE(Find<QAction>(name)->text(), QString::fromLatin1(text));
  // "How to Use Orvane" (F1) comes first; the web entries follow as before.
  const QList<QAction*> help = Find<QMenu>("mnuHelp")->actions();
  // Seven entries, counting the separators at positions 3 and 5.
  QCOMPARE(help.size(), 7);
  QCOMPARE(help[0]->objectName(), QStringLiteral("mnuHowTo"));
  QCOMPARE(help[1]->objectName(), QStringLiteral("mnuOnline"));
  QVERIFY(help[3]->isSeparator() && help[5]->isSeparator());
}

// Alt+F opens the File menu (the button gives up the same key to it); F in
// the menu runs the command; Alt+B on the result panel goes back; Enter
// clicks the focused button.
void FrmMainTest::accessKeysReachTheCommands() {
  auto* file = Find<QMenu>("mnuFile");
  // Alt+F reaches the File menu and not the button that shares the letter.
  QTest::keyClick(Box("txtName"), Qt::Key_F, Qt::AltModifier);
  QTRY_VERIFY(file->isVisible());
  QTest::keyClick(file, Qt::Key_F);
  QTRY_VERIFY(!file->isVisible());
  // F in the menu runs Find on the empty form, so the name check's message shows.
  QCOMPARE(Texts(messages_->shown), QStringList{QStringLiteral("Please Enter Name")});

  FillKnownBirth();
  Find<QAction>("mnuNext")->trigger();
  QVERIFY(ResultInFront());
  // Alt+B on the result panel presses Back.
  QTest::keyClick(Find<QPushButton>("cmdBack"), Qt::Key_B, Qt::AltModifier);
  QTRY_VERIFY(Find<QFrame>("fraMain")->isVisible());  // a mnemonic clicks after a short delay
  // Back puts the focus on Find, so Enter repeats the reading.
  QCOMPARE(FocusName(), QStringLiteral("cmdRashi"));
  QTest::keyClick(Find<QPushButton>("cmdRashi"), Qt::Key_Return);
  QVERIFY(ResultInFront());
}

void FrmMainTest::aboutEntryAsksForTheAboutBox() {
  // QSignalSpy counts emissions; the entry only signals and opens no page.
  QSignalSpy about(window_.get(), &frmMain::aboutRequested);
  Find<QAction>("mnuAbout")->trigger();
  QCOMPARE(about.count(), 1);
  QVERIFY(browser_->opened.empty());
}

void FrmMainTest::exitClosesTheWindow() {
  Find<QAction>("mnuExit")->trigger();
  // Exit hides the window; cleanup then finds nothing left open.
  QVERIFY(!window_->isVisible());
}

// The production message boxes: what the user sees, answered by clicking.
void FrmMainTest::atlasPlaceSelectsTheBirthplaceClock() {
  auto* zones = Find<QComboBox>("cmbTimeZone");
  auto* dst = Find<QCheckBox>("chkDST");
  auto* offset = Find<QLabel>("lblZoneOffset");
  // Checked before the birthplace's clock takes over, so the end of the test can show the setting
  // was kept.
  dst->setChecked(true);  // the user's own choice for the list's zones
  FillLondonBirth("2021", "July", "1", "12", "0");

  // The zone is given directly, without an atlas choice.
  window_->SetBirthplaceZone(QStringLiteral("Europe/Berlin"), QStringLiteral("Berlin"));
  QCOMPARE(zones->currentIndex(), 71);
  QCOMPARE(offset->text(), QStringLiteral("Berlin: UTC+02:00, CEST, summer time"));
  QVERIFY(dst->isChecked());
  QVERIFY(!dst->isEnabled());

  // The label follows the date: winter has no summer time.
  Pick("cboMonth", QStringLiteral("January"));
  QCOMPARE(offset->text(), QStringLiteral("Berlin: UTC+01:00, CET"));
  QVERIFY(!dst->isChecked());

  // The Find command reads the clock at 12:00 CET: 11:00 UT.
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QCOMPARE(Texts(messages_->shown), QStringList());
  QVERIFY(ResultInFront());
  // No repeated or skipped hour, so no choice is asked and the clock note stays empty.
  QVERIFY(messages_->choices.empty());
  QVERIFY(Find<QLabel>("lblClockNote")->text().isEmpty());
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);

  // Back on a list entry the box is the user's again.
  Pick("cmbTimeZone", QStringLiteral("Greenwich Mean Time,GMT,0.0"));
  QVERIFY(dst->isEnabled());
  QVERIFY(dst->isChecked());
  QVERIFY(offset->text().isEmpty());
}

void FrmMainTest::birthplaceClockWithoutAZoneIsRefused() {
  // Without an atlas nothing names the clock, and Find refuses.
  window_->SetNearestZoneFinder({});
  FillLondonBirth("2021", "July", "1", "12", "0");
  // Index 71 is the birthplace's clock.
  Find<QComboBox>("cmbTimeZone")->setCurrentIndex(71);
  QCOMPARE(Find<QLabel>("lblZoneOffset")->text(),
           QStringLiteral("Pick the birthplace in the atlas to use its clock"));
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  // Find refuses with the birthplace-clock message, and the form stays in front.
  QCOMPARE(Texts(messages_->shown), QStringList{Q(kMsgBirthplaceClock)});
  QVERIFY(!ResultInFront());

  // The build tree's atlas names the place nearest to the typed coordinates.
  Atlas atlas(ORVANE_TEST_ATLAS);
  // Setting a finder updates the line at once, using the place nearest to the typed London
  // coordinates.
  window_->SetNearestZoneFinder(AtlasNearestZone(atlas));
  QCOMPARE(Find<QLabel>("lblZoneOffset")->text(), QStringLiteral("Lambeth: UTC+01:00, BST, summer time"));
  // The finder is cleared before `atlas`, a local, is destroyed at the end of the test.
  window_->SetNearestZoneFinder({});
}

// A zone file that the tz reader refuses: the offset line and Find's
// message give the reader's reason, not only that the clock is unknown.
void FrmMainTest::refusedZoneFileSaysWhy() {
  // The temporary directory and everything in it are removed when `zones` goes out of scope.
  QTemporaryDir zones;
  QVERIFY(zones.isValid());
  QVERIFY(QDir(zones.path()).mkpath(QStringLiteral("Test")));
  const QString file = zones.filePath(QStringLiteral("Test/Damaged"));
  QFile damaged(file);
  QVERIFY(damaged.open(QIODevice::WriteOnly));
  // The file begins with the TZif magic but is far too short, so the reader refuses it.
  damaged.write("TZif but no more");
  damaged.close();
  // Both the value and whether the variable was set at all are saved, so an unset TZDIR is unset
  // again and not left empty.
  const QByteArray before = qgetenv("TZDIR");
  const bool hadBefore = qEnvironmentVariableIsSet("TZDIR");
  qputenv("TZDIR", QFile::encodeName(zones.path()));

  FillLondonBirth("2021", "July", "1", "12", "0");
  window_->SetBirthplaceZone(QStringLiteral("Test/Damaged"), QStringLiteral("Atlantis"));
  const auto* offset = Find<QLabel>("lblZoneOffset");
  // Everything is read before TZDIR is restored, and checked only after. A failing QCOMPARE
  // returns from the test, and it would otherwise skip putting the variable back.
  const QString text = offset->text();
  const QString tip = offset->toolTip();
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  const QStringList shown = Texts(messages_->shown);
  const bool resultInFront = ResultInFront();
  if (hadBefore) {
    qputenv("TZDIR", before);
  } else {
    qunsetenv("TZDIR");
  }

  // The line gives the reader's reason; the tooltip also names the file's path.
  QCOMPARE(text, QStringLiteral("Atlantis: zone file refused: it is not a TZif file"));
  QCOMPARE(tip, QStringLiteral("Atlantis: the zone file %1 is refused: it is not a TZif file").arg(file));
  QVERIFY(!Find<QCheckBox>("chkDST")->isEnabled());
  QCOMPARE(shown, QStringList{QStringLiteral("The birthplace's clock cannot be read: the zone file %1 is "
                                             "refused: it is not a TZif file. Please choose a zone from the "
                                             "list.")
                                  .arg(file)});
  QVERIFY(!resultInFront);
}

void FrmMainTest::typedCoordinatesTakeTheNearestPlacesClock() {
  QList<std::pair<double, double>> asked;
  // The finder records each position asked for and answers with one fixed zone.
  window_->SetNearestZoneFinder([&asked](double latitude, double longitudeEast) -> std::optional<NearZone> {
    asked << std::pair{latitude, longitudeEast};
    return NearZone{"Asia/Kolkata", "New Delhi"};
  });
  QTest::keyClicks(Box("txtName"), QStringLiteral("Ravi"));
  Pick("cboYear", QStringLiteral("1943"));
  Pick("cboMonth", QStringLiteral("June"));
  QTest::keyClicks(Box("txtLonD"), QStringLiteral("77"));
  QTest::keyClicks(Box("txtLonM"), QStringLiteral("12"));
  QTest::keyClicks(Box("txtLatD"), QStringLiteral("28"));
  QTest::keyClicks(Box("txtLatM"), QStringLiteral("36"));
  // While a list entry is chosen, typed coordinates make no request for the nearest place.
  QVERIFY(asked.isEmpty());  // a list entry is chosen: nothing to find

  // Selecting the birthplace's clock asks for the typed point: 28° 36′ = 28.6 and 77° 12′ = 77.2.
  // QCOMPARE compares doubles with a fuzzy comparison.
  Find<QComboBox>("cmbTimeZone")->setCurrentIndex(71);
  QVERIFY(!asked.isEmpty());
  QCOMPARE(asked.back().first, 28.6);
  QCOMPARE(asked.back().second, 77.2);
  // War time in India, 1943: GMT+6:30.
  QCOMPARE(Find<QLabel>("lblZoneOffset")->text(), QStringLiteral("New Delhi: UTC+06:30, summer time"));

  // A long place name is shortened; the offset is always shown whole.
  window_->SetBirthplaceZone(QStringLiteral("Asia/Kolkata"),
                             QStringLiteral("Thiruvananthapuram Cantonment and Surrounding Villages"));
  const QString shown = Find<QLabel>("lblZoneOffset")->text();
  QVERIFY2(shown.endsWith(QStringLiteral(": UTC+06:30, summer time")), qPrintable(shown));
  QVERIFY2(shown.startsWith(QStringLiteral("Thiruvananthapuram")), qPrintable(shown));
  // The shortened line must fit the label's width in the label's font.
  QVERIFY(QFontMetrics(Find<QLabel>("lblZoneOffset")->font()).horizontalAdvance(shown) <=
          Find<QLabel>("lblZoneOffset")->width());

  // A place picked wins over the nearest one only while the coordinates
  // are the ones it was picked for: an edit to them ends the choice.
  window_->SetBirthplaceZone(QStringLiteral("Asia/Kathmandu"), QStringLiteral("Kathmandu"));
  QCOMPARE(Find<QLabel>("lblZoneOffset")->text(), QStringLiteral("Kathmandu: UTC+05:30"));
  // Backspace turns the latitude minutes "36" into "3"; that edit ends the choice, and the
  // finder's place is used again.
  QTest::keyClick(Box("txtLatM"), Qt::Key_Backspace);
  QCOMPARE(Find<QLabel>("lblZoneOffset")->text(), QStringLiteral("New Delhi: UTC+06:30, summer time"));
}

// Tokyo chosen, then City retyped as Chicago: 15 June 2010, 12:00 reads Leo
// on Chicago's clock (Cancer on Tokyo's).
void FrmMainTest::renamedPlaceReadsTheNewPlacesClock() {
  // The date and hour set here decide the sign checked at the end.
  QTest::keyClicks(Box("txtName"), QStringLiteral("Ada"));
  Pick("cboYear", QStringLiteral("2010"));
  Pick("cboMonth", QStringLiteral("June"));
  Pick("cboDate", QStringLiteral("15"));
  Pick("cboHH", QStringLiteral("12"));
  ChooseFirstCity(QStringLiteral("Tokyo"));
  QCOMPARE(Box("txtMCountry")->text(), QStringLiteral("Japan"));
  QCOMPARE(OffsetLine(), QStringLiteral("Tokyo: UTC+09:00, JST"));

  // The first letter typed ends the choice: State and Country, which were
  // Tokyo's, go, and the line says that Find will look the place up.
  Retype("txtMCity", QStringLiteral("C"));
  QVERIFY(Box("txtMState")->text().isEmpty());
  QVERIFY(Box("txtMCountry")->text().isEmpty());
  QCOMPARE(OffsetLine(), QStringLiteral("The place has changed: Find looks it up first"));
  // Typing "hicago" after "C" makes "Chicago", and the list appears.
  QTest::keyClicks(Box("txtMCity"), QStringLiteral("hicago"));
  QTRY_VERIFY(CityList()->isVisible());
  QTest::keyClick(CityList(), Qt::Key_Return);  // nothing highlighted: the first row
  QCOMPARE(Box("txtMState")->text(), QStringLiteral("Illinois"));
  QCOMPARE(Coordinates(), QStringLiteral("87 39 W 41 51 N"));
  QCOMPARE(OffsetLine(), QStringLiteral("Chicago: UTC-05:00, CDT, summer time"));

  // Neither a message nor a question: the new place and its clock are used as they are.
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QCOMPARE(SignShown(), QStringLiteral("LEO"));
  QVERIFY(messages_->shown.empty());
  QVERIFY(messages_->asked.empty());
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
}

// Escape closes the list without picking; the City typed is looked up as an
// edit, and Chicago is the only place of that name.
void FrmMainTest::escapeInTheCityListCountsAsAnEdit() {
  // Tokyo is chosen first, so the edit to Chicago ends that choice.
  ChooseFirstCity(QStringLiteral("Tokyo"));
  Retype("txtMCity", QStringLiteral("Chicago"));
  QTRY_VERIFY(CityList()->isVisible());
  // Escape picks nothing, yet the typed City is looked up: Chicago's coordinates and clock are
  // filled in.
  QTest::keyClick(CityList(), Qt::Key_Escape);
  QTRY_VERIFY(!CityList()->isVisible());
  QCOMPARE(Box("txtMCity")->text(), QStringLiteral("Chicago"));
  QCOMPARE(Coordinates(), QStringLiteral("87 39 W 41 51 N"));
  QCOMPARE(OffsetLine(), QStringLiteral("Chicago: UTC-06:00, CST"));

  // Several places of the name: the list stays shut and the line says so.
  Retype("txtMCity", QStringLiteral("Springfield"));
  QTRY_VERIFY(CityList()->isVisible());
  QTest::keyClick(CityList(), Qt::Key_Escape);
  QTRY_VERIFY(!CityList()->isVisible());
  QCOMPARE(OffsetLine(), QStringLiteral("Several places match: pick one from the list"));
  // With several matches nothing is filled, so Chicago's coordinates stay.
  QCOMPARE(Coordinates(), QStringLiteral("87 39 W 41 51 N"));
  // Find gives no reading: it says why and opens the list.
  QTest::keyClicks(Box("txtName"), QStringLiteral("Ada"));
  // Find shows one message naming the typed City and opens the list, with the focus on City.
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QVERIFY(!ResultInFront());
  QCOMPARE(messages_->shown.size(), std::size_t{1});
  QVERIFY2(messages_->shown[0].text.starts_with("Several places match \"Springfield\""),
           messages_->shown[0].text.c_str());
  QTRY_VERIFY(CityList()->isVisible());
  QCOMPARE(FocusName(), QStringLiteral("txtMCity"));
  // Escape closes the list, so cleanup finds nothing left open.
  QTest::keyClick(CityList(), Qt::Key_Escape);
}

// London chosen, then City, State and Country cleared and Sydney's
// coordinates typed: 15 March 1990, 01:00 reads Libra on Sydney's clock
// (Scorpio on London's).
void FrmMainTest::editedCoordinatesTakeTheirOwnClock() {
  // The date and hour set here decide the sign checked at the end.
  QTest::keyClicks(Box("txtName"), QStringLiteral("Ada"));
  Pick("cboYear", QStringLiteral("1990"));
  Pick("cboMonth", QStringLiteral("March"));
  Pick("cboDate", QStringLiteral("15"));
  Pick("cboHH", QStringLiteral("1"));
  ChooseFirstCity(QStringLiteral("London"));
  QCOMPARE(Box("txtMCountry")->text(), QStringLiteral("United Kingdom"));
  QCOMPARE(OffsetLine(), QStringLiteral("London: UTC+00:00, GMT"));

  // Empty text clears each box, leaving the coordinates and the line still tied to London.
  for (const char* box : {"txtMCity", "txtMState", "txtMCountry"}) Retype(box, {});
  QCOMPARE(OffsetLine(), QStringLiteral("No place named; the coordinates are still London's"));
  // The first coordinate typed ends London's hold on the clock.
  Retype("txtLonD", QStringLiteral("151"));
  // The first coordinate typed ends it: the clock is the nearest place's.
  QVERIFY2(!OffsetLine().startsWith(QStringLiteral("London")), qPrintable(OffsetLine()));
  Retype("txtLonM", QStringLiteral("12"));
  // East and South are clicked, giving 151° 12′ E, 33° 52′ S.
  QTest::mouseClick(Find<QRadioButton>("optLong_0"), Qt::LeftButton);
  Retype("txtLatD", QStringLiteral("33"));
  Retype("txtLatM", QStringLiteral("52"));
  QTest::mouseClick(Find<QRadioButton>("optLat_1"), Qt::LeftButton);
  QCOMPARE(Coordinates(), QStringLiteral("151 12 E 33 52 S"));
  // Only the end of the line is checked, since the place's name comes from the atlas's nearest
  // place.
  QVERIFY2(OffsetLine().endsWith(QStringLiteral(": UTC+10:00, AEST")), qPrintable(OffsetLine()));

  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QCOMPARE(SignShown(), QStringLiteral("LIBRA"));
  QVERIFY(messages_->shown.empty());
  QVERIFY(messages_->asked.empty());
}

// A City the atlas does not know: the coordinates stay the old place's, the
// line says so, and Find asks before using them.
void FrmMainTest::renamedPlaceNotInTheAtlasAsksFirst() {
  QTest::keyClicks(Box("txtName"), QStringLiteral("Ada"));
  ChooseFirstCity(QStringLiteral("Tokyo"));
  Retype("txtMCity", QStringLiteral("Xqzzyville"));
  // Return in the City box, with no list for an unknown name, looks the City up.
  QTest::keyClick(Box("txtMCity"), Qt::Key_Return);
  QCOMPARE(OffsetLine(), QStringLiteral("Not in the atlas; the coordinates are still Tokyo's"));
  QCOMPARE(Coordinates(), QStringLiteral("139 42 E 35 41 N"));

  // The two answers are used in turn: the first question gets No and the second gets Yes.
  messages_->answers = {false, true};
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QVERIFY(!ResultInFront());
  // One question is asked, and with No the form stays in front.
  QCOMPARE(messages_->asked.size(), std::size_t{1});
  // Enter goes back to the form: the answer that changes nothing.
  QCOMPARE(messages_->askedDefaults.at(0), DefaultAnswer::No);
  QVERIFY2(
      messages_->asked[0].starts_with("The atlas does not know \"Xqzzyville\", and the coordinates in the "
                                      "form (35\u00b0 41' N, 139\u00b0 42' E) are still those of Tokyo."),
      messages_->asked[0].c_str());
  // After No, the focus goes to City so the place can be corrected.
  QCOMPARE(FocusName(), QStringLiteral("txtMCity"));

  // Yes: the coordinates as they stand, on the nearest place's clock.
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  // The second Find asks again and, answered Yes, shows the reading.
  QCOMPARE(messages_->asked.size(), std::size_t{2});
  QVERIFY(ResultInFront());
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  // The clock is the nearest place's, here with Tokyo's offset.
  QVERIFY2(OffsetLine().endsWith(QStringLiteral(": UTC+09:00, JST")), qPrintable(OffsetLine()));
  QVERIFY(messages_->shown.empty());
}

// After a choice the lookup button reads the three boxes as they are now:
// State and Country left over from London are gone once City is changed.
void FrmMainTest::lookupAfterAChoiceUsesTheBoxesAsTheyAre() {
  ChooseFirstCity(QStringLiteral("London"));
  Retype("txtMCity", QStringLiteral("Chicago"));
  // click() presses the button without a mouse event.
  Find<QPushButton>("cmdBrowser")->click();
  // The boxes now hold Chicago's State and Country, not London's, and no search opens.
  QCOMPARE(Box("txtMState")->text(), QStringLiteral("Illinois"));
  QCOMPARE(Box("txtMCountry")->text(), QStringLiteral("United States"));
  QCOMPARE(Coordinates(), QStringLiteral("87 39 W 41 51 N"));
  QVERIFY(browser_->opened.empty());

  // Nothing in the atlas and no browser to search with: a message says so.
  browser_->starts = false;
  Retype("txtMCity", QStringLiteral("Xqzzyville"));
  Retype("txtMState", QStringLiteral("Nowhere"));
  Retype("txtMCountry", QStringLiteral("Noland"));
  Find<QPushButton>("cmdBrowser")->click();
  QCOMPARE(browser_->opened.size(), std::size_t{1});
  QCOMPARE(Texts(messages_->shown), QStringList{Q(kMsgNoBrowserForSearch)});
  // After the message the focus goes to the longitude degrees box, where the coordinates are typed
  // by hand.
  QCOMPARE(FocusName(), QStringLiteral("txtLonD"));
}

// Cambridge, England chosen, then Massachusetts typed in State: the look-up
// keeps the State typed and lets the choice's Country go, and 14 June 1990,
// 08:00 reads Pisces on Cambridge, Massachusetts's clock (Aquarius on
// England's).
void FrmMainTest::aStateEditIsNeverUndone() {
  // The date and hour set here decide the sign checked after the State edit.
  QTest::keyClicks(Box("txtName"), QStringLiteral("Ada"));
  Pick("cboYear", QStringLiteral("1990"));
  Pick("cboMonth", QStringLiteral("June"));
  Pick("cboDate", QStringLiteral("14"));
  Pick("cboHH", QStringLiteral("8"));
  ChooseCityRow(QStringLiteral("Cambridge"), QStringLiteral("Cambridge, England, United Kingdom"));
  QCOMPARE(Box("txtMState")->text(), QStringLiteral("England"));

  // Editing State clears the Country that came with the choice.
  Retype("txtMState", QStringLiteral("Massachusetts"));
  QVERIFY(Box("txtMCountry")->text().isEmpty());  // the choice's, now left over
  // Leaving the box with Tab runs the lookup: the typed State is kept, and Country is filled from
  // the matching place.
  QTest::keyClick(Box("txtMState"), Qt::Key_Tab);
  QCOMPARE(Box("txtMCity")->text(), QStringLiteral("Cambridge"));
  QCOMPARE(Box("txtMState")->text(), QStringLiteral("Massachusetts"));
  QCOMPARE(Box("txtMCountry")->text(), QStringLiteral("United States"));
  QVERIFY2(OffsetLine().startsWith(QStringLiteral("Cambridge: UTC-04:00, EDT")), qPrintable(OffsetLine()));
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QCOMPARE(SignShown(), QStringLiteral("PISCES"));
  QVERIFY(messages_->asked.empty());
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);

  // The same straight into Find, without leaving the box: Paris, Texas.
  ChooseCityRow(QStringLiteral("Paris"), QStringLiteral("Paris, \u00cele-de-France, France"));
  Retype("txtMState", QStringLiteral("Texas"));
  // Find runs the same lookup before reading, without the box being left first.
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QCOMPARE(Box("txtMState")->text(), QStringLiteral("Texas"));
  QCOMPARE(Box("txtMCountry")->text(), QStringLiteral("United States"));
  QVERIFY(ResultInFront());
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);

  // A State that matches nothing stays as typed, and the line says so.
  ChooseCityRow(QStringLiteral("Cambridge"), QStringLiteral("Cambridge, England, United Kingdom"));
  // A State that matches nothing keeps its text, and the coordinates stay the chosen place's.
  Retype("txtMState", QStringLiteral("Xqzzy"));
  QTest::keyClick(Box("txtMState"), Qt::Key_Tab);
  QCOMPARE(Box("txtMState")->text(), QStringLiteral("Xqzzy"));
  QCOMPARE(OffsetLine(), QStringLiteral("Not in the atlas; the coordinates are still Cambridge's"));
  QVERIFY(messages_->shown.empty());
}

// Tokyo chosen, then Madrid's coordinates pasted: the clock follows Madrid,
// and the reading, copied as shown, names the place near them, not Tokyo.
void FrmMainTest::readingNamesThePlaceInUse() {
  // Tokyo is chosen after the known birth is filled in.
  FillKnownBirth();
  ChooseFirstCity(QStringLiteral("Tokyo"));
  QApplication::clipboard()->setText(QStringLiteral("40.4168, -3.7038"));
  // Pasting Madrid's coordinates replaces Tokyo's and moves the clock to the place nearest them.
  QTest::keyClick(Box("txtLatD"), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Coordinates(), QStringLiteral("3 42 W 40 25 N"));
  QVERIFY2(OffsetLine().startsWith(QStringLiteral("Madrid: ")), qPrintable(OffsetLine()));
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QVERIFY(ResultInFront());
  // The copied reading is the text checked; its "Place" label is padded to a fixed width.
  const QString reading = CopiedReading();
  QVERIFY2(
      reading.contains(QStringLiteral("\nPlace           near Madrid (40\u00b0 25' N, 3\u00b0 42' W)\n")),
      qPrintable(reading));
  QVERIFY2(!reading.contains(QStringLiteral("Tokyo")), qPrintable(reading));

  // The coordinates alone when a list entry, not the place's clock, is used.
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  // With a list entry the reading gives the coordinates without a place name.
  Pick("cmbTimeZone", QStringLiteral("Greenwich Mean Time,GMT,0.0"));
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QVERIFY2(CopiedReading().contains(QStringLiteral("\nPlace           40\u00b0 25' N, 3\u00b0 42' W\n")),
           qPrintable(CopiedReading()));
}

// A question's default is what Enter gives: No where Yes would change
// what the user has not looked at.
void FrmMainTest::yesNoQuestionEnterGivesItsDefault() {
  // The message boxes used by the program itself, shown over the window.
  QtMessageBoxes boxes(window_.get());
  for (const DefaultAnswer answer : {DefaultAnswer::No, DefaultAnswer::Yes}) {
    QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
    // A zero-delay timer runs once the question's own event loop is going. It reads the shown
    // default button and presses Enter. A failed QVERIFY inside the lambda returns from the lambda
    // only.
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      shownDefault = box->standardButton(box->defaultButton());
      QTest::keyClick(box, Qt::Key_Return);
    });
    // Enter gives the default, so the answer is Yes only when Yes is the default.
    const bool yes = boxes.AskYesNo("Find the Moon sign for these coordinates?", answer);
    QCOMPARE(yes, answer == DefaultAnswer::Yes);
    QCOMPARE(shownDefault, answer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
  }
}

void FrmMainTest::linksWithoutABrowserSaySo() {
  // Both openings count as failed, so each is answered with a message naming its address.
  browser_->starts = false;
  auto* label = Find<QLabel>("lblCobrand");
  label->raise();
  QTest::mouseClick(label, Qt::LeftButton);
  Find<QAction>("mnuDonate")->trigger();
  RecordingBrowser expected;
  OpenCoBrandPage(expected);
  OpenDonatePage(expected);
  QCOMPARE(browser_->opened, expected.opened);
  // The extra parentheses keep the list's comma from splitting the macro's arguments.
  QCOMPARE(Texts(messages_->shown),
           (QStringList{Q(NoBrowserMessage(expected.opened[0])), Q(NoBrowserMessage(expected.opened[1]))}));
}

// 28 October 2007, 01:00 in London happened twice; the Moon entered Gemini
// between 00:00 UT (01:00 BST) and 01:00 UT (01:00 GMT).
void FrmMainTest::differentSignsAskWhichReading() {
  FillLondonBirth("2007", "October", "28", "1", "0");
  // London's own clock on that date is still on summer time, as the offset line shows.
  window_->SetBirthplaceZone(QStringLiteral("Europe/London"), QStringLiteral("London"));
  QCOMPARE(Find<QLabel>("lblZoneOffset")->text(), QStringLiteral("London: UTC+01:00, BST, summer time"));

  // The recorder answers the choice with the second reading, the GMT one.
  messages_->choice = 1;
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QCOMPARE(messages_->choices.size(), std::size_t{1});
  const auto& asked = messages_->choices.front();
  QVERIFY2(asked.text.starts_with(
               "On 28 October 2007 the clocks in London went back from 02:00 to 01:00, so 01:00 "
               "happened twice."),
           asked.text.c_str());
  QVERIFY2(asked.text.find("Taurus") != std::string::npos && asked.text.find("Gemini") != std::string::npos,
           asked.text.c_str());
  // The two buttons name each reading by its zone abbreviation and offset.
  QCOMPARE(Q(asked.first), QStringLiteral("01:00 BST (UTC+01:00)"));
  QCOMPARE(Q(asked.second), QStringLiteral("01:00 GMT (UTC+00:00)"));
  QVERIFY(ResultInFront());
  QCOMPARE(Find<QLabel>("lblResult_0")->text(), QStringLiteral("GEMINI"));
  // The note under the reading names the reading that was chosen.
  QVERIFY(Find<QLabel>("lblClockNote")->text().contains(QStringLiteral("01:00 GMT (UTC+00:00)")));

  // The first reading this time, asked again when the menu command repeats the Find.
  messages_->choice = 0;
  Find<QAction>("mnuNext")->trigger();
  QCOMPARE(messages_->choices.size(), std::size_t{2});
  QCOMPARE(Find<QLabel>("lblResult_0")->text(), QStringLiteral("TAURUS"));
}

// Cancelling the question cancels the Find: no reading, the form stays.
void FrmMainTest::cancelledQuestionGivesNoReading() {
  FillLondonBirth("2007", "October", "28", "1", "0");
  window_->SetBirthplaceZone(QStringLiteral("Europe/London"), QStringLiteral("London"));
  // kChoiceCancelled stands for a closed or cancelled question.
  messages_->choice = kChoiceCancelled;
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QCOMPARE(messages_->choices.size(), std::size_t{1});
  QVERIFY(!ResultInFront());
  // No reading was shown, so Copy Reading stays disabled.
  QVERIFY(!Find<QAction>("mnuCopyReading")->isEnabled());
  QVERIFY(messages_->shown.empty());
}

// 25 October 1987, 01:30 in London happened twice: the Moon entered
// Sagittarius at 00:59 UT, 01:59 BST in the first pass. Read as 01:30 GMT,
// the later one, the birth falls after it.
void FrmMainTest::repeatedHourLineNamesItsPass() {
  FillLondonBirth("1987", "October", "25", "1", "30");
  window_->SetBirthplaceZone(QStringLiteral("Europe/London"), QStringLiteral("London"));
  // The second reading, 01:30 GMT, is chosen.
  messages_->choice = 1;
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QCOMPARE(messages_->choices.size(), std::size_t{1});
  const std::string& asked = messages_->choices[0].text;
  // Each reading is listed with its pass and its sign.
  QVERIFY2(asked.find("01:30 BST (UTC+01:00), the first time, on the offset before the change: Scorpio") !=
               std::string::npos,
           asked.c_str());
  QVERIFY2(
      asked.find("01:30 GMT (UTC+00:00), the second time, on the offset after the change: Sagittarius") !=
          std::string::npos,
      asked.c_str());
  QCOMPARE(SignShown(), QStringLiteral("SAGITTARIUS"));
  const QString line = Find<QLabel>("lblMoonDay")->text();
  QCOMPARE(line,
           QStringLiteral("On 25 October 1987 the Moon entered Sagittarius at 01:59 BST, the first 01:59 "
                          "of two. Your birth, at 01:30 GMT, came after: Sagittarius."));
  const auto* label = Find<QLabel>("lblMoonDay");
  // The label is tall enough for its wrapped text at its own width.
  QVERIFY(label->heightForWidth(label->width()) <= label->height());

  // Read as 01:30 BST, the earlier one, it came before.
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  // The first reading, 01:30 BST, this time.
  messages_->choice = 0;
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QCOMPARE(SignShown(), QStringLiteral("SCORPIO"));
  QVERIFY2(Find<QLabel>("lblMoonDay")
               ->text()
               .endsWith(QStringLiteral("Your birth, at 01:30 BST, came before: Scorpio.")),
           qPrintable(Find<QLabel>("lblMoonDay")->text()));
}

// 27 March 1994, 01:30 never happened in London. Read on GMT, the offset
// before the change, it is 01:30 UT (Libra); read on BST it is 00:30 UT,
// the earlier moment (Virgo).
void FrmMainTest::skippedTimeLabelsEachReading() {
  FillLondonBirth("1994", "March", "27", "1", "30");
  window_->SetBirthplaceZone(QStringLiteral("Europe/London"), QStringLiteral("London"));
  messages_->choice = 1;
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QCOMPARE(messages_->choices.size(), std::size_t{1});
  const auto& asked = messages_->choices[0];
  // The whole question is compared. On a skipped hour, the offset before the change gives the
  // later moment.
  QCOMPARE(
      Q(asked.text),
      QStringLiteral("On 27 March 1994 the clocks in London went forward from 01:00 to 02:00, so 01:30 never "
                     "happened.\n\nThe two readings of the clock give different Moon signs:\n"
                     "01:30 GMT (UTC+00:00), on the offset before the change (the later moment): Libra\n"
                     "01:30 BST (UTC+01:00), on the offset after the change (the earlier moment): Virgo\n\n"
                     "Which one was the birth time read on?"));
  // The first button is the offset before the change; the second is the offset after it.
  QCOMPARE(Q(asked.first), QStringLiteral("01:30 GMT (UTC+00:00)"));
  QCOMPARE(Q(asked.second), QStringLiteral("01:30 BST (UTC+01:00)"));
  // The second reading was chosen, so the sign shown is Virgo.
  QCOMPARE(SignShown(), QStringLiteral("VIRGO"));
}

void FrmMainTest::sameSignEitherWayAsksNothing() {
  // A repeated hour in which both readings give the same sign.
  FillLondonBirth("2021", "October", "31", "1", "30");
  window_->SetBirthplaceZone(QStringLiteral("Europe/London"), QStringLiteral("London"));
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  // Nothing is asked; a note says the hour was repeated and the sign is the same either way.
  QVERIFY(messages_->choices.empty());
  QVERIFY(ResultInFront());
  const auto* note = Find<QLabel>("lblClockNote");
  QCOMPARE(note->text(),
           QStringLiteral("01:30 happened twice that day in London; the Moon was in Virgo either way."));
  // One line above the Moon day's line, both whole.
  const auto* line = Find<QLabel>("lblMoonDay");
  QVERIFY(note->isVisible());
  // The note and the Moon day's line do not overlap, and each fits its label.
  QVERIFY(!note->geometry().intersects(line->geometry()));
  QVERIFY(QFontMetrics(note->font()).horizontalAdvance(note->text()) <= note->width());
  QVERIFY(QFontMetrics(note->font()).height() <= note->height());
  QVERIFY(line->heightForWidth(line->width()) <= line->height());
  QCOMPARE(Find<QLabel>("lblResult_0")->text(), QStringLiteral("VIRGO"));
  // The copy (and so the saved and printed reading) keeps the note.
  const QString reading = CopiedReading();
  QVERIFY2(
      reading.contains(QStringLiteral(
          "\nClock           01:30 happened twice that day in London; the Moon was in Virgo either way.\n")),
      qPrintable(reading));
}

void FrmMainTest::messageBoxesShowTitleSymbolAndButtons_data() {
  // The message box kind is given as a number, and the symbol and button set as QMessageBox enum
  // values cast to int.
  QTest::addColumn<int>("kind");  // 0 error, 1 information, 2 question
  QTest::addColumn<int>("icon");
  QTest::addColumn<int>("buttons");
  QTest::newRow("error") << 0 << int(QMessageBox::Critical) << int(QMessageBox::Ok);
  QTest::newRow("information") << 1 << int(QMessageBox::Information) << int(QMessageBox::Ok);
  // A question shows the information symbol with Yes and No.
  QTest::newRow("question") << 2 << int(QMessageBox::Information) << int(QMessageBox::Yes | QMessageBox::No);
}

void FrmMainTest::messageBoxesShowTitleSymbolAndButtons() {
  QFETCH(int, kind);
  QFETCH(int, icon);
  QFETCH(int, buttons);
  QtMessageBoxes boxes(window_.get());
  QString title;
  QString text;
  int shownIcon = -1;
  int shownButtons = -1;
  // Runs once the box's event loop starts. It reads what the box shows, then presses Yes for a
  // question and OK otherwise, so the call below returns.
  QTimer::singleShot(0, this, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    title = box->windowTitle();
    text = box->text();
    shownIcon = box->icon();
    shownButtons = int(box->standardButtons());
    box->button(kind == 2 ? QMessageBox::Yes : QMessageBox::Ok)->click();
  });
  // Markup in the text is compared as given, tags included.
  const QString message = QStringLiteral("<b>Please Enter Name</b>");
  if (kind == 2) {
    // Yes is pressed, so the question returns true.
    QVERIFY(boxes.AskYesNo(message.toStdString()));
  } else {
    boxes.Show(message.toStdString(), kind == 0 ? MessageIcon::Error : MessageIcon::Information);
  }
  QCOMPARE(title, QStringLiteral("Orvane"));
  QCOMPARE(text, message);
  QCOMPARE(shownIcon, icon);
  QCOMPARE(shownButtons, buttons);
}

// Either reading by its button; Escape and Cancel choose neither.
void FrmMainTest::choiceBoxOffersBothReadings() {
  // Pick 0 and 1 press a reading's button, 2 presses Cancel, and 3 presses Escape.
  QtMessageBoxes boxes(window_.get());
  const QString first = QStringLiteral("01:30 BST (UTC+01:00)");
  const QString second = QStringLiteral("01:30 GMT (UTC+00:00)");
  const QString cancel = QStringLiteral("Cancel");
  for (const int pick : {0, 1, 2, 3}) {
    QStringList captions;
    QString title;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      title = box->windowTitle();
      // '&' marks an access key, so it is removed before the captions are compared.
      for (QAbstractButton* button : box->buttons()) captions << button->text().remove(QLatin1Char('&'));
      // The first reading is the default button.
      QCOMPARE(box->defaultButton()->text(), first);
      if (pick == 3) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
      }
      // The pick's caption, taken from the three in order.
      const QString wanted = QStringList{first, second, cancel}[pick];
      for (QAbstractButton* button : box->buttons()) {
        if (button->text().remove(QLatin1Char('&')) == wanted) button->click();
      }
    });
    const int answer = boxes.AskChoice("Which one?", first.toStdString(), second.toStdString());
    QCOMPARE(title, QStringLiteral("Orvane"));
    // Sorted, so the check does not depend on the order the buttons are laid out in.
    captions.sort();
    QCOMPARE(captions, (QStringList{first, second, cancel}));
    // Cancel and Escape both give kChoiceCancelled.
    QCOMPARE(answer, pick < 2 ? pick : kChoiceCancelled);
  }
}

// An encoded query must reach the browser as it is: decoding "%26" into "&"
// would let a typed place name add parameters to the search address.
void FrmMainTest::desktopBrowserKeepsTheAddressEncoded() {
  UrlRecorder recorder;
  // Every https address now goes to the recorder's Open slot and is never launched.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "Open");
  DesktopBrowser browser;
  const std::string address = "https://search.example/?q=Rock%20%26%20Roll%23x%20Latitude";
  browser.OpenUrl(address);
  // Text that is not an address reaches no handler, so only one URL is recorded.
  browser.OpenUrl("not an address at all");
  // The handler is removed before the checks, since a failing QCOMPARE returns early and
  // `recorder` is a local.
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QCOMPARE(recorder.urls.size(), 1);
  // The recorded URL gives back the exact encoded address, with %26 and %23 still encoded.
  QCOMPARE(recorder.urls[0].toEncoded().toStdString(), address);
  QCOMPARE(recorder.urls[0].query(QUrl::FullyEncoded), QStringLiteral("q=Rock%20%26%20Roll%23x%20Latitude"));
}

}  // namespace orvane

// QTEST_MAIN makes the application object and runs every test slot. The moc file is included
// because Q_OBJECT classes are declared in this source file.
QTEST_MAIN(orvane::FrmMainTest)
#include "frm_main_test.moc"
