// The remembered births in the window: Ctrl+D after a reading, the Name box's
// drop-down in a window started afresh, and the list window with its open,
// remove, import and export; the people file in a data folder of the test's.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <memory>

#include "form/remembered_births.h"
#include "form/settings_store.h"
#include "form/zodiac_lines.h"
#include "tests/support/fakes.h"
#include "tests/support/widgets.h"
#include "ui/frm_main.h"
#include "ui/people_file_dialogs.h"

namespace orvane {
namespace {

using testing::FindChild;
using testing::RecordingBrowser;
using testing::RecordingMessageBoxes;

// Reads the whole file in binary mode, so comparisons see the people file's exact bytes, line ends
// included; tests compare whole files or search them for a row's text.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Import and export dialogs answered in advance from the two fields below; init resets both to
// empty with files_ = {}, and an empty field makes the ask return no file.
class AnsweredFileDialogs final : public PeopleFileDialogs {
 public:
  std::optional<QString> AskImportFile(QWidget* /*parent*/) override { return importFile; }
  std::optional<QString> AskExportFile(QWidget* /*parent*/, const QString& /*suggested*/) override {
    return exportFile;
  }
  std::optional<QString> importFile;
  std::optional<QString> exportFile;
};

// What every box of the form shows, in one text to compare.
QString FormShown(const frmMain& window) {
  // Snapshots the form as one '|'-joined string: the eight boxes' texts, the six lists' current
  // texts, on/off for the two checks, yes/no for two option buttons and the zone label, so two
  // snapshots are equal only when all of these match.
  QStringList parts;
  for (const char* box :
       {"txtName", "txtMCity", "txtMState", "txtMCountry", "txtLonD", "txtLonM", "txtLatD", "txtLatM"}) {
    parts << FindChild<QLineEdit>(window, box)->text();
  }
  for (const char* list : {"cboMonth", "cboDate", "cboYear", "cboHH", "cboMM", "cmbTimeZone"}) {
    parts << FindChild<QComboBox>(window, list)->currentText();
  }
  for (const char* box : {"chkDST", "chkTimeUnknown"}) {
    parts << (FindChild<QCheckBox>(window, box)->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
  }
  for (const char* option : {"optLong_0", "optLat_1"}) {
    parts << (FindChild<QRadioButton>(window, option)->isChecked() ? QStringLiteral("yes")
                                                                   : QStringLiteral("no"));
  }
  parts << FindChild<QLabel>(window, "lblZoneOffset")->text();
  return parts.join(QLatin1Char('|'));
}

}  // namespace

// Qt Test runs init before and cleanup after each private slot, so every test starts with a new
// window, empty message records, cleared settings and its own empty data folder.
class FrmMainPeopleTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void rememberedBirthFillsTheFormInANewWindow();
  void theSameNameAsksBeforeReplacing();
  void ctrlDWorksFromATextBox();
  void aDamagedFileIsKeptAsideAndTheUserToldOnce();
  void theListOpensRemovesImportsAndExports();
  void aRowWithAnUnknownZoneOpensWithTheFormsMessage();
  void aWriterBesideTheWindowLosesNothing();
  void openingAPersonLeavesTheZodiacSettingAlone();
  void importRefusesWhatFindWouldRefuse();
  void ctrlDAfterAnEditSaysWhy();
  void aLongListIsCutShortAndSaysSo();
  void namesInAnyScriptAreKeptAndFoundAgain();

