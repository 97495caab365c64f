#pragma once
// The main window: the input form, the result panel stacked on it, the two
// advertisement strips, the picture column and the menu bar. The window only
// reads and writes its widgets; the checks, the computations and the reading
// are the core's.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/atlas.h"
#include "form/birth_form.h"
#include "form/birthplace_choice.h"
#include "form/birthplace_clock_view.h"
#include "form/coordinate_paste.h"
#include "form/location_lookup.h"
#include "form/remembered_births.h"
#include "form/web_links.h"
#include "reading/reading_export.h"
#include "reading/reading_panel.h"
#include "tz/zone_clock.h"
#include "ui/window_services.h"

class QAction;
class QCheckBox;
class QComboBox;
class QCompleter;
class QDialog;
class QStandardItemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orvane {

struct FindResult;
struct MoonAtBirth;
class MoonDayStrip;
class MoonPicture;
class FocusRing;
class frmCalendar;
class frmPeople;
class PeopleFileDialogs;
class ReadingSharing;
class WindowPictures;

class frmMain : public QMainWindow, private ReadingPanel {
  Q_OBJECT

 public:
  explicit frmMain(WindowServices services, QWidget* parent = nullptr);
  ~frmMain() override;

  // Where coordinates typed by hand find the clock of the nearest atlas
  // place when the birthplace's clock is chosen; empty without an atlas.
  void SetNearestZoneFinder(NearestZoneFinder finder);

 public slots:
  // A birthplace picked for the place the form shows now: its zone id
  // (IANA) and its name. The zone list moves to the birthplace's clock; an
  // edit to the place's boxes ends the choice.
  void SetBirthplaceZone(const QString& zoneId, const QString& placeName);

 signals:
  // Help, "&About Software".
  void aboutRequested();
  // A place from the atlas has filled City, State, Country and the
  // coordinates; its time zone is for the birthplace's own clock.
  void placeChosen(const orvane::AtlasPlace& place);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenus();
  // File's Remember This Birth and Remembered Births..., before `before`;
  // they are defined with their handlers in frm_main_people.cpp.
  void BuildPeopleEntries(QMenu* file, QAction* before);
  void BuildLanguageMenu(QMenu* file, QAction* before);
  // A text of the core, marked under `context`, in the window's language.
  QString CoreText(std::string_view context, std::string_view source) const;
  // Lets Ctrl+D through the form's text boxes and has the Name box offer
  // remembered people; after the input panel is built.
  void PassRememberKeys();
  void BuildInputPanel(QWidget* client);
  void BuildResultPanel(QWidget* client);
  void BuildSideColumn(QWidget* client);
  void BuildAdvertisements(QWidget* client);
  // The zodiac choice beside the name and date, and the result panel's lines
  // about the zodiac.
  void BuildZodiacChoice();
  void BuildZodiacLines();
  void cboZodiac_Changed(int index);
  // Tells the user, the first time it is known in this run, that the
  // settings are not kept (the store's Problem).
  void SaySettingsProblemOnce();
  // The zodiac lines for the sign shown: the day's other sign leaves out
  // what was read for noon's Moon (its mansion, period and the other
  // zodiac's sign).
  void ShowZodiacLines();
  // The reading, its document and the zodiac lines for shownSignCode_.
  void ShowShownSign();
  // The sign's row: the rashi after a sidereal sign and the other zodiac's
  // sign, for the sign the panel shows.
  void ShowSignRow();
  // Accessible names: what a screen reader says for each control.
  void NameControls();
  void Form_Load();

  void cmdRashi_Click();
  void mnuNext_Click();
  void cmdBack_Click();
  void cmdOtherSign_Click();
  void chkTimeUnknown_Toggled(bool checked);
  // How well the birth time is known: the button beside "Birth time
  // unknown" and the small window it opens (built on first use), and what
  // the button shows of the choice.
  void BuildTimeKnown();
  void cmdTimeKnown_Click();
  void frmTimeKnown_Accepted();
  void ShowTimeKnown();
  // The result panel's lines on how sure the sign is: the nearest sign
  // boundary, and with a time range the Moon's signs over it.
  void ShowSignCertainty();
  // The Moon day's line and, with the birth time unknown, the button that
  // offers the day's other sign.
  void ShowMoonDay();
  // What the Moon's pictures show of the session's reading.
  MoonAtBirth MoonOfReading() const;
  void cmdBrowser_Click();
  void mnuRemember_Click();
  void mnuRememberedBirths_Click();

