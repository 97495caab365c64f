#include "ui/frm_main.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "form/birthplace_clock_view.h"
#include "form/certainty_lines.h"
#include "form/find_command.h"
#include "form/key_filters.h"
#include "form/moon_day_line.h"
#include "form/moon_month.h"
#include "form/place_lookup.h"
#include "form/time_range_signs.h"
#include "form/time_zones.h"
#include "form/web_links.h"
#include "form/window_colours.h"
#include "form/window_messages.h"
#include "form/zodiac_lines.h"
#include "reading/sign_table.h"
#include "ui/accessible_controls.h"
#include "ui/clickable_label.h"
#include "ui/filtered_line_edit.h"
#include "ui/focus_ring.h"
#include "ui/frm_calendar.h"
#include "ui/frm_people.h"
#include "ui/moon_pictures.h"
#include "ui/people_file_dialogs.h"
#include "ui/qt_colour.h"
#include "ui/qt_document_dialogs.h"
#include "ui/qt_text.h"
#include "ui/reading_printout.h"
#include "ui/reading_sharing.h"
#include "ui/side_picture.h"
#include "ui/vector_picture.h"
#include "ui/window_pictures.h"

namespace orvane {
namespace {

const QColor kLightGrey(192, 192, 192);  // disabled captions
const QColor kValueGrey = ToQColor(colours::kValueGrey);
const QColor kButtonGrey = ToQColor(colours::kButtonGrey);

constexpr int kClientWidth = 752;
constexpr int kClientHeight = 440;
constexpr int kFontPixels = 11;  // Verdana 8 pt at 96 dpi
constexpr int kLineEditHeight = 19;
constexpr int kComboHeight = 21;
constexpr int kLabelHeight = 16;
// The Moon day's line beside "&Back"; narrower while the other-sign button
// stands between them.
constexpr int kMoonDayLeft = 4;
constexpr int kMoonDayTop = 282;
constexpr int kMoonDayHeight = 39;    // three lines
constexpr int kClockNoteHeight = 13;  // one line
// The other zodiac's sign stands in the Moon Sign row, right of the widest
// sign name ("SAGITTARIUS") and left of the sign's picture.
constexpr int kOtherZodiacLeft = 256;
constexpr int kSignRowRight = 406;  // just left of the sign's picture box
constexpr int kSignRowGap = 10;     // between the rashi and the other zodiac's sign
constexpr int kMoonDayWidth = 476;
constexpr int kMoonDayWidthBesideButton = 358;
// The Moon's day strip: beside the interpretation's heading, under the value
// column's left edge, in the gap between the Moon text and the box.
constexpr QRect kMoonDayStrip(160, 213, 394, 19);
constexpr int kMoonDayStripFontPixels = 10;
// The Moon at birth and its line, under the column's introduction.
constexpr QRect kMoonPicture(8, 366, 40, 40);
constexpr QRect kMoonPhaseLine(52, 351, 109, 78);

QFont WindowFont(bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(kFontPixels);
  font.setBold(bold);
  return font;
}

// Shows `text` in the word-wrapped `label` as far as its height holds it:
// where it goes on, the last line shown ends in an ellipsis, and the whole
// text is the tooltip and what a screen reader reads. A script with taller
// lines than the Latin one (Devanagari) fits fewer lines in the same strip.
void ShowWithinLines(QLabel& label, const QString& text) {
  label.setText(text);
  label.setToolTip(QString());
  label.setAccessibleName(QString());
  if (label.heightForWidth(label.width()) <= label.height()) return;
  QString shown = text;
  while (!shown.isEmpty()) {
    const qsizetype cut = shown.lastIndexOf(QLatin1Char(' '));
    shown.truncate(cut < 0 ? shown.size() - 1 : cut);
    label.setText(shown + QChar(0x2026));
    if (label.heightForWidth(label.width()) <= label.height()) break;
  }
  label.setToolTip(text);
  label.setAccessibleName(text);
}

// Brown ground, white writing; the 3-D shades are browns too so that frames
// and list borders do not show grey.
QPalette BrownPalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, kBrown);
  palette.setColor(QPalette::Base, kBrown);
  palette.setColor(QPalette::AlternateBase, kBrown.darker(115));
  palette.setColor(QPalette::Button, kBrown);
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Text, Qt::white);
  palette.setColor(QPalette::ButtonText, Qt::white);
  palette.setColor(QPalette::BrightText, Qt::white);
  palette.setColor(QPalette::Light, kBrown.lighter(170));
  palette.setColor(QPalette::Midlight, kBrown.lighter(135));
  palette.setColor(QPalette::Mid, kBrown.darker(130));
  palette.setColor(QPalette::Dark, kBrown.darker(160));
  palette.setColor(QPalette::Shadow, kBrown.darker(250));
  palette.setColor(QPalette::Highlight, kButtonGrey);
  palette.setColor(QPalette::HighlightedText, kBrown);
  palette.setColor(QPalette::PlaceholderText, kValueGrey);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, kLightGrey);
  }
  return palette;
}

// The result panel's values: grey on the panel's brown.
QPalette ValuePalette(QPalette palette) {
  palette.setColor(QPalette::WindowText, kValueGrey);
  palette.setColor(QPalette::Text, kValueGrey);
  return palette;
}

QPalette ButtonPalette() {
  QPalette palette = BrownPalette();
  palette.setColor(QPalette::Button, kButtonGrey);
  palette.setColor(QPalette::ButtonText, ToQColor(colours::kButtonText));
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Midlight, kButtonGrey.lighter(110));
  palette.setColor(QPalette::Mid, kButtonGrey.darker(130));
  palette.setColor(QPalette::Dark, kButtonGrey.darker(160));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::darkGray);
  return palette;
}

// A push button whose caption wraps over several lines, as the tall
// "Click Here To Find Latitude && Longitude" button needs; text() keeps the
// caption as it is.
class WrappingButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect textArea = rect().adjusted(6, 4, -6, -4);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
  }
};

template <typename Widget, typename... Args>
Widget* Place(QWidget* parent, const char* objectName, QRect geometry, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)..., parent);
  widget->setObjectName(QString::fromLatin1(objectName));
  widget->setGeometry(geometry);
  return widget;
}

QLabel* PlaceLabel(QWidget* parent, const char* objectName, QRect geometry, const QString& caption = {}) {
  return Place<QLabel>(parent, objectName, geometry, caption);
}

QFrame* PlaceFrame(QWidget* parent, const char* objectName, QRect geometry) {
  auto* frame = Place<QFrame>(parent, objectName, geometry);
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setAutoFillBackground(true);
  return frame;
}

QComboBox* PlaceList(QWidget* parent, const char* objectName, QRect geometry) {
  auto* list = Place<QComboBox>(parent, objectName, geometry);
  list->setEditable(false);
  list->setMaxVisibleItems(12);
  return list;
}

QPushButton* PlaceButton(QPushButton* button, const char* objectName, QRect geometry) {
  button->setObjectName(QString::fromLatin1(objectName));
  button->setGeometry(geometry);
  button->setPalette(ButtonPalette());
  button->setAutoDefault(true);  // Enter clicks the focused button
  return button;
}

// Hands the key presses reaching a widget to `hook` first; true from the
// hook keeps the key from the widget.
class KeyHook final : public QObject {
 public:
  KeyHook(QObject* parent, std::function<bool(int key)> hook) : QObject(parent), hook_(std::move(hook)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && hook_(static_cast<QKeyEvent*>(event)->key())) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(int key)> hook_;
};

// Of sibling widgets laid on the same place, only the one in front is shown,
// so that neither the keyboard nor a screen reader reaches one hidden behind
// it; raising one of them shows it and hides the others.
class FrontOnly final : public QObject {
 public:
  FrontOnly(std::vector<QWidget*> stack, QObject* parent) : QObject(parent), stack_(std::move(stack)) {
    for (QWidget* widget : stack_) widget->installEventFilter(this);
    ShowFront();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange) ShowFront();
    return QObject::eventFilter(watched, event);
  }

 private:
  // Later siblings lie in front of earlier ones.
  void ShowFront() {
    const auto place = [](QWidget* widget) { return widget->parentWidget()->children().indexOf(widget); };
    QWidget* front = *std::max_element(stack_.begin(), stack_.end(),
                                       [&](QWidget* a, QWidget* b) { return place(a) < place(b); });
    for (QWidget* widget : stack_) widget->setVisible(widget == front);
  }

  std::vector<QWidget*> stack_;
};

void FillNumbers(QComboBox* list, int first, int last) {
  for (int value = first; value <= last; ++value) list->addItem(QString::number(value));
}

}  // namespace

