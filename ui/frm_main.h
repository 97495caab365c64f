#pragma once
// The main window: the input form, the result panel stacked on it, the two
// advertisement strips, the picture column and the menu bar. The window only
// reads and writes its widgets; the checks, the computations and the reading
// are the core's.

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "atlas/atlas.h"
#include "form/birth_form.h"
#include "form/coordinate_paste.h"
#include "form/location_lookup.h"
#include "reading/reading_panel.h"
#include "ui/window_services.h"

class QAction;
class QCheckBox;
class QComboBox;
class QCompleter;
class QStandardItemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orvane {

struct FindSession;

class frmMain : public QMainWindow, private ReadingPanel {
  Q_OBJECT

 public:
  explicit frmMain(WindowServices services, QWidget* parent = nullptr);
  ~frmMain() override;

 signals:
  // Help, "&About Software".
  void aboutRequested();
  // A place from the atlas has filled City, State, Country and the
  // coordinates; its time zone is for the birthplace's own clock.
  void placeChosen(const orvane::AtlasPlace& place);

 private:
  void BuildMenus();
  void BuildInputPanel(QWidget* client);
  void BuildResultPanel(QWidget* client);
  void BuildSideColumn(QWidget* client);
  void BuildAdvertisements(QWidget* client);
  void Form_Load();

  void cmdRashi_Click();
  void mnuNext_Click();
  void cmdBack_Click();
  void cmdBrowser_Click();
  void txtMCity_TextEdited(const QString& text);

  QCompleter& CityCompleter();
  // The drop-down under the City box with these places; none hides it.
  void ShowCityMatches(std::vector<AtlasPlace> places);
  void ChoosePlace(const AtlasPlace& place);
  // Coordinate text pasted or dropped into a coordinate box of `axis`:
  // fills the boxes and options it names; false when it is no coordinate.
  bool PasteCoordinates(const QString& text, CoordinateAxis axis);
  void ShowCoordinate(const DegreesMinutes& value, CoordinateAxis axis);

  BirthForm ReadBirthForm() const;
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
  bool SetPicture(int entry) override;

  WindowServices services_;
  std::unique_ptr<FindSession> session_;
  // Opened on the first search, so that the window's start does not wait.
  Atlas atlas_;
  bool atlasNoticeShown_ = false;
  QCompleter* cityCompleter_ = nullptr;
  QStandardItemModel* cityMatches_ = nullptr;
  std::vector<AtlasPlace> cityPlaces_;  // the rows of cityMatches_

  // The image list: the twelve sign pictures, entry i + 1 at position i.
  std::array<QPixmap, 12> IMG;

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

  std::array<QLabel*, kResultLabels> lblResult{};
  QPlainTextEdit* txtInterpretation = nullptr;
  QLabel* imgSign = nullptr;
  QPushButton* cmdBack = nullptr;
};

}  // namespace orvane