  // The remembered births, read the first time they are needed (the user
  // told once when the file was damaged); null without a people file.
  PeopleStore* People();
  // The birth of a successful reading, for Remember This Birth.
  void NoteReadBirth(const BirthForm& form);
  void txtName_TextEdited(const QString& text);
  QCompleter& NameCompleter();
  // Fills every box of the form as the birth was kept; with `read`, runs
  // Find when the form passes its checks. A form that does not pass gets
  // the check's message.
  void OpenPerson(const RememberedBirth& birth, bool read);

  void txtMCity_TextEdited(const QString& text);

  QCompleter& CityCompleter();
  // The drop-down under the City box with these places; none hides it.
  void ShowCityMatches(std::vector<AtlasPlace> places);
  void ChoosePlace(const AtlasPlace& place);
  // The place boxes as the form shows them.
  PlaceBoxes ReadPlaceBoxes() const;
  // After any change to the place boxes: ends a choice they no longer hold.
  void PlaceBoxesChanged();
  // A renamed place looked up again from the three boxes, as the lookup
  // button does; several matches open the list only when `mayOpenList`.
  void LookUpRenamedPlace(bool mayOpenList);
  // Enter and Escape in the City box's list.
  bool CityListKey(int key);
  // What Find must settle about the place first; false when it stops.
  bool SettlePlaceBeforeFind();
  // Coordinate text pasted or dropped into a coordinate box of `axis`:
  // fills the boxes and options it names; false when it is no coordinate.
  bool PasteCoordinates(const QString& text, CoordinateAxis axis);
  void ShowCoordinate(const DegreesMinutes& value, CoordinateAxis axis);

  BirthForm ReadBirthForm() const;
  // Shows the offset the birthplace's clock will use and what it says
  // about summer time; a list entry gives the daylight-saving box back.
  void UpdateBirthplaceClock();
  // For a skipped or repeated clock time: asks which reading when the two
  // give different signs (and sets the form's fold), or writes the note
  // that both give the same sign. False when the question is cancelled.
  bool SettleClockAmbiguity(BirthData& birth);
  BirthPlace ReadBirthPlace() const;
  // The one place where a check's or filter's message is shown and the
  // focus moved.
  void ShowFormMessage(const FormMessage& message);
  // Puts fraMain or fraResult in front; the other one is hidden, so that
  // neither the keyboard nor a screen reader reaches controls behind it.
  void BringToFront(QFrame* panel);

  // The result panel, written by the reading.
  bool SetResultText(int index, std::string_view text) override;
  bool SetInterpretation(std::string_view text) override;
  // txtInterpretation, built the first time an interpretation is written.
  QPlainTextEdit* InterpretationBox();
  bool SetPicture(int entry) override;

  WindowServices services_;
  ReportingBrowser links_;                    // the browser for links: says when none can start
  std::unique_ptr<const FindResult> result_;  // the last Find's
  // Opened on the first search, so that the window's start does not wait.
  Atlas atlas_;
  bool atlasNoticeShown_ = false;
  QCompleter* cityCompleter_ = nullptr;
  QStandardItemModel* cityMatches_ = nullptr;
  std::vector<AtlasPlace> cityPlaces_;  // the rows of cityMatches_

  // Copy, Save and Print of the reading in the result panel, set by each
  // successful Find, and the help page.
  ReadingSharing* sharing_ = nullptr;
  // The side picture, the sign's and the Moon's.
  WindowPictures* pictures_ = nullptr;

  // The remembered births: the store, the Name box's drop-down, the birth of
  // the last reading and the list window.
  std::unique_ptr<PeopleStore> people_;
  // The people file, read on another thread from the start until the store
  // first needs it.
  std::future<PeopleStore::Snapshot> peopleAhead_;
  std::unique_ptr<PeopleFileDialogs> ownPeopleDialogs_;  // used when the services bring none
  QCompleter* nameCompleter_ = nullptr;
  QStandardItemModel* nameMatches_ = nullptr;
  std::optional<RememberedBirth> lastReadBirth_;
  QAction* mnuRemember = nullptr;
  QAction* mnuRememberedBirths = nullptr;
  QPointer<frmPeople> peopleList_;
  // The Moon Calendar, for the birth of the reading shown (none before one).
  void mnuMoonCalendar_Click();
  std::optional<BirthData> readingBirth_;
  QPointer<frmCalendar> calendar_;
  std::unique_ptr<DocumentDialogs> ownCalendarDialogs_;  // used when the services bring none
  FocusRing* focusRing_ = nullptr;