 private:
  // Builds a window on the fixture's fakes with its people file inside this test's data folder,
  // then shows it and waits until it is active, since the key clicks the tests send go to the
  // focused widget.
  std::unique_ptr<frmMain> NewWindow() {
    WindowServices services{*messages_, browser_, clock_};
    services.peopleFile = PeopleFile();
    services.peopleDialogs = &files_;
    services.settings = &settings_;
    auto window = std::make_unique<frmMain>(services);
    window->show();
    // QVERIFY returns from the function it sits in, and this one returns a window, so it is
    // wrapped in a lambda returning void; on a timeout the failure is recorded and the window is
    // still returned.
    [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
    return window;
  }
  // Derived from the temporary folder alone, so it names the same file for the window, for a
  // second PeopleStore and for the test's own reads and writes.
  std::string PeopleFile() const { return PeopleFilePath(qPrintable(dataHome_->path()), nullptr); }
  template <typename T>
  T* Find(const char* name) const {
    return FindChild<T>(*window_, name);
  }
  QLineEdit* Box(const char* name) const { return Find<QLineEdit>(name); }
  void Pick(const char* list, const QString& item) const { testing::PickItem(*Find<QComboBox>(list), item); }
  QString Sign() const { return Find<QLabel>("lblResult_0")->text(); }
  void Read() const { QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton); }
  // Sends Ctrl+D to whichever widget has focus, so the shortcut is tried from where the user would
  // be, not from the window itself.
  void Remember() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier); }
  // 12 April 1992, 05:30 IST in Delhi, with the daylight-saving box ticked.
  void FillDelhiBirth(const QString& name) const;
  // 28 October 2007, 01:00 in London on the birthplace's clock: read on
  // British Summer Time the Moon was in Taurus, on GMT in Gemini.
  void FillLondonBirth(const QString& name) const;
  QAbstractItemView* NameList() const { return Find<QCompleter>("nameCompleter")->popup(); }
  // Chooses the first person that the Name box's drop-down offers.
  void ChooseFirstName() const {
    // Down selects the first row and Return accepts it; waiting for the popup to open first and to
    // close afterwards keeps the next check from running before the form is filled.
    QTRY_VERIFY(NameList()->isVisible());
    QTest::keyClick(NameList(), Qt::Key_Down);
    QTest::keyClick(NameList(), Qt::Key_Return);
    QTRY_VERIFY(!NameList()->isVisible());
  }
  // Looked up by object name each time, so it is null until the list window is first opened;
  // callers test for null before isVisible.
  QWidget* List() const { return window_->findChild<QWidget*>(QStringLiteral("frmPeople")); }

  // A fixed date makes dated names predictable: a damaged people file is set aside as
  // people-damaged-2026-12-13.csv.
  const FixedClock clock_{CivilDate{2026, 12, 13}};
  RecordingBrowser browser_;
  testing::MemorySettingsStore settings_;
  AnsweredFileDialogs files_;
  // Made anew in init, so the shown, asked and choice records of one test never reach the next.
  std::unique_ptr<RecordingMessageBoxes> messages_;
  std::unique_ptr<QTemporaryDir> dataHome_;
  std::unique_ptr<frmMain> window_;
};

// messages_ and the data folder must exist before NewWindow, which hands both to the window;
// files_ and the settings are cleared so one test's prepared answers and saved zodiac do not carry
// over.
void FrmMainPeopleTest::init() {
  messages_ = std::make_unique<RecordingMessageBoxes>();
  dataHome_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dataHome_->isValid());
  files_ = {};
  settings_.values.clear();
  window_ = NewWindow();
}

void FrmMainPeopleTest::cleanup() {
  // The window goes first, then the data folder, so the folder is removed only after the window
  // given its path is gone.
  window_.reset();
  dataHome_.reset();
}

void FrmMainPeopleTest::FillDelhiBirth(const QString& name) const {
  // keyClicks adds to what the box already holds: after typing 'ra' and then 'v', an empty name
  // here leaves RAV, which the damaged-file test relies on.
  QTest::keyClicks(Box("txtName"), name);
  Pick("cboYear", QStringLiteral("1992"));
  Pick("cboMonth", QStringLiteral("April"));
  Pick("cboDate", QStringLiteral("12"));
  Pick("cboHH", QStringLiteral("5"));
  Pick("cboMM", QStringLiteral("30"));
  Find<QComboBox>("cmbTimeZone")->setCurrentIndex(34);
  Find<QCheckBox>("chkDST")->setChecked(true);
  QTest::keyClicks(Box("txtMCity"), QStringLiteral("Delhi"));
  QTest::keyClicks(Box("txtMCountry"), QStringLiteral("India"));
  QTest::keyClicks(Box("txtLonD"), QStringLiteral("77"));
  QTest::keyClicks(Box("txtLonM"), QStringLiteral("13"));
  QTest::keyClicks(Box("txtLatD"), QStringLiteral("28"));
  QTest::keyClicks(Box("txtLatM"), QStringLiteral("36"));
}

void FrmMainPeopleTest::FillLondonBirth(const QString& name) const {
  // No city, state or country is typed, so the remembered message for this birth names no place;
  // the zone comes from SetBirthplaceZone rather than the list, which is why the reopened form
  // shows kBirthplaceClockPosition.
  QTest::keyClicks(Box("txtName"), name);
  Pick("cboYear", QStringLiteral("2007"));
  Pick("cboMonth", QStringLiteral("October"));
  Pick("cboDate", QStringLiteral("28"));
  Pick("cboHH", QStringLiteral("1"));
  Pick("cboMM", QStringLiteral("0"));
  QTest::keyClicks(Box("txtLonD"), QStringLiteral("0"));
  QTest::keyClicks(Box("txtLonM"), QStringLiteral("7"));
  Find<QRadioButton>("optLong_1")->setChecked(true);
  QTest::keyClicks(Box("txtLatD"), QStringLiteral("51"));
  QTest::keyClicks(Box("txtLatM"), QStringLiteral("30"));
  window_->SetBirthplaceZone(QStringLiteral("Europe/London"), QStringLiteral("London"));
}