frmMain::frmMain(WindowServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      links_(services.browser, services.messages),
      result_(std::make_unique<const FindResult>()),
      atlas_(DefaultAtlasPath(), UserAtlasCheckLog()) {
  InstallAccessibleControls();  // before any control exists, so that each is described by it
  sharing_ = new ReadingSharing(*this, services_.messages, services_.documents, services_.printing,
                                [this] { return pictures_->Printed(); });
  // Coordinates typed by hand take the zone of the nearest atlas place; the
  // atlas opens only when that is first asked.
  birthplaceClock_.SetNearestZoneFinder(AtlasNearestZone(atlas_));
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(FromUtf8(kWindowCaption));

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(kClientWidth, kClientHeight);
  client->setPalette(BrownPalette());
  client->setAutoFillBackground(true);
  client->setFont(WindowFont());
  setCentralWidget(client);
  // The layout is fixed: the window neither grows nor shrinks.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  BuildMenus();
  BuildInputPanel(client);
  BuildZodiacChoice();
  BuildTimeKnown();
  BuildResultPanel(client);
  BuildZodiacLines();
  BuildAdvertisements(client);
  BuildSideColumn(client);
  pictures_ = new WindowPictures(*this, {Picture1, imgSign, imgMoon, lblMoonPhase, imgMoonDay});
  NameControls();
  PassRememberKeys();
  focusRing_ = new FocusRing(client);
  Form_Load();
  txtName->setFocus();
  // Once the window is up: what start-up could not read or save.
  QTimer::singleShot(0, this, &frmMain::SaySettingsProblemOnce);
}

// QWidget destroys the children after this class's own part is gone; a
// line edit that loses the focus then (editingFinished) must not call back
// into it.
frmMain::~frmMain() {
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

QString frmMain::CoreText(std::string_view context, std::string_view source) const {
  return FromUtf8(Translate(services_.language, context, source));
}

void frmMain::BuildLanguageMenu(QMenu* mnuFile, QAction* before) {
  // Each language by its own name, so that a reader finds theirs whatever
  // the window speaks now. The choice is kept and applies from the next
  // start, when every window is built in it.
  auto* mnuLanguage = new QMenu(tr("&Language"), mnuFile);
  mnuLanguage->setObjectName(QStringLiteral("mnuLanguage"));
  auto* group = new QActionGroup(mnuLanguage);
  group->setExclusive(true);
  for (const LanguageName& name : kLanguages) {
    QAction* item = mnuLanguage->addAction(FromUtf8(name.native));
    item->setObjectName(QStringLiteral("mnuLanguage_") + FromUtf8(name.code));
    item->setCheckable(true);
    item->setChecked(name.language == services_.language);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, name] {
      if (services_.settings != nullptr)
        services_.settings->Write(kLanguageSetting.section, kLanguageSetting.key, name.code);
      if (name.language == services_.language) return;
      services_.messages.Show(
          tr("Orvane will speak %1 from the next time it starts.").arg(FromUtf8(name.native)).toStdString(),
          MessageIcon::Information);
    });
  }
  mnuFile->insertMenu(before, mnuLanguage);
  mnuFile->insertSeparator(before);
}