  QLabel* Picture1 = nullptr;

  QFrame* fraMain = nullptr;
  QFrame* fraResult = nullptr;

  QLineEdit* txtName = nullptr;
  QComboBox* cboMonth = nullptr;
  QComboBox* cboDate = nullptr;
  QComboBox* cboYear = nullptr;
  QComboBox* cboHH = nullptr;
  QComboBox* cboMM = nullptr;
  QComboBox* cboSS = nullptr;
  QComboBox* cmbTimeZone = nullptr;
  QCheckBox* chkDST = nullptr;
  QCheckBox* chkTimeUnknown = nullptr;
  QPushButton* cmdTimeKnown = nullptr;
  QDialog* frmTimeKnown = nullptr;
  QComboBox* cboTimeKnown = nullptr;  // items in the order of kTimeKnownChoices
  QLabel* lblTimeKnownTo = nullptr;
  QComboBox* cboToHH = nullptr;
  QComboBox* cboToMM = nullptr;
  // The choice in force: a position of kTimeKnownChoices, and the range's
  // last clock time for from-to.
  int timeKnownChoice_ = 0;
  int toHour_ = 0;
  int toMinute_ = 0;
  QLineEdit* txtMCity = nullptr;
  QLineEdit* txtMState = nullptr;
  QLineEdit* txtMCountry = nullptr;
  QPushButton* cmdBrowser = nullptr;
  QLineEdit* txtLonD = nullptr;
  QLineEdit* txtLonM = nullptr;
  QLineEdit* txtLatD = nullptr;
  QLineEdit* txtLatM = nullptr;
  std::array<QRadioButton*, 2> optLong{};  // 0 East, 1 West
  std::array<QRadioButton*, 2> optLat{};   // 0 North, 1 South
  QPushButton* cmdRashi = nullptr;
  QLabel* lblZoneOffset = nullptr;
  QComboBox* cboZodiac = nullptr;  // items in the order of Zodiac
  bool settingsProblemSaid_ = false;

  // The place in use, the clock it gives and the daylight-saving box's
  // state while that clock decides it.
  BirthplaceClockView birthplaceClock_;
  bool followingPlace_ = false;  // the boxes are being written by the window itself

  std::array<QLabel*, kResultLabels> lblResult{};
  QPlainTextEdit* txtInterpretation = nullptr;  // built with the first reading: InterpretationBox()
  QLabel* imgSign = nullptr;
  QPushButton* cmdBack = nullptr;
  QLabel* lblMoonDay = nullptr;
  // The Moon's signs over a time range, in the Moon day's strip, and how
  // near the Moon stood to the edge of its sign, beside "Moon In This Sign".
  QLabel* lblTimeRange = nullptr;
  QLabel* lblSignBoundary = nullptr;
  QPushButton* cmdOtherSign = nullptr;
  std::string shownSignCode_;  // the sign whose reading the panel holds
  // What the reading's document takes from the form at the last Find: the
  // zone list's position, the place it names and the clock's note.
  std::string readingClockNote_;
  QLabel* lblClockNote = nullptr;
  // The reading's first line (the zodiac, and the sidereal Moon's mansion),
  // the sidereal sign's rashi, the sidereal period at birth, and the other
  // zodiac's sign when it differs.
  QLabel* lblZodiac = nullptr;
  QLabel* lblRashi = nullptr;
  QLabel* lblPeriodAtBirth = nullptr;
  QLabel* lblOtherZodiac = nullptr;
  // The Moon's day as a strip, beside the interpretation's heading.
  MoonDayStrip* imgMoonDay = nullptr;
  // The Moon at birth and its line, under the column's introduction while
  // the reading is in front.
  MoonPicture* imgMoon = nullptr;
  QLabel* lblMoonPhase = nullptr;
};

}  // namespace orvane