void FrmMainPeopleTest::rememberedBirthFillsTheFormInANewWindow() {
  QVERIFY(!Find<QAction>("mnuRemember")->isEnabled());  // nothing read yet
  FillDelhiBirth(QStringLiteral("Ravi Kumar"));
  const QString delhiForm = FormShown(*window_);
  Read();
  const QString delhiSign = Sign();
  QVERIFY(!delhiSign.isEmpty());
  Remember();
  // The first Ctrl+D creates the people file inside the test's data folder.
  QVERIFY(std::filesystem::exists(PeopleFile()));

  // The clock time 01:00 happened twice in London that night: the later
  // reading is chosen, and kept.
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  // Every line edit of the input frame is emptied, because keyClicks would otherwise append
  // London's values to Delhi's.
  for (QLineEdit* box : Find<QFrame>("fraMain")->findChildren<QLineEdit*>()) box->clear();
  FillLondonBirth(QStringLiteral("Anna Berg"));
  // The two-choice question about the repeated hour is answered with the second option, the later
  // reading; exactly one such question is expected.
  messages_->choice = 1;
  Read();
  QCOMPARE(messages_->choices.size(), std::size_t{1});
  const QString londonSign = Sign();
  QCOMPARE(londonSign, QStringLiteral("GEMINI"));
  Remember();
  // Back to the first option, so the question asked after the restart takes whatever is offered
  // first, which must then be the kept GMT reading.
  messages_->choice = 0;
  // Each Ctrl+D says what it kept.
  QCOMPARE(messages_->shown.size(), std::size_t{2});
  QCOMPARE(messages_->shown[0].text,
           std::string("RAVI KUMAR is remembered: 12 April 1992, 05:30, Delhi, India, tropical zodiac."));
  QCOMPARE(messages_->shown[1].text,
           std::string("ANNA BERG is remembered: 28 October 2007, 01:00, tropical zodiac."));
  QVERIFY(messages_->shown[1].icon == MessageIcon::Information);
  messages_->shown.clear();

  // After a new start, the first letters offer the person; choosing fills
  // every box as it was, and Find reads the same sign.
  window_.reset();
  // A new window reads the people file from disk, so the drop-down shows the births outlived the
  // old window.
  window_ = NewWindow();
  QTest::keyClicks(Box("txtName"), QStringLiteral("ra"));
  QTRY_VERIFY(NameList()->isVisible());
  // Only RAVI KUMAR begins with 'ra'; ANNA BERG is offered later through the start of its second
  // word.
  QCOMPARE(NameList()->model()->rowCount(), 1);
  QCOMPARE(NameList()->model()->index(0, 0).data().toString(), QStringLiteral("RAVI KUMAR"));
  ChooseFirstName();
  // The snapshot must equal the one taken before the first reading, list choices, checks and zone
  // label included.
  QCOMPARE(FormShown(*window_), delhiForm);
  Read();
  QCOMPARE(Sign(), delhiSign);

  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  Box("txtName")->clear();
  QTest::keyClicks(Box("txtName"), QStringLiteral("b"));  // a later word of the name
  QTRY_VERIFY(NameList()->isVisible());
  QCOMPARE(NameList()->model()->index(0, 0).data().toString(), QStringLiteral("ANNA BERG"));
  ChooseFirstName();
  // The birthplace's named zone comes back as the list's birthplace-clock entry, and the label
  // shows UTC+00:00, the GMT offset of the kept reading.
  QCOMPARE(Find<QComboBox>("cmbTimeZone")->currentIndex(), kBirthplaceClockPosition);
  QVERIFY2(Find<QLabel>("lblZoneOffset")->text().contains(QStringLiteral("UTC+00:00")),
           qPrintable(Find<QLabel>("lblZoneOffset")->text()));
  QCOMPARE(Box("txtLonM")->text(), QStringLiteral("7"));
  QVERIFY(Find<QRadioButton>("optLong_1")->isChecked());
  Read();
  QCOMPARE(Sign(), londonSign);
  // Asked again, the kept reading offered first.
  QCOMPARE(messages_->choices.size(), std::size_t{2});
  // Index 1 because the first question came before the restart; its first option is now the GMT
  // time that was offered second then.
  QCOMPARE(messages_->choices[1].first, std::string("01:00 GMT (UTC+00:00)"));
}