void frmMain::BuildMenus() {
  QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  QAction* mnuNext = mnuFile->addAction(tr("&Find My Moon Sign"));
  mnuNext->setObjectName(QStringLiteral("mnuNext"));
  QAction* mnuMoonCalendar = mnuFile->addAction(tr("Moon &Calendar..."));
  mnuMoonCalendar->setObjectName(QStringLiteral("mnuMoonCalendar"));
  mnuMoonCalendar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  QAction* mnuExit = mnuFile->addAction(tr("E&xit"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  // Ctrl+Q everywhere: the platform's own quit keys are empty on some.
  mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  BuildPeopleEntries(mnuFile, mnuExit);

  QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  QAction* mnuOnline = mnuHelp->addAction(tr("&Online Help"));
  mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
  QAction* mnuVisit = mnuHelp->addAction(tr("&Visit Us Online"));
  mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
  mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelp1"));
  QAction* mnuUpdate = mnuHelp->addAction(tr("Check for Software &Update"));
  mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
  mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelp2"));
  QAction* mnuAbout = mnuHelp->addAction(tr("&About Software"));
  mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
  sharing_->AddEntries(mnuFile, mnuExit, mnuHelp, mnuOnline);
  BuildLanguageMenu(mnuFile, mnuExit);

  // Top-level entries without a menu open their page when chosen.
  QAction* mnuDonate = menuBar()->addAction(tr("&Donate"));
  mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
  // Switched off: kept, wired, and hidden.
  QAction* mkmoney = menuBar()->addAction(tr("Make Money &Online"));
  mkmoney->setObjectName(QStringLiteral("mkmoney"));
  mkmoney->setVisible(false);

  Browser& browser = links_;
  connect(mnuNext, &QAction::triggered, this, &frmMain::mnuNext_Click);
  connect(mnuMoonCalendar, &QAction::triggered, this, &frmMain::mnuMoonCalendar_Click);
  connect(mnuExit, &QAction::triggered, this, &QWidget::close);
  connect(mnuOnline, &QAction::triggered, this, [&browser] { OpenOnlineHelp(browser); });
  connect(mnuVisit, &QAction::triggered, this, [&browser] { OpenHomePage(browser); });
  connect(mnuUpdate, &QAction::triggered, this, [&browser] { OpenDownloadPage(browser); });
  connect(mnuAbout, &QAction::triggered, this, &frmMain::aboutRequested);
  connect(mnuDonate, &QAction::triggered, this, [&browser] { OpenDonatePage(browser); });
  connect(mkmoney, &QAction::triggered, this, [&browser] { OpenFullyBrandedPage(browser); });
}

void frmMain::BuildInputPanel(QWidget* client) {
  fraMain = PlaceFrame(client, "fraMain", {8, 48, 560, 323});
  const auto showMessage = [this](const FormMessage& message) { ShowFormMessage(message); };
  const auto filtered = [&](const char* objectName, QRect geometry, KeyFilter filter, QWidget* parent) {
    auto* box = new FilteredLineEdit(filter, showMessage, parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setGeometry(geometry);
    return box;
  };
  const auto placeBox = [](QWidget* parent, const char* objectName, QRect geometry) {
    return Place<QLineEdit>(parent, objectName, geometry);
  };

  QLabel* Label13 = PlaceLabel(fraMain, "Label13", {32, 19, 76, kLabelHeight}, tr("Name"));
  txtName = filtered("txtName", {112, 16, 241, kLineEditHeight}, KeyFilter::Name, fraMain);

  PlaceLabel(fraMain, "Label5", {32, 44, 80, kLabelHeight}, tr("Date of Birth"));
  cboMonth = PlaceList(fraMain, "cboMonth", {112, 40, 113, kComboHeight});
  cboDate = PlaceList(fraMain, "cboDate", {236, 40, 49, kComboHeight});
  cboYear = PlaceList(fraMain, "cboYear", {296, 40, 57, kComboHeight});

  PlaceLabel(fraMain, "Label1", {32, 68, 80, kLabelHeight}, tr("Time of Birth"));
  cboHH = PlaceList(fraMain, "cboHH", {112, 64, 49, kComboHeight});
  cboMM = PlaceList(fraMain, "cboMM", {176, 64, 49, kComboHeight});
  cboSS = PlaceList(fraMain, "cboSS", {236, 64, 49, kComboHeight});
  PlaceLabel(fraMain, "Label12", {296, 72, 80, kLabelHeight}, tr("HH:MM:SS"));
  chkTimeUnknown =
      Place<QCheckBox>(fraMain, "chkTimeUnknown", {384, 66, 145, kLabelHeight + 3}, tr("Birth time unknown"));

  auto* fraZone = Place<QGroupBox>(fraMain, "fraZone", {32, 88, 497, 57}, tr("Zone"));
  cmbTimeZone = PlaceList(fraZone, "cmbTimeZone", {8, 24, 289, kComboHeight});
  chkDST = Place<QCheckBox>(fraZone, "chkDST", {320, 24, 161, 25}, tr("Daylight Saving Time"));
  // The offset that the birthplace's clock will use, in the gap under the
  // zone frame; empty for the list's own entries.
  lblZoneOffset = PlaceLabel(fraMain, "lblZoneOffset", {40, 145, 320, 14});
  lblZoneOffset->setTextFormat(Qt::PlainText);

  QLabel* Label54 = PlaceLabel(fraMain, "Label54", {32, 163, 60, kLabelHeight}, tr("City"));
  txtMCity = placeBox(fraMain, "txtMCity", {96, 160, 153, kLineEditHeight});
  QLabel* Label55 = PlaceLabel(fraMain, "Label55", {32, 205, 60, kLabelHeight}, tr("State"));
  txtMState = placeBox(fraMain, "txtMState", {96, 202, 153, kLineEditHeight});
  QLabel* Label4 = PlaceLabel(fraMain, "Label4", {32, 248, 60, kLabelHeight}, tr("Country"));
  txtMCountry = placeBox(fraMain, "txtMCountry", {96, 245, 153, kLineEditHeight});
  cmdBrowser = PlaceButton(new WrappingButton(tr("Click Here To Find Latitude && Longitude"), fraMain),
                           "cmdBrowser", {264, 160, 97, 104});

  const auto coordinateFrame = [&](const char* frameName, int top, const QString& caption) {
    return Place<QGroupBox>(fraMain, frameName, {368, top, 161, 57}, caption);
  };
  auto* Frame4 = coordinateFrame("Frame4", 152, tr("Longitude"));
  txtLonD = filtered("txtLonD", {8, 16, 33, kLineEditHeight}, KeyFilter::Coordinate, Frame4);
  txtLonM = filtered("txtLonM", {48, 16, 33, kLineEditHeight}, KeyFilter::Coordinate, Frame4);
  PlaceLabel(Frame4, "Label6", {8, 36, 33, 14}, tr("Deg"))->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceLabel(Frame4, "Label8", {48, 36, 33, 14}, tr("Min"))->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  optLong[0] = Place<QRadioButton>(Frame4, "optLong_0", {88, 16, 68, 17}, tr("East"));
  optLong[1] = Place<QRadioButton>(Frame4, "optLong_1", {88, 33, 68, 17}, tr("West"));

  auto* Frame3 = coordinateFrame("Frame3", 208, tr("Latitude"));
  txtLatD = filtered("txtLatD", {8, 16, 33, kLineEditHeight}, KeyFilter::Coordinate, Frame3);
  txtLatM = filtered("txtLatM", {48, 16, 33, kLineEditHeight}, KeyFilter::Coordinate, Frame3);
  PlaceLabel(Frame3, "Label7", {8, 36, 33, 14}, tr("Deg"))->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceLabel(Frame3, "Label9", {48, 36, 33, 14}, tr("Min"))->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  optLat[0] = Place<QRadioButton>(Frame3, "optLat_0", {88, 16, 68, 17}, tr("North"));
  optLat[1] = Place<QRadioButton>(Frame3, "optLat_1", {88, 33, 68, 17}, tr("South"));

  txtLonD->setMaxLength(kLonDegMaxLength);
  txtLonM->setMaxLength(kLonMinMaxLength);
  txtLatD->setMaxLength(kLatDegMaxLength);
  txtLatM->setMaxLength(kLatMinMaxLength);
  optLong[0]->setChecked(true);
  optLat[0]->setChecked(true);

  // Names for screen readers where the caption beside a control does not say
  // enough on its own.
  Label13->setBuddy(txtName);
  Label54->setBuddy(txtMCity);
  Label55->setBuddy(txtMState);
  Label4->setBuddy(txtMCountry);

  cmdRashi = PlaceButton(new QPushButton(tr("&Find My Moon Sign"), fraMain), "cmdRashi", {96, 280, 433, 25});
  cmdRashi->setFont(WindowFont(true));
  // Alt+F is the File menu's, whose first entry is this same command; were the
  // button to claim it too, the key would only cycle the focus and the menu
  // could not be opened from the keyboard.
  cmdRashi->setShortcut(QKeySequence());

  txtMCity->setAccessibleDescription(tr("Type three letters to choose the place from a list"));

  for (auto [box, axis] :
       {std::pair{txtLonD, CoordinateAxis::Longitude}, std::pair{txtLonM, CoordinateAxis::Longitude},
        std::pair{txtLatD, CoordinateAxis::Latitude}, std::pair{txtLatM, CoordinateAxis::Latitude}}) {
    if (auto* filteredBox = qobject_cast<FilteredLineEdit*>(box)) {
      filteredBox->SetPasteHook(
          [this, axis = axis](const QString& text) { return PasteCoordinates(text, axis); });
    }
  }

  connect(cmdRashi, &QPushButton::clicked, this, &frmMain::cmdRashi_Click);
  connect(cmdBrowser, &QPushButton::clicked, this, &frmMain::cmdBrowser_Click);
  connect(chkTimeUnknown, &QCheckBox::toggled, this, &frmMain::chkTimeUnknown_Toggled);

  for (QComboBox* list : {cboMonth, cboDate, cboYear, cboHH, cboMM, cmbTimeZone}) {
    connect(list, &QComboBox::currentIndexChanged, this, &frmMain::UpdateBirthplaceClock);
  }
  // The place's boxes: an edit ends an atlas choice they no longer hold,
  // and the clock follows at once.
  for (QLineEdit* box : {txtLonD, txtLonM, txtLatD, txtLatM, txtMCity, txtMState, txtMCountry}) {
    connect(box, &QLineEdit::textChanged, this, &frmMain::PlaceBoxesChanged);
  }
  for (QRadioButton* option : {optLong[0], optLat[0]}) {
    connect(option, &QRadioButton::toggled, this, &frmMain::PlaceBoxesChanged);
  }
  // A renamed place is looked up again once its box is left or Enter pressed.
  for (QLineEdit* box : {txtMCity, txtMState, txtMCountry}) {
    connect(box, &QLineEdit::editingFinished, this, [this] { LookUpRenamedPlace(true); });
  }
  connect(chkDST, &QCheckBox::toggled, this,
          [this](bool checked) { birthplaceClock_.DaylightSavingToggled(checked); });
  connect(txtMCity, &QLineEdit::textEdited, this, &frmMain::txtMCity_TextEdited);
}

void frmMain::BuildResultPanel(QWidget* client) {
  fraResult = PlaceFrame(client, "fraResult", {8, 48, 560, 323});

  // Headings 0..6 stand beside their results; heading 7 above the moon text.
  constexpr std::array<int, 7> kTops = {15, 32, 48, 64, 80, 96, 112};
  const QPalette valuePalette = ValuePalette(fraResult->palette());

  for (std::size_t i = 0; i < kTops.size(); ++i) {
    const QByteArray heading = "lblLabel_" + QByteArray::number(static_cast<int>(i) + 2);
    const QByteArray value = "lblResult_" + QByteArray::number(static_cast<int>(i));
    Place<QLabel>(fraResult, heading.constData(), {4, kTops[i], 150, kLabelHeight},
                  CoreText("Reading", kResultHeadings[i]));
    lblResult[i] = PlaceLabel(fraResult, value.constData(), {160, kTops[i], 240, kLabelHeight});
  }
  Place<QLabel>(fraResult, "lblLabel_9", {4, 128, 150, kLabelHeight},
                CoreText("Reading", kResultHeadings[7]));
  lblResult[7] = PlaceLabel(fraResult, "lblResult_7", {4, 144, 550, 69});
  lblResult[7]->setWordWrap(true);
  lblResult[7]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (QLabel* label : lblResult) {
    label->setTextFormat(Qt::PlainText);
    label->setPalette(valuePalette);
  }

  Place<QLabel>(fraResult, "lblLabel_10", {4, 216, 150, kLabelHeight},
                CoreText("Reading", kInterpretationHeading));
  // The interpretation box (txtInterpretation) goes under this heading when
  // the first reading is shown: a text box is the costliest control to build,
  // and this panel stays hidden until then.

  // The picture keeps its proportions: drawn as large as fits and centred.
  imgSign = Place<QLabel>(fraResult, "imgSign", {407, 12, 147, 133});
  imgSign->setAlignment(Qt::AlignCenter);

  // What the birthplace's clock did at a skipped or repeated birth time.
  lblClockNote =
      PlaceLabel(fraResult, "lblClockNote", {kMoonDayLeft, kMoonDayTop, kMoonDayWidth, kClockNoteHeight});
  lblClockNote->setTextFormat(Qt::PlainText);
  lblClockNote->setWordWrap(false);
  lblClockNote->hide();
  lblClockNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblClockNote->setPalette(valuePalette);

  cmdBack = PlaceButton(new QPushButton(tr("&Back"), fraResult), "cmdBack", {487, 290, 67, 27});
  connect(cmdBack, &QPushButton::clicked, this, &frmMain::cmdBack_Click);

  // The Moon's day, in the strip beside "&Back" under the interpretation:
  // room for three lines.
  lblMoonDay =
      PlaceLabel(fraResult, "lblMoonDay", {kMoonDayLeft, kMoonDayTop, kMoonDayWidth, kMoonDayHeight});
  lblMoonDay->setWordWrap(true);
  lblMoonDay->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblMoonDay->setTextFormat(Qt::PlainText);
  lblMoonDay->setPalette(valuePalette);
  imgMoonDay = new MoonDayStrip(fraResult);
  imgMoonDay->setObjectName(QStringLiteral("imgMoonDay"));
  imgMoonDay->setGeometry(kMoonDayStrip);
  imgMoonDay->setAccessibleName(tr("The Moon's day"));
  QFont stripFont = WindowFont();
  stripFont.setPixelSize(kMoonDayStripFontPixels);
  imgMoonDay->setFont(stripFont);
  imgMoonDay->setPalette(valuePalette);

  // A time range's signs take the Moon day's place in the strip beside
  // "&Back" (the Moon's day stays in the kept reading); how near the Moon
  // stood to the edge of its sign stands beside "Moon In This Sign", left
  // of the sign's picture, with what other reckonings give in its tooltip.
  lblTimeRange =
      PlaceLabel(fraResult, "lblTimeRange", {kMoonDayLeft, kMoonDayTop, kMoonDayWidth, kMoonDayHeight}, "");
  lblTimeRange->setWordWrap(true);
  lblTimeRange->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblTimeRange->setTextFormat(Qt::PlainText);
  lblTimeRange->setPalette(valuePalette);
  lblTimeRange->hide();
  lblSignBoundary =
      PlaceLabel(fraResult, "lblSignBoundary", {160, 128, kSignRowRight - 160, kLabelHeight}, "");
  lblSignBoundary->setTextFormat(Qt::PlainText);
  lblSignBoundary->setPalette(valuePalette);

  cmdOtherSign = PlaceButton(new QPushButton(fraResult), "cmdOtherSign", {368, 290, 113, 27});
  cmdOtherSign->hide();
  connect(cmdOtherSign, &QPushButton::clicked, this, &frmMain::cmdOtherSign_Click);
}

void frmMain::BuildZodiacChoice() {
  // Beside the name and the date of birth, in the column of the coordinate
  // frames; in the tab order where it stands, after the year.
  QLabel* lblZodiacChoice =
      PlaceLabel(fraMain, "lblZodiacChoice", {368, 19, 161, kLabelHeight}, tr("&Zodiac"));
  cboZodiac = PlaceList(fraMain, "cboZodiac", {368, 40, 161, kComboHeight});
  for (const std::string_view item : kZodiacChoices) cboZodiac->addItem(CoreText("Zodiac", item));
  lblZodiacChoice->setBuddy(cboZodiac);
  cboZodiac->setAccessibleName(tr("Zodiac"));
  QWidget::setTabOrder(cboYear, cboZodiac);
  QWidget::setTabOrder(cboZodiac, cboHH);

  // The zodiac last chosen, or the setting's default.
  Zodiac zodiac = ZodiacFromWord(kZodiacSetting.defaultValue).value_or(Zodiac::kTropical);
  if (services_.settings != nullptr) {
    zodiac =
        ZodiacFromWord(services_.settings->Read(kZodiacSetting.section, kZodiacSetting.key)).value_or(zodiac);
  }
  cboZodiac->setCurrentIndex(zodiac == Zodiac::kSidereal ? 1 : 0);
  connect(cboZodiac, &QComboBox::currentIndexChanged, this, &frmMain::cboZodiac_Changed);
}

void frmMain::cboZodiac_Changed(int index) {
  if (services_.settings == nullptr || index < 0) return;
  services_.settings->Write(kZodiacSetting.section, kZodiacSetting.key, ZodiacWord(ZodiacAt(index)));
  SaySettingsProblemOnce();
}

void frmMain::SaySettingsProblemOnce() {
  if (settingsProblemSaid_ || services_.settings == nullptr) return;
  const std::string problem = services_.settings->Problem();
  if (problem.empty()) return;
  settingsProblemSaid_ = true;
  services_.messages.Show(problem, MessageIcon::Information);
}

void frmMain::BuildZodiacLines() {
  // The reading's first line, above the attribute rows and clear of the
  // picture; a sidereal sign's rashi right after its name and the other
  // zodiac's sign beside them; the sidereal period at birth on a line of
  // its own in the strip beside "&Back" (ShowMoonDay lays that out).
  lblZodiac = PlaceLabel(fraResult, "lblZodiac", {4, 1, 400, 14});
  lblRashi = PlaceLabel(fraResult, "lblRashi", {kOtherZodiacLeft, 15, 0, kLabelHeight});
  lblPeriodAtBirth =
      PlaceLabel(fraResult, "lblPeriodAtBirth", {kMoonDayLeft, kMoonDayTop, kMoonDayWidth, kClockNoteHeight});
  lblOtherZodiac = PlaceLabel(fraResult, "lblOtherZodiac",
                              {kOtherZodiacLeft, 15, kSignRowRight - kOtherZodiacLeft, kLabelHeight});
  const QPalette valuePalette = ValuePalette(fraResult->palette());
  for (QLabel* line : {lblZodiac, lblRashi, lblPeriodAtBirth, lblOtherZodiac}) {
    line->setTextFormat(Qt::PlainText);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  for (QLabel* line : {lblRashi, lblPeriodAtBirth, lblOtherZodiac}) {
    line->setPalette(valuePalette);
    line->hide();
  }
}

void frmMain::ShowZodiacLines() {
  const FindResult& session = *result_;
  const bool noonSign = !ShowsOtherSignOfDay(session, shownSignCode_);
  lblZodiac->setText(FromUtf8(noonSign ? ZodiacHeadline(session) : ZodiacCaption(session)));
  const bool sidereal = session.zodiac == Zodiac::kSidereal;
  // ShowMoonDay lays out only a period it has.
  lblPeriodAtBirth->setText(
      sidereal && noonSign ? FromUtf8(PeriodAtBirthLine(session.sidereal, session.language)) : QString());
  // The whole sentence about the other zodiac is the brief's tooltip and
  // the screen reader's description, and stands in the kept reading.
  const QString sentence = FromUtf8(OtherZodiacLine(session));
  lblOtherZodiac->setToolTip(sentence);
  lblOtherZodiac->setAccessibleDescription(sentence);
  ShowSignRow();
}

void frmMain::ShowSignRow() {
  const FindResult& session = *result_;
  const bool sidereal = session.zodiac == Zodiac::kSidereal;
  // The rashi follows the sign's name as it is drawn.
  const QFontMetrics metrics(lblResult[0]->font());
  // A language that calls the sign by its rashi shows the name once.
  QString rashi = sidereal ? CoreText("Rashi", RashiName(shownSignCode_)) : QString();
  if (rashi == FromUtf8(SignName(shownSignCode_, session.language))) rashi.clear();
  const int signRight = lblResult[0]->x() + metrics.horizontalAdvance(lblResult[0]->text());
  int briefLeft = kOtherZodiacLeft;
  if (rashi.isEmpty()) {
    lblRashi->clear();
  } else {
    const QString text = QStringLiteral("(") + rashi + QLatin1Char(')');
    const int left = signRight + metrics.horizontalAdvance(QLatin1Char(' '));
    lblRashi->setText(text);
    lblRashi->setGeometry(left, lblResult[0]->y(), metrics.horizontalAdvance(text) + 1, kLabelHeight);
    lblRashi->setAccessibleName(CoreText("Reading", kResultHeadings[0]) + tr(" in Sanskrit: ") + rashi);
    briefLeft = std::max(briefLeft, lblRashi->geometry().right() + kSignRowGap);
  }
  lblRashi->setVisible(!rashi.isEmpty());
  // The other zodiac's sign in brief (without its rashi when that does
  // not fit), in what the row leaves.
  lblOtherZodiac->setGeometry(briefLeft, lblResult[0]->y(), std::max(kSignRowRight - briefLeft, 0),
                              kLabelHeight);
  QString other =
      ShowsOtherSignOfDay(session, shownSignCode_) ? QString() : FromUtf8(OtherZodiacBrief(session));
  if (QFontMetrics(lblOtherZodiac->font()).horizontalAdvance(other) > lblOtherZodiac->width()) {
    other = FromUtf8(OtherZodiacBrief(session, false));
  }
  lblOtherZodiac->setText(other);
  lblOtherZodiac->setVisible(!other.isEmpty());
}

void frmMain::BuildAdvertisements(QWidget* client) {
  Browser& browser = links_;

  QFrame* Frame2 = PlaceFrame(client, "Frame2", {8, 0, 560, 41});
  auto* Label61 =
      Place<ClickableLabel>(Frame2, "Label61", {0, 8, 544, 31},
                            tr("Visit our web site for more free astrology programs and readings!"));
  Label61->setAlignment(Qt::AlignCenter);
  Label61->setFont(WindowFont(true));
  connect(Label61, &ClickableLabel::clicked, this, [&browser] { OpenHomePage(browser); });

  // The two offers lie on top of each other; start-up raises one of them.
  // Each paints its own background so that the one behind cannot show through.
  QFrame* Frame5 = PlaceFrame(client, "Frame5", {8, 376, 560, 57});
  const auto offer = [&](const char* objectName, const QString& caption) {
    auto* label = Place<ClickableLabel>(Frame5, objectName, {8, 8, 535, 41}, caption);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    return label;
  };
  auto* lblFullBrand =
      offer("lblFullBrand",
            tr("Home Business Opportunity. Start your own Internet business and make money online. Get "
               "this software fully branded for your website. Click here for more details."));
  auto* lblCobrand =
      offer("lblCobrand",
            tr("Co-brand this software for your site. Your site's name and link go into every copy that "
               "your visitors download. Click here for more details on co-branding."));
  new FrontOnly({lblFullBrand, lblCobrand}, Frame5);
  connect(lblFullBrand, &ClickableLabel::clicked, this, [&browser] { OpenFullyBrandedPage(browser); });
  connect(lblCobrand, &ClickableLabel::clicked, this, [&browser] { OpenCoBrandPage(browser); });
}

void frmMain::BuildSideColumn(QWidget* client) {
  QFrame* Frame1 = PlaceFrame(client, "Frame1", {576, 0, 169, 433});
  Picture1 = Place<QLabel>(Frame1, "Picture1", {QPoint(8, 8), kSidePictureSize});
  Picture1->setAlignment(Qt::AlignCenter);
  // Drawn once the window is on screen (WindowPictures), at its pixel density.
  auto* lblLabel_11 = PlaceLabel(
      Frame1, "lblLabel_11", {16, 272, 135, 77},
      tr("The Moon Sign tells you a lot about your personality. Enter your details to get started!"));
  lblLabel_11->setWordWrap(true);
  lblLabel_11->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  imgMoon = new MoonPicture(Frame1);
  imgMoon->setObjectName(QStringLiteral("imgMoon"));
  imgMoon->setGeometry(kMoonPicture);
  imgMoon->setAccessibleName(tr("The Moon at birth"));
  imgMoon->hide();
  lblMoonPhase = PlaceLabel(Frame1, "lblMoonPhase", kMoonPhaseLine);
  lblMoonPhase->setTextFormat(Qt::PlainText);
  lblMoonPhase->setWordWrap(true);
  lblMoonPhase->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblMoonPhase->setPalette(ValuePalette(Frame1->palette()));
  lblMoonPhase->hide();
}

void frmMain::NameControls() {
  // Where the caption beside a control does not say what it is on its own.
  // The other controls are named by their captions (the Name, City, State
  // and Country boxes by their labels, set as the labels' buddies); the
  // result panel's values are named with their headings as they are written
  // (SetResultText), the sign's picture with its sign (SetPicture).
  const std::array<std::pair<QWidget*, const char*>, 13> names = {{
      {cboMonth, QT_TR_NOOP("Birth month")},
      {cboDate, QT_TR_NOOP("Birth day")},
      {cboYear, QT_TR_NOOP("Birth year")},
      {cboHH, QT_TR_NOOP("Birth hour")},
      {cboMM, QT_TR_NOOP("Birth minute")},
      {cboSS, QT_TR_NOOP("Birth second")},
      {cmbTimeZone, QT_TR_NOOP("Time zone")},
      {txtLonD, QT_TR_NOOP("Longitude degrees")},
      {txtLonM, QT_TR_NOOP("Longitude minutes")},
      {txtLatD, QT_TR_NOOP("Latitude degrees")},
      {txtLatM, QT_TR_NOOP("Latitude minutes")},
      {cmdBrowser, QT_TR_NOOP("Find latitude and longitude")},
      {Picture1, kSidePictureName},
  }};
  for (const auto& [widget, name] : names) widget->setAccessibleName(tr(name));
}

void frmMain::Form_Load() {
  for (const std::string_view month : kMonthNames) cboMonth->addItem(CoreText("Month", month));
  for (const TimeZoneEntry& zone : kTimeZones) cmbTimeZone->addItem(FromUtf8(zone.text));
  cmbTimeZone->addItem(FromUtf8(kBirthplaceClockText));
  FillNumbers(cboDate, 1, 31);
  FillNumbers(cboYear, kFirstBirthYear, kLastBirthYear);
  FillNumbers(cboHH, 0, 23);
  FillNumbers(cboMM, 0, 59);
  FillNumbers(cboSS, 0, 59);
  for (QComboBox* list : {cboMonth, cboDate, cboYear, cboHH, cboMM, cboSS}) list->setCurrentIndex(0);
  cmbTimeZone->setCurrentIndex(kDefaultTimeZone);
  BringToFront(fraMain);
}

void frmMain::cmdRashi_Click() {
  if (!SettlePlaceBeforeFind()) return;
  BirthForm form = ReadBirthForm();
  auto parsed = ParseBirth(form);
  if (const auto* refusal = std::get_if<FormMessage>(&parsed)) {
    const std::string text = BirthplaceClockView::ExplainRefusal(*refusal, form);
    ShowFormMessage({text, refusal->icon, refusal->focus});
    return;
  }
  BirthData& birth = std::get<BirthData>(parsed);
  if (birth.timeRange) {
    // The clock's question is asked of the minute the chart is for, and its
    // answer read for the whole range.
    BirthData middle = ComputedBirth(birth);
    if (!SettleClockAmbiguity(middle)) return;
    birth.fold = middle.fold;
  } else if (!SettleClockAmbiguity(birth)) {
    return;
  }
  form.fold = birth.fold;  // the answer to the clock's question is remembered with the birth
  readingBirth_ = birth;
  // Names a choice left behind when its coordinates were edited give way to
  // the place whose clock the birth follows.
  const BirthPlace readingPlace =
      PlaceForReading(birthplaceClock_.Place(), ReadBirthPlace(),
                      UsesBirthplaceClock(birth) ? birthplaceClock_.PlaceName() : std::string());
  result_ = std::make_unique<const FindResult>(Find(
      birth, services_.clock.Today(), ReadingContext{readingPlace, readingClockNote_, services_.language}));
  shownSignCode_ = result_->strSignCode;
  ShowShownSign();
  ShowSignCertainty();
  NoteReadBirth(form);
  ShowMoonDay();
  pictures_->ShowMoon(MoonOfReading(), FromUtf8(result_->strMoonPhaseLine));
  const bool wasInFront = fraResult->isVisible();
  BringToFront(fraResult);
  if (!wasInFront) cmdBack->setFocus();
}

void frmMain::mnuNext_Click() { cmdRashi_Click(); }

void frmMain::mnuMoonCalendar_Click() {
  // A calendar open for another person or zodiac gives way to the reading's.
  if (calendar_ != nullptr) calendar_->close();
  std::optional<CalendarPerson> person;
  Zodiac zodiac = ZodiacAt(cboZodiac->currentIndex());
  if (readingBirth_ && fraResult->isVisible()) {
    zodiac = readingBirth_->zodiac;
    person = CalendarPerson{readingBirth_->name, NatalMoonOf(*readingBirth_, zodiac)};
  }
  if (services_.documents == nullptr && ownCalendarDialogs_ == nullptr) {
    ownCalendarDialogs_ = std::make_unique<QtDocumentDialogs>();
  }
  DocumentDialogs& dialogs = services_.documents != nullptr ? *services_.documents : *ownCalendarDialogs_;
  calendar_ = new frmCalendar(std::move(person), zodiac, ComputerZoneId(), services_.clock,
                              services_.messages, dialogs, services_.printing, this);
  calendar_->setAttribute(Qt::WA_DeleteOnClose);
  calendar_->show();
  calendar_->raise();
  calendar_->activateWindow();
}

void frmMain::cmdBack_Click() {
  BringToFront(fraMain);
  cmdRashi->setFocus();
}

void frmMain::ShowMoonDay() {
  const QString moonDay = FromUtf8(MoonDayLineOfSign(*result_, shownSignCode_));
  lblMoonDay->setText(moonDay);
  pictures_->ShowMoonDay(MoonOfReading(), moonDay);
  const std::string& other = result_->strOtherSignCode;
  const bool offered = !other.empty();
  const int width = offered ? kMoonDayWidthBesideButton : kMoonDayWidth;
  // The strip beside "&Back": the clock's note and the sidereal period at
  // birth, when there are, take a line each from the top, and the Moon
  // day's line the rest. With both, they share the first line, the note
  // shortened (whole in its tooltip), so that the Moon day keeps two.
  const QString note = lblClockNote->toolTip();
  const bool period = !lblPeriodAtBirth->text().isEmpty();
  lblClockNote->setVisible(!note.isEmpty());
  lblClockNote->setAccessibleName(note);
  lblPeriodAtBirth->setVisible(period);
  int top = kMoonDayTop;
  if (!note.isEmpty() && period) {
    const QFontMetrics metrics(lblPeriodAtBirth->font());
    const int periodWidth = metrics.horizontalAdvance(lblPeriodAtBirth->text()) + 1;
    const int noteWidth = kMoonDayWidth - periodWidth - kSignRowGap;
    lblClockNote->setGeometry(kMoonDayLeft, top, noteWidth, kClockNoteHeight);
    lblClockNote->setText(metrics.elidedText(note, Qt::ElideRight, noteWidth));
    lblPeriodAtBirth->setGeometry(kMoonDayLeft + kMoonDayWidth - periodWidth, top, periodWidth,
                                  kClockNoteHeight);
    top += kClockNoteHeight;
  } else {
    for (QLabel* line : {lblClockNote, lblPeriodAtBirth}) {
      if (!line->isVisibleTo(fraResult)) continue;
      line->setGeometry(kMoonDayLeft, top, line == lblClockNote ? kMoonDayWidth : width, kClockNoteHeight);
      top += kClockNoteHeight;
    }
  }
  lblMoonDay->setGeometry(kMoonDayLeft, top, width, kMoonDayTop + kMoonDayHeight - top);
  ShowWithinLines(*lblMoonDay, moonDay);
  lblTimeRange->setGeometry(lblMoonDay->geometry());
  const bool range = result_->timeRange.has_value();
  lblTimeRange->setVisible(range);
  lblMoonDay->setVisible(!range);
  if (range) {
    // The longest telling that fits the lines left: the signs, the
    // mansions and the minute read for; then without the mansions (in the
    // tooltip still); then the signs alone.
    const TimeRangeSigns& signs = *result_->timeRange;
    const QString signsLine = FromUtf8(RangeSignsLine(signs));
    const QString mansions = FromUtf8(RangeMansionsLine(signs));
    const QString middle = FromUtf8(RangeMiddleLine(signs));
    const QFontMetrics metrics(lblTimeRange->font());
    const QRect room(0, 0, lblTimeRange->width(), lblTimeRange->height());
    QString shown = signsLine;
    for (const QString& text : {mansions.isEmpty() ? QString()
                                                   : signsLine + QStringLiteral("; ") + mansions +
                                                         QStringLiteral("; ") + middle + QStringLiteral("."),
                                signsLine + QStringLiteral("; ") + middle + QStringLiteral(".")}) {
      if (!text.isEmpty() && metrics.boundingRect(room, Qt::TextWordWrap, text).height() <= room.height()) {
        shown = text;
        break;
      }
    }
    lblTimeRange->setText(shown);
  }
  cmdOtherSign->setVisible(offered);
  if (!offered) return;
  const std::string_view next = shownSignCode_ == other ? std::string_view(result_->strSignCode) : other;
  const Language language = services_.language;
  cmdOtherSign->setText(FromUtf8(OtherSignCaption(SignName(next, language), language)));
  cmdOtherSign->setAccessibleName(FromUtf8(OtherSignSpokenName(SignName(next, language), language)));
}

MoonAtBirth frmMain::MoonOfReading() const {
  MoonAtBirth moon;
  moon.illuminatedFraction = result_->moonPhase.illuminatedFraction;
  moon.litOnTheRight = LitOnTheRight(result_->moonPhase.waxing, result_->moon.dblLatitude < 0);
  moon.day = result_->moonDay;
  if (!result_->timeUnknown)
    moon.birthMinute = result_->chart.intBirthHour * 60 + result_->chart.intBirthMinute;
  if (result_->timeRange) {
    // The range's minutes counted on the Moon's day, cut to the day.
    const TimeRangeSigns& signs = *result_->timeRange;
    const MoonDay& day = result_->moonDay;
    const long long shift = (DaysFromCivil(day.year, day.month, day.day) -
                             DaysFromCivil(signs.date.year, signs.date.month, signs.date.day)) *
                            kMinutesPerDay;
    const long long first = signs.range.firstMinute - shift;
    const long long last = first + signs.range.minutes - 1;
    moon.range = {static_cast<int>(std::clamp<long long>(first, 0, kMinutesPerDay - 1)),
                  static_cast<int>(std::clamp<long long>(last, 0, kMinutesPerDay - 1))};
  }
  return moon;
}

void frmMain::cmdOtherSign_Click() {
  const std::string& other = result_->strOtherSignCode;
  if (other.empty()) return;
  shownSignCode_ = shownSignCode_ == other ? result_->strSignCode : other;
  ShowShownSign();
  ShowMoonDay();
}

void frmMain::ShowShownSign() {
  ShowMoonSignReading(shownSignCode_, *this, services_.language);
  sharing_->SetReading(ReadingOfSign(*result_, shownSignCode_));
  ShowZodiacLines();
}

void frmMain::chkTimeUnknown_Toggled(bool checked) {
  for (QComboBox* list : {cboHH, cboMM, cboSS}) list->setEnabled(!checked);
  cmdTimeKnown->setEnabled(!checked);
}

void frmMain::BuildTimeKnown() {
  // In the room left of the frame's edge beside "Birth time unknown".
  cmdTimeKnown = PlaceButton(new QPushButton(QStringLiteral("\u00B1"), fraMain), "cmdTimeKnown",
                             {533, 64, 22, kComboHeight});
  cmdTimeKnown->setAutoDefault(false);
  cmdTimeKnown->setCheckable(true);
  QWidget::setTabOrder(chkTimeUnknown, cmdTimeKnown);
  connect(cmdTimeKnown, &QPushButton::clicked, this, &frmMain::cmdTimeKnown_Click);
  ShowTimeKnown();
}

void frmMain::ShowTimeKnown() {
  const auto choice = static_cast<std::size_t>(timeKnownChoice_);
  QString said = QStringLiteral("Time known to: ") + FromUtf8(kTimeKnownChoices[choice].caption);
  if (kTimeKnownChoices[choice].marginMinutes == kFromToChoice) {
    said = QStringLiteral("Time known from the time of birth to %1:%2")
               .arg(toHour_, 2, 10, QLatin1Char('0'))
               .arg(toMinute_, 2, 10, QLatin1Char('0'));
  }
  cmdTimeKnown->setChecked(timeKnownChoice_ != 0);
  cmdTimeKnown->setToolTip(said);
  cmdTimeKnown->setAccessibleName(said);
}

void frmMain::cmdTimeKnown_Click() {
  if (frmTimeKnown == nullptr) {
    frmTimeKnown = new QDialog(this);
    frmTimeKnown->setObjectName(QStringLiteral("frmTimeKnown"));
    frmTimeKnown->setWindowTitle(QStringLiteral("Birth time"));
    frmTimeKnown->setFixedSize(260, 118);
    QLabel* caption = PlaceLabel(frmTimeKnown, "lblTimeKnown", {12, 14, 100, kLabelHeight}, "Time &known to");
    cboTimeKnown = PlaceList(frmTimeKnown, "cboTimeKnown", {116, 11, 132, kComboHeight});
    for (const TimeKnownChoice& choice : kTimeKnownChoices) cboTimeKnown->addItem(FromUtf8(choice.caption));
    caption->setBuddy(cboTimeKnown);
    lblTimeKnownTo = PlaceLabel(frmTimeKnown, "lblTimeKnownTo", {12, 46, 100, kLabelHeight}, "&to (HH:MM)");
    cboToHH = PlaceList(frmTimeKnown, "cboToHH", {116, 43, 60, kComboHeight});
    cboToMM = PlaceList(frmTimeKnown, "cboToMM", {188, 43, 60, kComboHeight});
    for (int i = 0; i < 60; ++i) {
      if (i < 24) cboToHH->addItem(QString::number(i));
      cboToMM->addItem(QString::number(i));
    }
    lblTimeKnownTo->setBuddy(cboToHH);
    cboToHH->setAccessibleName(QStringLiteral("To hour"));
    cboToMM->setAccessibleName(QStringLiteral("To minute"));
    auto* ok =
        PlaceButton(new QPushButton(QStringLiteral("OK"), frmTimeKnown), "cmdTimeKnownOK", {96, 82, 72, 25});
    auto* cancel = PlaceButton(new QPushButton(QStringLiteral("Cancel"), frmTimeKnown), "cmdTimeKnownCancel",
                               {176, 82, 72, 25});
    ok->setDefault(true);
    const auto showTo = [this](int index) {
      const bool fromTo =
          index >= 0 && kTimeKnownChoices[static_cast<std::size_t>(index)].marginMinutes == kFromToChoice;
      for (QWidget* widget : std::initializer_list<QWidget*>{lblTimeKnownTo, cboToHH, cboToMM}) {
        widget->setVisible(fromTo);
      }
    };
    connect(cboTimeKnown, &QComboBox::currentIndexChanged, frmTimeKnown, showTo);
    connect(ok, &QPushButton::clicked, frmTimeKnown, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, frmTimeKnown, &QDialog::reject);
    connect(frmTimeKnown, &QDialog::accepted, this, &frmMain::frmTimeKnown_Accepted);
    showTo(0);
  }
  // Opened on the choice in force; from-to starts from the time of birth.
  cboTimeKnown->setCurrentIndex(timeKnownChoice_);
  const bool fromTo =
      kTimeKnownChoices[static_cast<std::size_t>(timeKnownChoice_)].marginMinutes == kFromToChoice;
  cboToHH->setCurrentIndex(fromTo ? toHour_ : cboHH->currentIndex());
  cboToMM->setCurrentIndex(fromTo ? toMinute_ : cboMM->currentIndex());
  ShowTimeKnown();  // the button stays as it was until the choice is made
  frmTimeKnown->open();
}

void frmMain::frmTimeKnown_Accepted() {
  timeKnownChoice_ = std::max(0, cboTimeKnown->currentIndex());
  toHour_ = std::max(0, cboToHH->currentIndex());
  toMinute_ = std::max(0, cboToMM->currentIndex());
  ShowTimeKnown();
}

void frmMain::ShowSignCertainty() {
  const FindResult& session = *result_;
  const QString brief = FromUtf8(BoundaryBrief(session.signBoundary));
  const QFontMetrics metrics(lblSignBoundary->font());
  lblSignBoundary->setText(metrics.elidedText(brief, Qt::ElideRight, lblSignBoundary->width()));
  // The whole sentence, and what other reckonings give, in the tooltip and
  // for a screen reader.
  const QString whole = FromUtf8(BoundaryLine(session.signBoundary)) + QStringLiteral("\n") +
                        FromUtf8(OtherMethodsLine(session.otherMethods, session.strSignCode, session.zodiac,
                                                  session.sidereal.ayanamsa));
  lblSignBoundary->setToolTip(whole);
  lblSignBoundary->setAccessibleName(QStringLiteral("Sign boundary"));
  lblSignBoundary->setAccessibleDescription(whole);
  if (!session.timeRange) {
    lblTimeRange->clear();
    lblTimeRange->setToolTip(QString());
    return;
  }
  // The whole telling; ShowMoonDay shows what fits of it.
  QString range = FromUtf8(RangeSignsLine(*session.timeRange));
  const std::string mansions = RangeMansionsLine(*session.timeRange);
  if (!mansions.empty()) range += QStringLiteral("; ") + FromUtf8(mansions);
  range += QStringLiteral("; ") + FromUtf8(RangeMiddleLine(*session.timeRange)) + QStringLiteral(".");
  lblTimeRange->setToolTip(range);
  lblTimeRange->setAccessibleDescription(range);
}

void frmMain::cmdBrowser_Click() {
  const BirthPlace place = ReadBirthPlace();
  // The atlas first; City alone is enough. An empty City box goes straight
  // to the checks of the web search, which name it.
  if (!place.city.empty()) {
    const AtlasLookup lookup = LookUpPlaceNames(atlas_, birthplaceClock_.Place(), place);
    switch (lookup.outcome) {
      case AtlasLookup::Outcome::Fill:
        ChoosePlace(lookup.places.front());
        return;
      case AtlasLookup::Outcome::Choose:
        birthplaceClock_.Place().LookedUp(lookup.outcome);
        UpdateBirthplaceClock();
        txtMCity->setFocus(Qt::OtherFocusReason);
        ShowCityMatches(lookup.places);
        return;
      case AtlasLookup::Outcome::NotFound:
        birthplaceClock_.Place().LookedUp(lookup.outcome);
        UpdateBirthplaceClock();
        break;
    }
    if (!atlas_.Available() && !atlasNoticeShown_) {
      atlasNoticeShown_ = true;
      services_.messages.Show(AtlasNotice(atlas_.Problem()), MessageIcon::Information);
    }
  }
  BrowserWebSearch search(services_.browser);
  if (const auto refusal = RunLocationLookup(place, HomePageUrl(), search)) ShowFormMessage(*refusal);
}

void frmMain::txtMCity_TextEdited(const QString& text) {
  const std::string query = CityQuery(text.toStdString());
  ShowCityMatches(query.empty() ? std::vector<AtlasPlace>{} : atlas_.Search(query, kCityMatchRows));
}

QCompleter& frmMain::CityCompleter() {
  if (cityCompleter_ != nullptr) return *cityCompleter_;
  // The City box's drop-down of atlas places, made when first needed so that
  // the window's start does not grow. The completer is shown and driven from
  // here (it is not the box's own completer), so that the list keeps the
  // atlas's ranking and is wide enough to tell places apart.
  cityMatches_ = new QStandardItemModel(this);
  cityCompleter_ = new QCompleter(cityMatches_, this);
  cityCompleter_->setObjectName(QStringLiteral("cityCompleter"));
  cityCompleter_->setWidget(txtMCity);
  cityCompleter_->setPopup(new DropDownList(txtMCity));
  cityCompleter_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  cityCompleter_->setMaxVisibleItems(static_cast<int>(kCityMatchRows));
  cityCompleter_->popup()->setObjectName(QStringLiteral("lstCityMatches"));
  cityCompleter_->popup()->setAccessibleName(tr("Places matching the city"));
  // Installed after the completer's own filter, so it sees the keys first.
  cityCompleter_->popup()->installEventFilter(
      new KeyHook(this, [this](int key) { return CityListKey(key); }));
  connect(cityCompleter_, QOverload<const QModelIndex&>::of(&QCompleter::activated), this,
          [this](const QModelIndex& index) {
            const auto row = index.data(Qt::UserRole).toULongLong();
            if (row < cityPlaces_.size()) ChoosePlace(AtlasPlace(cityPlaces_[row]));
          });
  return *cityCompleter_;
}

void frmMain::ShowCityMatches(std::vector<AtlasPlace> places) {
  if (places.empty() && cityCompleter_ == nullptr) return;
  QCompleter& completer = CityCompleter();
  cityPlaces_ = std::move(places);
  cityMatches_->clear();
  for (std::size_t row = 0; row < cityPlaces_.size(); ++row) {
    auto* item = new QStandardItem(FromUtf8(PlaceRowText(cityPlaces_[row])));
    item->setData(QVariant::fromValue<qulonglong>(row), Qt::UserRole);
    item->setEditable(false);
    cityMatches_->appendRow(item);
  }
  if (cityPlaces_.empty()) {
    completer.popup()->hide();
    return;
  }
  // Wide enough for name, region, country, population and zone; wider
  // where a row needs it, so that no row is cut off.
  constexpr int kListWidth = 500;
  QAbstractItemView* list = completer.popup();
  int widest = 0;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    widest = std::max(widest, list->sizeHintForIndex(list->model()->index(row, 0)).width());
  }
  const int chrome = 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, list) +
                     list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  completer.complete(QRect(0, 0, std::max(kListWidth, widest + chrome), txtMCity->height()));
  completer.popup()->setCurrentIndex(QModelIndex());
}

void frmMain::ChoosePlace(const AtlasPlace& place) {
  if (cityCompleter_ != nullptr) cityCompleter_->popup()->hide();
  const PlaceBoxes boxes = BoxesForPlace(place);
  followingPlace_ = true;
  txtMCity->setText(FromUtf8(boxes.names.city));
  txtMState->setText(FromUtf8(boxes.names.state));
  txtMCountry->setText(FromUtf8(boxes.names.country));
  txtLonD->setText(FromUtf8(boxes.lonDeg));
  txtLonM->setText(FromUtf8(boxes.lonMin));
  optLong[boxes.east ? 0 : 1]->setChecked(true);
  txtLatD->setText(FromUtf8(boxes.latDeg));
  txtLatM->setText(FromUtf8(boxes.latMin));
  optLat[boxes.south ? 1 : 0]->setChecked(true);
  followingPlace_ = false;
  // The place's own clock becomes the birth's zone; without one, the
  // nearest place's.
  birthplaceClock_.Place().Choose(boxes, place.zoneId, place.name);
  if (!place.zoneId.empty() && cmbTimeZone->currentIndex() != kBirthplaceClockPosition) {
    cmbTimeZone->setCurrentIndex(kBirthplaceClockPosition);  // updates through the list's signal
  } else {
    UpdateBirthplaceClock();
  }
  emit placeChosen(place);
}

PlaceBoxes frmMain::ReadPlaceBoxes() const {
  PlaceBoxes boxes;
  boxes.names = ReadBirthPlace();
  boxes.lonDeg = txtLonD->text().toStdString();
  boxes.lonMin = txtLonM->text().toStdString();
  boxes.latDeg = txtLatD->text().toStdString();
  boxes.latMin = txtLatM->text().toStdString();
  boxes.east = optLong[0]->isChecked();
  boxes.south = optLat[1]->isChecked();
  return boxes;
}

void frmMain::PlaceBoxesChanged() {
  if (followingPlace_) return;
  PlaceBoxes boxes = ReadPlaceBoxes();
  if (birthplaceClock_.Place().Follow(boxes) == PlaceEdit::Names) {
    // State and Country left over from the choice are emptied.
    followingPlace_ = true;
    if (txtMState->text().toStdString() != boxes.names.state) txtMState->setText(FromUtf8(boxes.names.state));
    if (txtMCountry->text().toStdString() != boxes.names.country) {
      txtMCountry->setText(FromUtf8(boxes.names.country));
    }
    followingPlace_ = false;
  }
  UpdateBirthplaceClock();
}

void frmMain::LookUpRenamedPlace(bool mayOpenList) {
  if (GateBeforeFind(birthplaceClock_.Place()) != PlaceGate::LookUp) return;
  const AtlasLookup lookup = LookUpPlaceNames(atlas_, birthplaceClock_.Place(), ReadBirthPlace());
  if (lookup.outcome == AtlasLookup::Outcome::Fill) {
    ChoosePlace(lookup.places.front());
    return;
  }
  birthplaceClock_.Place().LookedUp(lookup.outcome);
  UpdateBirthplaceClock();
  // The list opens under City only while the user is there.
  if (lookup.outcome == AtlasLookup::Outcome::Choose && mayOpenList && txtMCity->hasFocus()) {
    ShowCityMatches(lookup.places);
  }
}

bool frmMain::CityListKey(int key) {
  QAbstractItemView* list = cityCompleter_->popup();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // The highlighted row or, as in a browser's address bar, the first. The
    // key goes no further: the City box must not take it as the end of an
    // edit to look up.
    QModelIndex row = list->currentIndex();
    if (!row.isValid()) row = list->model()->index(0, 0);
    if (!row.isValid()) return false;
    const auto at = row.data(Qt::UserRole).toULongLong();
    list->hide();
    if (at < cityPlaces_.size()) ChoosePlace(AtlasPlace(cityPlaces_[at]));
    return true;
  }
  if (key == Qt::Key_Escape) {
    // The list closes and nothing is picked; the City typed counts as an edit.
    list->hide();
    LookUpRenamedPlace(false);
    return true;
  }
  return false;
}

bool frmMain::SettlePlaceBeforeFind() {
  if (GateBeforeFind(birthplaceClock_.Place()) == PlaceGate::LookUp) LookUpRenamedPlace(true);
  switch (GateBeforeFind(birthplaceClock_.Place())) {
    case PlaceGate::Go:
      return true;
    case PlaceGate::LookUp:  // looked up just above
    case PlaceGate::Pick: {
      const BirthPlace names = ReadBirthPlace();
      services_.messages.Show(PickFromListMessage(names), MessageIcon::Information);
      txtMCity->setFocus(Qt::OtherFocusReason);
      ShowCityMatches(LookUpPlaceNames(atlas_, birthplaceClock_.Place(), names).places);
      return false;
    }
    case PlaceGate::AskCoordinates:
      // Enter goes back to the form: the coordinates are another place's.
      if (!services_.messages.AskYesNo(KeepCoordinatesQuestion(birthplaceClock_.Place(), ReadPlaceBoxes()),
                                       DefaultAnswer::No)) {
        txtMCity->setFocus(Qt::OtherFocusReason);
        return false;
      }
      birthplaceClock_.Place().KeepCoordinates();
      UpdateBirthplaceClock();
      return true;
  }
  return true;
}

bool frmMain::PasteCoordinates(const QString& text, CoordinateAxis axis) {
  const auto pasted = ParseCoordinatePaste(text.toStdString(), axis);
  if (!pasted) return false;
  if (pasted->longitude) ShowCoordinate(*pasted->longitude, CoordinateAxis::Longitude);
  if (pasted->latitude) ShowCoordinate(*pasted->latitude, CoordinateAxis::Latitude);
  return true;
}

void frmMain::ShowCoordinate(const DegreesMinutes& value, CoordinateAxis axis) {
  const bool longitude = axis == CoordinateAxis::Longitude;
  (longitude ? txtLonD : txtLatD)->setText(QString::number(value.degrees));
  (longitude ? txtLonM : txtLatM)->setText(QString::number(value.minutes));
  auto& options = longitude ? optLong : optLat;
  options[value.negative ? 1 : 0]->setChecked(true);
}

BirthForm frmMain::ReadBirthForm() const {
  BirthForm form;
  form.name = txtName->text().toStdString();
  form.monthIndex = cboMonth->currentIndex();
  form.day = cboDate->currentText().toStdString();
  form.year = cboYear->currentText().toStdString();
  form.hour = cboHH->currentText().toStdString();
  form.minute = cboMM->currentText().toStdString();
  form.zonePosition = cmbTimeZone->currentIndex();
  form.lonDeg = txtLonD->text().toStdString();
  form.lonMin = txtLonM->text().toStdString();
  form.latDeg = txtLatD->text().toStdString();
  form.latMin = txtLatM->text().toStdString();
  form.east = optLong[0]->isChecked();
  form.south = optLat[1]->isChecked();
  form.daylightSaving = chkDST->checkState() != Qt::Unchecked;
  form.timeUnknown = chkTimeUnknown->isChecked();
  const int margin = kTimeKnownChoices[static_cast<std::size_t>(timeKnownChoice_)].marginMinutes;
  form.timeFromTo = margin == kFromToChoice;
  form.timeMarginMinutes = std::max(margin, 0);
  form.toHour = std::to_string(toHour_);
  form.toMinute = std::to_string(toMinute_);
  form.zodiac = ZodiacAt(cboZodiac->currentIndex());
  birthplaceClock_.Complete(form);
  return form;
}

void frmMain::SetNearestZoneFinder(NearestZoneFinder finder) {
  birthplaceClock_.SetNearestZoneFinder(std::move(finder));
  UpdateBirthplaceClock();
}

void frmMain::SetBirthplaceZone(const QString& zoneId, const QString& placeName) {
  birthplaceClock_.Place().Choose(ReadPlaceBoxes(), zoneId.toStdString(), placeName.toStdString());
  if (cmbTimeZone->currentIndex() == kBirthplaceClockPosition) {
    UpdateBirthplaceClock();
  } else {
    cmbTimeZone->setCurrentIndex(kBirthplaceClockPosition);  // updates through the list's signal
  }
}

void frmMain::UpdateBirthplaceClock() {
  const BirthplaceClockShown shown = birthplaceClock_.Update(ReadBirthForm(), ReadPlaceBoxes());
  const QFontMetrics metrics(lblZoneOffset->font());
  const QString kept = FromUtf8(shown.offsetLine.kept);
  QString shortened = FromUtf8(shown.offsetLine.shortened);
  const int room = lblZoneOffset->width() - metrics.horizontalAdvance(kept);
  // Where even the part kept whole lacks room, the whole line is shortened.
  lblZoneOffset->setText(room < 0 && !shortened.isEmpty()
                             ? metrics.elidedText(shortened + kept, Qt::ElideRight, lblZoneOffset->width())
                             : metrics.elidedText(shortened, Qt::ElideRight, std::max(room, 0)) + kept);
  lblZoneOffset->setToolTip(FromUtf8(shown.offsetLine.toolTip));
  if (shown.box) {
    chkDST->setEnabled(shown.box->enabled);
    chkDST->setChecked(shown.box->checked);
  }
}

bool frmMain::SettleClockAmbiguity(BirthData& birth) {
  const auto ambiguity = birthplaceClock_.Ambiguity(birth);
  readingClockNote_.clear();
  if (!ambiguity) {
    lblClockNote->clear();
    lblClockNote->setToolTip({});
    return true;
  }
  std::string outcome = ambiguity->sameSignOutcome;
  if (!ambiguity->question.empty()) {
    const int answer =
        services_.messages.AskChoice(ambiguity->question, ambiguity->usedReading, ambiguity->otherReading);
    if (answer == kChoiceCancelled) return false;
    outcome = BirthplaceClockView::Answer(*ambiguity, answer, birth);
  }
  // One line: the place goes when naming it would need a second.
  const ClockNoteTexts note = birthplaceClock_.Note(*ambiguity, birth, outcome);
  readingClockNote_ = note.withPlace;
  const QString withPlace = FromUtf8(note.withPlace);
  const QFontMetrics metrics(lblClockNote->font());
  lblClockNote->setText(metrics.horizontalAdvance(withPlace) <= kMoonDayWidth ? withPlace
                                                                              : FromUtf8(note.withoutPlace));
  lblClockNote->setToolTip(lblClockNote->text());  // what ShowMoonDay shortens from
  return true;
}

BirthPlace frmMain::ReadBirthPlace() const {
  return {txtMCity->text().toStdString(), txtMState->text().toStdString(), txtMCountry->text().toStdString()};
}

void frmMain::ShowFormMessage(const FormMessage& message) {
  services_.messages.Show(message.text, message.icon);
  QWidget* target = nullptr;
  switch (message.focus) {
    case FormField::None:
      break;
    case FormField::Name:
      target = txtName;
      break;
    case FormField::LonDeg:
      target = txtLonD;
      break;
    case FormField::LonMin:
      target = txtLonM;
      break;
    case FormField::LatDeg:
      target = txtLatD;
      break;
    case FormField::LatMin:
      target = txtLatM;
      break;
    case FormField::City:
      target = txtMCity;
      break;
    case FormField::State:
      target = txtMState;
      break;
    case FormField::Country:
      target = txtMCountry;
      break;
  }
  if (target != nullptr) target->setFocus(Qt::OtherFocusReason);
}

void frmMain::BringToFront(QFrame* panel) {
  QFrame* behind = panel == fraMain ? fraResult : fraMain;
  panel->show();
  panel->raise();
  behind->hide();
  // The Moon at birth belongs to the reading.
  const bool reading = panel == fraResult && sharing_->HasReading();
  imgMoon->setVisible(reading);
  lblMoonPhase->setVisible(reading);
  sharing_->ReadingInView(panel == fraResult);
  if (focusRing_ != nullptr) focusRing_->Refresh();
}

bool frmMain::SetResultText(int index, std::string_view text) {
  if (index < 0 || index >= kResultLabels) return false;
  QLabel* value = lblResult[static_cast<std::size_t>(index)];
  value->setText(FromUtf8(text));
  value->setAccessibleName(CoreText("Reading", kResultHeadings[static_cast<std::size_t>(index)]) +
                           QStringLiteral(": ") + value->text());
  return true;
}

bool frmMain::SetInterpretation(std::string_view text) {
  // Paragraphs arrive separated by CR LF pairs; the text box wants bare line
  // feeds, or each CR would show as a stray character.
  QString plain = FromUtf8(text);
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  InterpretationBox()->setPlainText(plain);
  return true;
}

QPlainTextEdit* frmMain::InterpretationBox() {
  if (txtInterpretation != nullptr) return txtInterpretation;
  txtInterpretation = Place<QPlainTextEdit>(fraResult, "txtInterpretation", {4, 232, 550, 50});
  txtInterpretation->setReadOnly(true);
  txtInterpretation->setAccessibleName(CoreText("Reading", kInterpretationHeading));
  txtInterpretation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtInterpretation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtInterpretation->setPalette(ValuePalette(fraResult->palette()));
  // In the focus chain just ahead of "&Back", where building it with the
  // panel would have put it: after the last control before "&Back" that
  // takes the focus.
  QWidget* before = cmdBack->previousInFocusChain();
  while (before != cmdBack && before->focusPolicy() == Qt::NoFocus) before = before->previousInFocusChain();
  QWidget::setTabOrder(before, txtInterpretation);
  txtInterpretation->show();
  return txtInterpretation;
}

bool frmMain::SetPicture(int entry) { return pictures_->ShowSign(entry); }

// The side picture is drawn just after the window first appears, when the
// screen, and with it the pixel density, is known.
void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  pictures_->WindowShown();
}

}  // namespace orvane