void FrmMainPeopleTest::theSameNameAsksBeforeReplacing() {
  FillDelhiBirth(QStringLiteral("Ravi"));
  Read();
  Remember();
  const std::string kept = ReadAll(PeopleFile());
  Remember();  // the same birth again: nothing to ask
  QVERIFY(messages_->asked.empty());

  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  Pick("cboDate", QStringLiteral("13"));
  Read();
  messages_->answers = {false, true};
  Remember();
  QCOMPARE(messages_->asked.size(), std::size_t{1});
  // The question names the person in capitals, as the Name box holds the name.
  QVERIFY2(messages_->asked[0].find("RAVI is already remembered") != std::string::npos,
           messages_->asked[0].c_str());
  // Enter keeps the birth remembered before; replacing it must be chosen.
  QCOMPARE(messages_->askedDefaults.back(), DefaultAnswer::No);
  // After the question the file is byte for byte as kept; after the next Ctrl+D it holds 13 April
  // and no trace of 12 April, so the row was replaced rather than a second one added.
  QCOMPARE(ReadAll(PeopleFile()), kept);
  Remember();
  QVERIFY(ReadAll(PeopleFile()).find("1992-04-13") != std::string::npos);
  QVERIFY(ReadAll(PeopleFile()).find("1992-04-12") == std::string::npos);
}

void FrmMainPeopleTest::ctrlDWorksFromATextBox() {
  FillDelhiBirth(QStringLiteral("Ravi"));
  Read();
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  Box("txtMCity")->setFocus();
  // The cursor at the start puts the 'D' of Delhi beside it, so the unchanged text shows the keys
  // reached the window's shortcut instead of editing the box.
  Box("txtMCity")->setCursorPosition(0);
  QTest::keyClick(Box("txtMCity"), Qt::Key_D, Qt::ControlModifier);
  QCOMPARE(Box("txtMCity")->text(), QStringLiteral("Delhi"));  // not a deleted letter
  // Ctrl+D after Back keeps the birth that was read, the form being unchanged since.
  QVERIFY(std::filesystem::exists(PeopleFile()));
}

void FrmMainPeopleTest::aDamagedFileIsKeptAsideAndTheUserToldOnce() {
  const std::string file = PeopleFile();
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  // The opening quote of the data row is never closed, so the file cannot be read as rows.
  const std::string damaged = "name,date,time\n\"RAVI,1992-04-12,05:30\n";
  std::ofstream(file, std::ios::binary) << damaged;

  // Typing in the Name box is what first reads the people file: the damage is reported once, the
  // file copied aside under the clock's date, and no completer is made.
  QTest::keyClicks(Box("txtName"), QStringLiteral("ra"));
  QCOMPARE(messages_->shown.size(), std::size_t{1});
  const std::string kept = std::filesystem::path(file).parent_path() / "people-damaged-2026-12-13.csv";
  QVERIFY2(messages_->shown[0].text.find(kept) != std::string::npos, messages_->shown[0].text.c_str());
  QCOMPARE(ReadAll(kept), damaged);
  QVERIFY(window_->findChild<QCompleter*>(QStringLiteral("nameCompleter")) == nullptr);

  // A further letter brings no second message; the box now holds the three letters that become
  // RAV.
  QTest::keyClicks(Box("txtName"), QStringLiteral("v"));
  FillDelhiBirth(QString());
  Read();
  // Keeping a birth writes a new people file with RAV in it, while the copy set aside stays
  // exactly as the damaged file was.
  Remember();
  QCOMPARE(messages_->shown.size(), std::size_t{2});
  QVERIFY2(messages_->shown[1].text.starts_with("RAV is remembered"), messages_->shown[1].text.c_str());
  QCOMPARE(ReadAll(kept), damaged);
  QVERIFY(ReadAll(file).find("RAV,1992-04-12") != std::string::npos);
}

void FrmMainPeopleTest::theListOpensRemovesImportsAndExports() {
  FillDelhiBirth(QStringLiteral("Ravi"));
  Read();
  const QString delhiSign = Sign();
  Remember();
  messages_->shown.clear();

  const QString import = dataHome_->filePath(QStringLiteral("import.csv"));
  // Four data rows, numbered from 1 in the summary: Jo Smith and Zoë, with an unknown time, are
  // taken; row 2 has month 13 and row 4 a name with digits.
  std::ofstream(import.toStdString(), std::ios::binary) << "name,date,time,zone,lon,lat\n"
                                                           "\"Jo Smith\",2000-01-01,12:00,GMT,0:00E,0:00N\n"
                                                           "BAD,2000-13-01,12:00,29,0:00E,0:00N\n"
                                                           "Zoë,2000-01-01,unknown,29,0:00E,0:00N\n"
                                                           "R2D2,2000-01-01,12:00,29,0:00E,0:00N\n";
  files_.importFile = import;
  Find<QAction>("mnuRememberedBirths")->trigger();
  QTRY_VERIFY(List() != nullptr && List()->isVisible());
  auto* rows = FindChild<QTreeWidget>(*List(), "lstPeople");
  QCOMPARE(rows->topLevelItemCount(), 1);
  QCOMPARE(rows->topLevelItem(0)->text(0), QStringLiteral("RAVI"));
  QCOMPARE(rows->topLevelItem(0)->text(1), QStringLiteral("12 April 1992, 05:30"));
  QCOMPARE(rows->topLevelItem(0)->text(2), QStringLiteral("Delhi, India"));
  QCOMPARE(rows->topLevelItem(0)->text(3), QStringLiteral("Tropical"));
  // The list shows the sign in its own case, so it is compared with the form's capitals after
  // toUpper.
  QCOMPARE(rows->topLevelItem(0)->text(4).toUpper(), delhiSign);

  QTest::mouseClick(FindChild<QPushButton>(*List(), "cmdImportPeople"), Qt::LeftButton);
  // Three rows: RAVI, then the two imported births in the order the file gave them.
  QCOMPARE(rows->topLevelItemCount(), 3);
  QCOMPARE(rows->topLevelItem(1)->text(0), QStringLiteral("Jo Smith"));
  QCOMPARE(rows->topLevelItem(1)->text(4), QStringLiteral("Scorpio"));
  QCOMPARE(rows->topLevelItem(2)->text(1), QStringLiteral("1 January 2000, time unknown"));
  QCOMPARE(messages_->shown.size(), std::size_t{1});
  QVERIFY2(messages_->shown[0].text.find(
               "2 births added. 2 rows could not be taken:\nrow 2: date '2000-13-01': expected a date as "
               "YYYY-MM-DD\nrow 4: name 'R2D2': Please Enter only Letters") != std::string::npos,
           messages_->shown[0].text.c_str());

  // Names are completed accents and case aside.
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  Box("txtName")->clear();
  QTest::keyClicks(Box("txtName"), QStringLiteral("zo"));
  QTRY_VERIFY(NameList()->isVisible());
  // Typed 'zo' finds Zoë regardless of case or the diaeresis, and the row keeps the name as
  // imported.
  QCOMPARE(NameList()->model()->index(0, 0).data().toString(), QStringLiteral("Zoë"));
  QTest::keyClick(NameList(), Qt::Key_Escape);  // closes the list, without the box's message
  QVERIFY(!NameList()->isVisible());
  // Still one message: Escape only closed the popup and raised nothing from the Name box.
  QCOMPARE(messages_->shown.size(), std::size_t{1});

  // Row 0 is RAVI; after confirming, the list has two rows and the file no longer holds the name.
  rows->setCurrentItem(rows->topLevelItem(0));
  messages_->answers = {true};
  QTest::mouseClick(FindChild<QPushButton>(*List(), "cmdRemovePerson"), Qt::LeftButton);
  QCOMPARE(rows->topLevelItemCount(), 2);
  QCOMPARE(messages_->askedDefaults.back(), DefaultAnswer::No);  // Enter forgets nobody
  QVERIFY(ReadAll(PeopleFile()).find("RAVI") == std::string::npos);

  files_.exportFile = dataHome_->filePath(QStringLiteral("export.csv"));
  QTest::mouseClick(FindChild<QPushButton>(*List(), "cmdExportPeople"), Qt::LeftButton);
  QCOMPARE(ReadAll(files_.exportFile->toStdString()), ReadAll(PeopleFile()));

  // Open reads the birth at once.
  rows->setCurrentItem(rows->topLevelItem(0));
  QTest::mouseClick(FindChild<QPushButton>(*List(), "cmdOpenPerson"), Qt::LeftButton);
  QVERIFY(Find<QFrame>("fraResult")->isVisible());
  QCOMPARE(Sign(), QStringLiteral("SCORPIO"));
  QCOMPARE(Box("txtName")->text(), QStringLiteral("JO SMITH"));  // in capitals, as the box holds it

  // Each control of the list window must carry an accessible name; a failure names the control.
  for (const char* name :
       {"lstPeople", "cmdOpenPerson", "cmdRemovePerson", "cmdImportPeople", "cmdExportPeople"}) {
    QVERIFY2(!FindChild<QWidget>(*List(), name)->accessibleName().isEmpty(), name);
  }
  List()->close();
}

void FrmMainPeopleTest::aRowWithAnUnknownZoneOpensWithTheFormsMessage() {
  std::filesystem::create_directories(std::filesystem::path(PeopleFile()).parent_path());
  // The header spells the zone column tz and the zone name is unknown; the row must still open,
  // with the zone on the birthplace clock and one message.
  std::ofstream(PeopleFile(), std::ios::binary)
      << "name,date,time,tz,lon,lat\nMARS,2000-01-01,12:00,Mars/Olympus_Mons,0:00E,0:00N\n";
  QTest::keyClicks(Box("txtName"), QStringLiteral("ma"));
  ChooseFirstName();
  QCOMPARE(Box("txtName")->text(), QStringLiteral("MARS"));
  QCOMPARE(Find<QComboBox>("cmbTimeZone")->currentIndex(), kBirthplaceClockPosition);
  QCOMPARE(messages_->shown.size(), std::size_t{1});
  // The message is exactly kMsgBirthplaceClock, the one the form itself gives.
  QCOMPARE(messages_->shown[0].text, std::string(kMsgBirthplaceClock));
}

// Another writer keeps a birth between two of the window's: all three stay,
// and the list shows them.
void FrmMainPeopleTest::aWriterBesideTheWindowLosesNothing() {
  FillDelhiBirth(QStringLiteral("Anna"));
  Read();
  Remember();
  // A birth made without the form, from a name and coordinates only, turned into a remembered
  // birth and kept by a second store on the same file.
  BirthForm bert;
  bert.name = "BERT";
  bert.lonDeg = bert.latDeg = "1";
  bert.lonMin = bert.latMin = "0";
  PeopleStore other(PeopleFile(), clock_);
  QVERIFY(!other.Keep(RememberBirth(bert, {})));

  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  Box("txtName")->clear();
  // Only the name changes; the Delhi details stay in the form for Carl.
  QTest::keyClicks(Box("txtName"), QStringLiteral("Carl"));
  Read();
  Remember();
  const std::string file = ReadAll(PeopleFile());
  // Each name is sought after a newline and before a comma, so it matches a row's whole first
  // field.
  for (const char* name : {"\nANNA,", "\nBERT,", "\nCARL,"}) {
    QVERIFY2(file.find(name) != std::string::npos, file.c_str());
  }
  Find<QAction>("mnuRememberedBirths")->trigger();
  QTRY_VERIFY(List() != nullptr && List()->isVisible());
  QCOMPARE(FindChild<QTreeWidget>(*List(), "lstPeople")->topLevelItemCount(), 3);
  List()->close();
}

// The person's zodiac is for their reading; the user's own choice stays kept.
void FrmMainPeopleTest::openingAPersonLeavesTheZodiacSettingAlone() {
  settings_.Write(kZodiacSetting.section, kZodiacSetting.key, "sidereal");
  window_ = NewWindow();
  QCOMPARE(Find<QComboBox>("cboZodiac")->currentIndex(), 1);
  std::filesystem::create_directories(std::filesystem::path(PeopleFile()).parent_path());
  std::ofstream(PeopleFile(), std::ios::binary)
      << "name,date,time,zone,lon,lat,zodiac\nTROPICAL TOM,2000-01-04,12:00,29,0:00E,0:00N,tropical\n";
  QTest::keyClicks(Box("txtName"), QStringLiteral("tr"));
  ChooseFirstName();
  QCOMPARE(Find<QComboBox>("cboZodiac")->currentIndex(), 0);  // this reading is tropical
  Read();
  QCOMPARE(Sign(), QStringLiteral("SAGITTARIUS"));
  // Opening the person changed the zodiac list but not the saved setting.
  QCOMPARE(settings_.Read(kZodiacSetting.section, kZodiacSetting.key), std::string("sidereal"));

  window_ = NewWindow();
  QCOMPARE(Find<QComboBox>("cboZodiac")->currentIndex(), 1);
  // A choice the user makes in the list is kept.
  Pick("cboZodiac", QStringLiteral("Tropical (Western)"));
  QCOMPARE(settings_.Read(kZodiacSetting.section, kZodiacSetting.key), std::string("tropical"));
}

// Import brings in only what Find could read, and names each refused row.
void FrmMainPeopleTest::importRefusesWhatFindWouldRefuse() {
  const QString import = dataHome_->filePath(QStringLiteral("import.csv"));
  // Rows 1 and 4 are taken, Pune's coordinates coming from the atlas; row 2 is 30 February, row 3
  // has neither coordinates nor place, row 5 a place the atlas lacks.
  std::ofstream(import.toStdString(), std::ios::binary) << "name,date,time,zone,lon,lat,place\n"
                                                           "GOOD,1988-02-28,10:00,29,0:10W,51:30N,\n"
                                                           "LEAP,1988-02-30,10:00,29,0:10W,51:30N,\n"
                                                           "NOWHERE,1988-02-28,10:00,29,,,\n"
                                                           "PUNE,1988-02-28,10:00,29,,,Pune\n"
                                                           "ATLANTIS,1988-02-28,10:00,29,,,Atlantis Xq\n";
  files_.importFile = import;
  Find<QAction>("mnuRememberedBirths")->trigger();
  QTRY_VERIFY(List() != nullptr && List()->isVisible());
  QTest::mouseClick(FindChild<QPushButton>(*List(), "cmdImportPeople"), Qt::LeftButton);
  QCOMPARE(messages_->shown.size(), std::size_t{1});
  QCOMPARE(messages_->shown[0].text,
           std::string("2 births added. 3 rows could not be taken:\n"
                       "row 2: date '1988-02-30': Please Enter Correct Date Or Month!\n"
                       "row 3: lon, lat: no coordinates and no place to find them by\n"
                       "row 5: place 'Atlantis Xq': no coordinates, and the atlas does not find the place"));
  auto* rows = FindChild<QTreeWidget>(*List(), "lstPeople");
  QCOMPARE(rows->topLevelItemCount(), 2);
  QCOMPARE(rows->topLevelItem(0)->text(0), QStringLiteral("GOOD"));
  QVERIFY(!rows->topLevelItem(0)->text(4).isEmpty());
  QCOMPARE(rows->topLevelItem(1)->text(0), QStringLiteral("PUNE"));  // opened through the atlas
  List()->close();
}

// Ctrl+D after Back and an edit keeps nothing and says why; without an edit
// it keeps the birth read, and says so again when nothing changed.
void FrmMainPeopleTest::ctrlDAfterAnEditSaysWhy() {
  FillDelhiBirth(QStringLiteral("Ravi"));
  Read();
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  // An edit after Back: Ctrl+D must keep nothing, explain with kMsgRememberAfterEdit, and leave no
  // people file.
  Pick("cboDate", QStringLiteral("13"));
  Remember();
  QCOMPARE(messages_->shown.size(), std::size_t{1});
  QCOMPARE(messages_->shown[0].text, std::string(kMsgRememberAfterEdit));
  QVERIFY(!std::filesystem::exists(PeopleFile()));

  // Restoring 12 makes the form match the birth read, so the first Ctrl+D keeps it and the second
  // says it is remembered already.
  Pick("cboDate", QStringLiteral("12"));  // as read again
  Remember();
  Remember();
  QCOMPARE(messages_->shown.size(), std::size_t{3});
  QVERIFY2(messages_->shown[1].text.starts_with("RAVI is remembered: 12 April 1992"),
           messages_->shown[1].text.c_str());
  QVERIFY2(messages_->shown[2].text.starts_with("RAVI is remembered already"),
           messages_->shown[2].text.c_str());
}

// A long list: the Name box's drop-down and the list window list a part and
// say how many more there are; the file keeps every one.
void FrmMainPeopleTest::aLongListIsCutShortAndSaysSo() {
  std::vector<RememberedBirth> people;
  // Names PERSON 10000 to PERSON 11499 all have five digits, so 'person 11499' matches only the
  // last one.
  for (int i = 0; i < 1500; ++i) {
    BirthForm form;
    form.name = "PERSON " + std::to_string(10000 + i);
    form.lonDeg = form.latDeg = "1";
    form.lonMin = form.latMin = "0";
    people.push_back(RememberBirth(form, {}));
  }
  std::filesystem::create_directories(std::filesystem::path(PeopleFile()).parent_path());
  // Written straight to the file with PeopleCsv, with no window involved.
  std::ofstream(PeopleFile(), std::ios::binary) << PeopleCsv(people);

  QTest::keyClicks(Box("txtName"), QStringLiteral("pe"));
  QTRY_VERIFY(NameList()->isVisible());
  const QAbstractItemModel* offered = NameList()->model();
  // 101 rows: the first 100 names and a disabled closing row counting the rest, 1,500 - 100 =
  // 1,400.
  QCOMPARE(offered->rowCount(), 101);
  QCOMPARE(offered->index(100, 0).data().toString(), QStringLiteral("and 1,400 more: type more of the name"));
  QVERIFY(!(offered->flags(offered->index(100, 0)) & Qt::ItemIsEnabled));
  QTest::keyClick(NameList(), Qt::Key_Escape);

  Find<QAction>("mnuRememberedBirths")->trigger();
  QTRY_VERIFY(List() != nullptr && List()->isVisible());
  auto* rows = FindChild<QTreeWidget>(*List(), "lstPeople");
  auto* listed = FindChild<QLabel>(*List(), "lblPeopleListed");
  // The list window stops at 1,000 rows and its label tells how many there are in all.
  QCOMPARE(rows->topLevelItemCount(), 1000);
  QVERIFY(listed->isVisible());
  QCOMPARE(listed->text(),
           QStringLiteral("The first 1,000 of 1,500 births are listed. Type the first letters of "
                          "a name in Find to narrow the list."));
  // Typed in lower case, the find narrows the list to one row and the label hides.
  QTest::keyClicks(FindChild<QLineEdit>(*List(), "txtFindPerson"), QStringLiteral("person 11499"));
  QCOMPARE(rows->topLevelItemCount(), 1);
  QVERIFY(!listed->isVisible());
  rows->setCurrentItem(rows->topLevelItem(0));
  messages_->answers = {true};
  QTest::mouseClick(FindChild<QPushButton>(*List(), "cmdRemovePerson"), Qt::LeftButton);
  QCOMPARE(rows->topLevelItemCount(), 0);
  // A fresh store reads the file back: 1,499 births remain and PERSON 11499 is gone, so removing
  // from a narrowed list reaches the file.
  PeopleStore reread(PeopleFile(), clock_);
  QVERIFY(!reread.Load());
  QCOMPARE(reread.People().size(), std::size_t{1499});
  QVERIFY(!reread.IndexOf("PERSON 11499"));
  List()->close();
}

// "José Ñúñez" and "Zoë Brontë" typed, "李小龍" committed by an input
// method: each is read, remembered in UTF-8 as the box shows it, and offered
// again by its first letters in any case after a new start.
void FrmMainPeopleTest::namesInAnyScriptAreKeptAndFoundAgain() {
  // The names as the box shows them, capitals included; the Chinese name has no case.
  const QString kept[] = {QStringLiteral("JOSÉ ÑÚÑEZ"), QStringLiteral("ZOË BRONTË"),
                          QStringLiteral("李小龍")};
  FillDelhiBirth({});
  testing::TypeText(Box("txtName"), QStringLiteral("José Ñúñez"));
  QCOMPARE(Box("txtName")->text(), kept[0]);
  Read();
  Remember();
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  Box("txtName")->clear();
  testing::TypeText(Box("txtName"), QStringLiteral("Zoë Brontë"));
  QCOMPARE(Box("txtName")->text(), kept[1]);
  Read();
  Remember();
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  Box("txtName")->clear();
  Box("txtName")->setFocus();
  // A preedit string is sent first, then a commit; the box must hold only the committed
  // characters.
  QInputMethodEvent composing(QStringLiteral("lixiaolong"), {});
  QApplication::sendEvent(Box("txtName"), &composing);
  QInputMethodEvent committed;
  committed.setCommitString(QStringLiteral("李小龍"));
  QApplication::sendEvent(Box("txtName"), &committed);
  QCOMPARE(Box("txtName")->text(), kept[2]);
  Read();
  QVERIFY(!Sign().isEmpty());
  Remember();
  // A digit or "@" is still refused.
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  messages_->shown.clear();
  // Each of the two keys is refused with its own message and the box keeps the name.
  QTest::keyClicks(Box("txtName"), QStringLiteral("7@"));
  QCOMPARE(Box("txtName")->text(), kept[2]);
  QCOMPARE(messages_->shown.size(), std::size_t{2});
  QCOMPARE(messages_->shown[0].text, std::string("Please Enter only Letters"));
  QCOMPARE(messages_->shown[1].text, std::string("Please Enter only Letters"));

  const std::string file = ReadAll(PeopleFile());
  for (const QString& name : kept) {
    // Each name is written as its UTF-8 bytes at the start of a row, followed by the Delhi date
    // and time.
    QVERIFY2(file.find('\n' + name.toStdString() + ",1992-04-12,05:30,") != std::string::npos, file.c_str());
  }

  window_.reset();
  window_ = NewWindow();
  // Lower-case starts for each name, the second running into its second word, the third a single
  // character.
  const QString typed[] = {QStringLiteral("josé"), QStringLiteral("zoë b"), QStringLiteral("李")};
  for (std::size_t i = 0; i < std::size(kept); ++i) {
    Box("txtName")->clear();
    testing::TypeText(Box("txtName"), typed[i]);
    QTRY_VERIFY(NameList()->isVisible());
    QCOMPARE(NameList()->model()->index(0, 0).data().toString(), kept[i]);
    ChooseFirstName();
    QCOMPARE(Box("txtName")->text(), kept[i]);
    QCOMPARE(Box("txtLonD")->text(), QStringLiteral("77"));
  }
}

}  // namespace orvane

// QTEST_MAIN supplies main, creating the application object before running the private slots; the
// .moc include that follows is what Q_OBJECT in a .cpp file needs.
QTEST_MAIN(orvane::FrmMainPeopleTest)
#include "frm_main_people_test.moc"
