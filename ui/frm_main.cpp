#include "ui/frm_main.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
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
#include <algorithm>
#include <string>
#include <utility>

#include "form/birth_clock.h"
#include "form/find_command.h"
#include "form/key_filters.h"
#include "form/moon_day_line.h"
#include "form/place_lookup.h"
#include "form/shown_reading.h"
#include "form/time_zones.h"
#include "form/web_links.h"
#include "form/window_colours.h"
#include "reading/sign_table.h"
#include "ui/clickable_label.h"
#include "ui/document_dialogs.h"
#include "ui/filtered_line_edit.h"
#include "ui/focus_ring.h"
#include "ui/frm_people.h"
#include "ui/people_file_dialogs.h"
#include "ui/qt_colour.h"
#include "ui/qt_text.h"
#include "ui/side_picture.h"
#include "ui/vector_picture.h"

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
constexpr int kMoonDayWidth = 476;
constexpr int kMoonDayWidthBesideButton = 358;

QFont WindowFont(bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(kFontPixels);
  font.setBold(bold);
  return font;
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

QLabel* PlaceLabel(QWidget* parent, const char* objectName, QRect geometry, const char* caption) {
  return Place<QLabel>(parent, objectName, geometry, QString::fromUtf8(caption));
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

void FillNumbers(QComboBox* list, int first, int last) {
  for (int value = first; value <= last; ++value) list->addItem(QString::number(value));
}

}  // namespace

frmMain::frmMain(WindowServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      session_(std::make_unique<FindSession>()),
      atlas_(DefaultAtlasPath()) {
  documents_ = services_.documents;
  if (documents_ == nullptr) {
    ownDialogs_ = std::make_unique<QtDocumentDialogs>();
    documents_ = ownDialogs_.get();
  }
  // Coordinates typed by hand take the zone of the nearest atlas place; the
  // atlas opens only when that is first asked.
  nearestZone_ = AtlasNearestZone(atlas_);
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
  BuildResultPanel(client);
  BuildAdvertisements(client);
  BuildSideColumn(client);
  PassRememberKeys();
  focusRing_ = new FocusRing(client);
  Form_Load();
  txtName->setFocus();
}

frmMain::~frmMain() = default;

void frmMain::BuildMenus() {
  QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  QAction* mnuNext = mnuFile->addAction(QStringLiteral("&Find My Moon Sign"));
  mnuNext->setObjectName(QStringLiteral("mnuNext"));
  QAction* mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  // Ctrl+Q everywhere: the platform's own quit keys are empty on some.
  mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  BuildPeopleEntries(mnuFile, mnuExit);

  QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  QAction* mnuOnline = mnuHelp->addAction(QStringLiteral("&Online Help"));
  mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
  QAction* mnuVisit = mnuHelp->addAction(QStringLiteral("&Visit Us Online"));
  mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
  mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelp1"));
  QAction* mnuUpdate = mnuHelp->addAction(QStringLiteral("Check for Software &Update"));
  mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
  mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelp2"));
  QAction* mnuAbout = mnuHelp->addAction(QStringLiteral("&About Software"));
  mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
  BuildSharingEntries(mnuFile, mnuExit, mnuHelp, mnuOnline);

  // Top-level entries without a menu open their page when chosen.
  QAction* mnuDonate = menuBar()->addAction(QStringLiteral("&Donate"));
  mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
  // Switched off: kept, wired, and hidden.
  QAction* mkmoney = menuBar()->addAction(QStringLiteral("Make Money &Online"));
  mkmoney->setObjectName(QStringLiteral("mkmoney"));
  mkmoney->setVisible(false);

  Browser& browser = services_.browser;
  connect(mnuNext, &QAction::triggered, this, &frmMain::mnuNext_Click);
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

  QLabel* Label13 = PlaceLabel(fraMain, "Label13", {32, 19, 76, kLabelHeight}, "Name");
  txtName = filtered("txtName", {112, 16, 241, kLineEditHeight}, KeyFilter::Name, fraMain);

  PlaceLabel(fraMain, "Label5", {32, 44, 80, kLabelHeight}, "Date of Birth");
  cboMonth = PlaceList(fraMain, "cboMonth", {112, 40, 113, kComboHeight});
  cboDate = PlaceList(fraMain, "cboDate", {236, 40, 49, kComboHeight});
  cboYear = PlaceList(fraMain, "cboYear", {296, 40, 57, kComboHeight});

  PlaceLabel(fraMain, "Label1", {32, 68, 80, kLabelHeight}, "Time of Birth");
  cboHH = PlaceList(fraMain, "cboHH", {112, 64, 49, kComboHeight});
  cboMM = PlaceList(fraMain, "cboMM", {176, 64, 49, kComboHeight});
  cboSS = PlaceList(fraMain, "cboSS", {236, 64, 49, kComboHeight});
  PlaceLabel(fraMain, "Label12", {296, 72, 80, kLabelHeight}, "HH:MM:SS");
  chkTimeUnknown = Place<QCheckBox>(fraMain, "chkTimeUnknown", {384, 66, 145, kLabelHeight + 3},
                                    QStringLiteral("Birth time unknown"));

  auto* fraZone = Place<QGroupBox>(fraMain, "fraZone", {32, 88, 497, 57}, QStringLiteral("Zone"));
  cmbTimeZone = PlaceList(fraZone, "cmbTimeZone", {8, 24, 289, kComboHeight});
  chkDST = Place<QCheckBox>(fraZone, "chkDST", {320, 24, 161, 25}, QStringLiteral("Daylight Saving Time"));
  // The offset that the birthplace's clock will use, in the gap under the
  // zone frame; empty for the list's own entries.
  lblZoneOffset = PlaceLabel(fraMain, "lblZoneOffset", {40, 145, 320, 14}, "");
  lblZoneOffset->setTextFormat(Qt::PlainText);

  QLabel* Label54 = PlaceLabel(fraMain, "Label54", {32, 163, 60, kLabelHeight}, "City");
  txtMCity = placeBox(fraMain, "txtMCity", {96, 160, 153, kLineEditHeight});
  QLabel* Label55 = PlaceLabel(fraMain, "Label55", {32, 205, 60, kLabelHeight}, "State");
  txtMState = placeBox(fraMain, "txtMState", {96, 202, 153, kLineEditHeight});
  QLabel* Label4 = PlaceLabel(fraMain, "Label4", {32, 248, 60, kLabelHeight}, "Country");
  txtMCountry = placeBox(fraMain, "txtMCountry", {96, 245, 153, kLineEditHeight});
  cmdBrowser =
      PlaceButton(new WrappingButton(QStringLiteral("Click Here To Find Latitude && Longitude"), fraMain),
                  "cmdBrowser", {264, 160, 97, 104});

  const auto coordinateFrame = [&](const char* frameName, int top, const char* caption) {
    return Place<QGroupBox>(fraMain, frameName, {368, top, 161, 57}, QString::fromLatin1(caption));
  };
  auto* Frame4 = coordinateFrame("Frame4", 152, "Longitude");
  txtLonD = filtered("txtLonD", {8, 16, 33, kLineEditHeight}, KeyFilter::Coordinate, Frame4);
  txtLonM = filtered("txtLonM", {48, 16, 33, kLineEditHeight}, KeyFilter::Coordinate, Frame4);
  PlaceLabel(Frame4, "Label6", {8, 36, 33, 14}, "Deg")->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceLabel(Frame4, "Label8", {48, 36, 33, 14}, "Min")->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  optLong[0] = Place<QRadioButton>(Frame4, "optLong_0", {88, 16, 68, 17}, QStringLiteral("East"));
  optLong[1] = Place<QRadioButton>(Frame4, "optLong_1", {88, 33, 68, 17}, QStringLiteral("West"));

  auto* Frame3 = coordinateFrame("Frame3", 208, "Latitude");
  txtLatD = filtered("txtLatD", {8, 16, 33, kLineEditHeight}, KeyFilter::Coordinate, Frame3);
  txtLatM = filtered("txtLatM", {48, 16, 33, kLineEditHeight}, KeyFilter::Coordinate, Frame3);
  PlaceLabel(Frame3, "Label7", {8, 36, 33, 14}, "Deg")->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceLabel(Frame3, "Label9", {48, 36, 33, 14}, "Min")->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  optLat[0] = Place<QRadioButton>(Frame3, "optLat_0", {88, 16, 68, 17}, QStringLiteral("North"));
  optLat[1] = Place<QRadioButton>(Frame3, "optLat_1", {88, 33, 68, 17}, QStringLiteral("South"));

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
  const std::array<std::pair<QWidget*, const char*>, 10> spoken = {{{cboMonth, "Month of birth"},
                                                                    {cboDate, "Day of birth"},
                                                                    {cboYear, "Year of birth"},
                                                                    {cboHH, "Hour of birth"},
                                                                    {cboMM, "Minute of birth"},
                                                                    {cboSS, "Second of birth"},
                                                                    {txtLonD, "Longitude degrees"},
                                                                    {txtLonM, "Longitude minutes"},
                                                                    {txtLatD, "Latitude degrees"},
                                                                    {txtLatM, "Latitude minutes"}}};
  for (const auto& [widget, name] : spoken) widget->setAccessibleName(QString::fromLatin1(name));

  cmdRashi = PlaceButton(new QPushButton(QStringLiteral("&Find My Moon Sign"), fraMain), "cmdRashi",
                         {96, 280, 433, 25});
  cmdRashi->setFont(WindowFont(true));
  // Alt+F is the File menu's, whose first entry is this same command; were the
  // button to claim it too, the key would only cycle the focus and the menu
  // could not be opened from the keyboard.
  cmdRashi->setShortcut(QKeySequence());

  txtMCity->setAccessibleDescription(QStringLiteral("Type three letters to choose the place from a list"));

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
  for (QLineEdit* box : {txtLonD, txtLonM, txtLatD, txtLatM}) {
    connect(box, &QLineEdit::textChanged, this, &frmMain::UpdateBirthplaceClock);
  }
  for (QRadioButton* option : {optLong[0], optLat[0]}) {
    connect(option, &QRadioButton::toggled, this, &frmMain::UpdateBirthplaceClock);
  }
  connect(chkDST, &QCheckBox::toggled, this, [this](bool checked) {
    if (!showingBirthplaceClock_) userDaylightSaving_ = checked;
  });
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
                  FromUtf8(kResultHeadings[i]));
    lblResult[i] = PlaceLabel(fraResult, value.constData(), {160, kTops[i], 240, kLabelHeight}, "");
  }
  Place<QLabel>(fraResult, "lblLabel_9", {4, 128, 150, kLabelHeight}, FromUtf8(kResultHeadings[7]));
  lblResult[7] = PlaceLabel(fraResult, "lblResult_7", {4, 144, 550, 69}, "");
  lblResult[7]->setWordWrap(true);
  lblResult[7]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (QLabel* label : lblResult) {
    label->setTextFormat(Qt::PlainText);
    label->setPalette(valuePalette);
  }

  Place<QLabel>(fraResult, "lblLabel_10", {4, 216, 150, kLabelHeight}, FromUtf8(kInterpretationHeading));
  // The interpretation box (txtInterpretation) goes under this heading when
  // the first reading is shown: a text box is the costliest control to build,
  // and this panel stays hidden until then.

  // The picture keeps its proportions: drawn as large as fits and centred.
  imgSign = Place<QLabel>(fraResult, "imgSign", {407, 12, 147, 133});
  imgSign->setAlignment(Qt::AlignCenter);

  // What the birthplace's clock did at a skipped or repeated birth time.
  lblClockNote =
      PlaceLabel(fraResult, "lblClockNote", {kMoonDayLeft, kMoonDayTop, kMoonDayWidth, kClockNoteHeight}, "");
  lblClockNote->setTextFormat(Qt::PlainText);
  lblClockNote->setWordWrap(false);
  lblClockNote->hide();
  lblClockNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblClockNote->setPalette(valuePalette);

  cmdBack = PlaceButton(new QPushButton(QStringLiteral("&Back"), fraResult), "cmdBack", {487, 290, 67, 27});
  connect(cmdBack, &QPushButton::clicked, this, &frmMain::cmdBack_Click);

  // The Moon's day, in the strip beside "&Back" under the interpretation:
  // room for three lines.
  lblMoonDay =
      PlaceLabel(fraResult, "lblMoonDay", {kMoonDayLeft, kMoonDayTop, kMoonDayWidth, kMoonDayHeight}, "");
  lblMoonDay->setWordWrap(true);
  lblMoonDay->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblMoonDay->setTextFormat(Qt::PlainText);
  lblMoonDay->setPalette(valuePalette);
  cmdOtherSign = PlaceButton(new QPushButton(fraResult), "cmdOtherSign", {368, 290, 113, 27});
  cmdOtherSign->hide();
  connect(cmdOtherSign, &QPushButton::clicked, this, &frmMain::cmdOtherSign_Click);
}

void frmMain::BuildAdvertisements(QWidget* client) {
  Browser& browser = services_.browser;

  QFrame* Frame2 = PlaceFrame(client, "Frame2", {8, 0, 560, 41});
  auto* Label61 =
      Place<ClickableLabel>(Frame2, "Label61", {0, 8, 544, 31},
                            QStringLiteral("Visit our web site for more free astrology programs and "
                                           "readings!"));
  Label61->setAlignment(Qt::AlignCenter);
  Label61->setFont(WindowFont(true));
  connect(Label61, &ClickableLabel::clicked, this, [&browser] { OpenHomePage(browser); });

  // The two offers lie on top of each other; start-up raises one of them.
  // Each paints its own background so that the one behind cannot show through.
  QFrame* Frame5 = PlaceFrame(client, "Frame5", {8, 376, 560, 57});
  const auto offer = [&](const char* objectName, const char* caption) {
    auto* label = Place<ClickableLabel>(Frame5, objectName, {8, 8, 535, 41}, QString::fromUtf8(caption));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    return label;
  };
  auto* lblFullBrand =
      offer("lblFullBrand",
            "Home Business Opportunity. Start your own Internet business and make money online. Get "
            "this software fully branded for your website. Click here for more details.");
  auto* lblCobrand =
      offer("lblCobrand",
            "Co-brand this software for your site. Your site's name and link go into every copy that "
            "your visitors download. Click here for more details on co-branding.");
  connect(lblFullBrand, &ClickableLabel::clicked, this, [&browser] { OpenFullyBrandedPage(browser); });
  connect(lblCobrand, &ClickableLabel::clicked, this, [&browser] { OpenCoBrandPage(browser); });
}

void frmMain::BuildSideColumn(QWidget* client) {
  QFrame* Frame1 = PlaceFrame(client, "Frame1", {576, 0, 169, 433});
  Picture1 = Place<QLabel>(Frame1, "Picture1", {QPoint(8, 8), kSidePictureSize});
  Picture1->setAlignment(Qt::AlignCenter);
  // Drawn once the window is on screen (RedrawPictures), at its pixel density.
  auto* lblLabel_11 =
      PlaceLabel(Frame1, "lblLabel_11", {16, 272, 135, 77},
                 "The Moon Sign tells you a lot about your personality. Enter your details to get started!");
  lblLabel_11->setWordWrap(true);
  lblLabel_11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void frmMain::Form_Load() {
  for (const std::string_view month : kMonthNames) cboMonth->addItem(FromUtf8(month));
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
  BirthForm form = ReadBirthForm();
  if (const auto refusal = ValidateBirthData(form)) {
    ShowFormMessage(*refusal);
    return;
  }
  SettleClockAmbiguity(form);
  if (const auto refusal = RunFindCommand(form, *session_, services_.clock, *this)) {
    ShowFormMessage(*refusal);
    return;
  }
  shownReading_ = ShownReadingDocument(*session_, form.zonePosition, ReadBirthPlace());
  shownSignCode_ = session_->strSignCode;
  NoteReadBirth(form);
  ShowMoonDay();
  const bool wasInFront = fraResult->isVisible();
  BringToFront(fraResult);
  if (!wasInFront) cmdBack->setFocus();
}

void frmMain::mnuNext_Click() { cmdRashi_Click(); }

void frmMain::cmdBack_Click() {
  BringToFront(fraMain);
  cmdRashi->setFocus();
}

void frmMain::ShowMoonDay() {
  lblMoonDay->setText(FromUtf8(session_->strMoonDayLine));
  const std::string& other = session_->strOtherSignCode;
  const bool offered = !other.empty();
  // The strip beside "&Back": the clock's note, when there is one, takes
  // its first line and the Moon day's line the rest.
  const bool note = !lblClockNote->text().isEmpty();
  lblClockNote->setVisible(note);
  const int top = note ? kMoonDayTop + kClockNoteHeight : kMoonDayTop;
  lblMoonDay->setGeometry(kMoonDayLeft, top, offered ? kMoonDayWidthBesideButton : kMoonDayWidth,
                          kMoonDayTop + kMoonDayHeight - top);
  cmdOtherSign->setVisible(offered);
  if (!offered) return;
  const std::string_view next = shownSignCode_ == other ? std::string_view(session_->strSignCode) : other;
  cmdOtherSign->setText(QStringLiteral("Show %1").arg(FromUtf8(SignName(next))));
  cmdOtherSign->setAccessibleName(QStringLiteral("Show the reading for %1").arg(FromUtf8(SignName(next))));
}

void frmMain::cmdOtherSign_Click() {
  const std::string& other = session_->strOtherSignCode;
  if (other.empty()) return;
  shownSignCode_ = shownSignCode_ == other ? session_->strSignCode : other;
  ShowMoonSignReading(shownSignCode_, *this);
  shownReading_ =
      ShownReadingDocument(*session_, cmbTimeZone->currentIndex(), ReadBirthPlace(), shownSignCode_);
  ShowMoonDay();
}

void frmMain::chkTimeUnknown_Toggled(bool checked) {
  for (QComboBox* list : {cboHH, cboMM, cboSS}) list->setEnabled(!checked);
}

void frmMain::cmdBrowser_Click() {
  const BirthPlace place = ReadBirthPlace();
  // The atlas first; City alone is enough. An empty City box goes straight
  // to the checks of the web search, which name it.
  if (!place.city.empty()) {
    const AtlasLookup lookup = LookUpBirthPlace(atlas_, place);
    switch (lookup.outcome) {
      case AtlasLookup::Outcome::Fill:
        ChoosePlace(lookup.places.front());
        return;
      case AtlasLookup::Outcome::Choose:
        txtMCity->setFocus(Qt::OtherFocusReason);
        ShowCityMatches(lookup.places);
        return;
      case AtlasLookup::Outcome::NotFound:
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
  cityCompleter_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  cityCompleter_->setMaxVisibleItems(static_cast<int>(kCityMatchRows));
  cityCompleter_->popup()->setObjectName(QStringLiteral("lstCityMatches"));
  cityCompleter_->popup()->setAccessibleName(QStringLiteral("Places matching the city"));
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
  // Wide enough for name, region, country, population and zone, and no
  // wider than the window's input panel.
  constexpr int kListWidth = 500;
  completer.complete(QRect(0, 0, kListWidth, txtMCity->height()));
  completer.popup()->setCurrentIndex(QModelIndex());
}

void frmMain::ChoosePlace(const AtlasPlace& place) {
  if (cityCompleter_ != nullptr) cityCompleter_->popup()->hide();
  txtMCity->setText(FromUtf8(place.name));
  txtMState->setText(FromUtf8(place.region));
  txtMCountry->setText(FromUtf8(place.country));
  ShowCoordinate(RoundToMinutes(place.longitude), CoordinateAxis::Longitude);
  ShowCoordinate(RoundToMinutes(place.latitude), CoordinateAxis::Latitude);
  // The place's own clock becomes the birth's zone.
  if (!place.zoneId.empty()) SetBirthplaceZone(FromUtf8(place.zoneId), FromUtf8(place.name));
  emit placeChosen(place);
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
  if (form.zonePosition == kBirthplaceClockPosition) {
    form.zoneId = birthplaceZoneId_;
    form.fold = keptFold_;
    form.daylightSaving = false;  // the database's offset includes it
  }
  return form;
}

void frmMain::SetNearestZoneFinder(NearestZoneFinder finder) {
  nearestZone_ = std::move(finder);
  UpdateBirthplaceClock();
}

void frmMain::SetBirthplaceZone(const QString& zoneId, const QString& placeName) {
  birthplaceZoneId_ = zoneId.toStdString();
  birthplaceName_ = placeName.toStdString();
  zoneFromNearest_ = false;
  if (cmbTimeZone->currentIndex() == kBirthplaceClockPosition) {
    UpdateBirthplaceClock();
  } else {
    cmbTimeZone->setCurrentIndex(kBirthplaceClockPosition);  // updates through the list's signal
  }
}

void frmMain::UpdateBirthplaceClock() {
  const bool birthplace = cmbTimeZone->currentIndex() == kBirthplaceClockPosition;
  if (!birthplace) {
    if (showingBirthplaceClock_) {
      showingBirthplaceClock_ = false;
      chkDST->setEnabled(true);
      chkDST->setChecked(userDaylightSaving_);
    }
    lblZoneOffset->clear();
    lblZoneOffset->setToolTip({});
    return;
  }
  showingBirthplaceClock_ = true;
  chkDST->setEnabled(false);

  // Coordinates typed by hand take the clock of the nearest atlas place,
  // unless a place was picked in the atlas itself.
  BirthForm form = ReadBirthForm();
  const bool coordinatesTyped = !form.lonDeg.empty() && !form.latDeg.empty();
  if (nearestZone_ && coordinatesTyped && (birthplaceZoneId_.empty() || zoneFromNearest_)) {
    const double latitude =
        (LeadingNumber(form.latDeg) + LeadingNumber(form.latMin) / 60.0) * (form.south ? -1 : 1);
    if (const auto near = nearestZone_(latitude, LongitudeEastOf(form))) {
      birthplaceZoneId_ = near->zoneId;
      birthplaceName_ = near->placeName;
      zoneFromNearest_ = true;
      form.zoneId = birthplaceZoneId_;
    }
  }

  const auto resolved = ResolveBirthClock(form);
  if (!resolved) {
    chkDST->setChecked(false);
    lblZoneOffset->setText(QStringLiteral("Pick the birthplace in the atlas to use its clock"));
    return;
  }
  chkDST->setChecked(resolved->used.isDst);
  const std::string place = birthplaceName_.empty() ? birthplaceZoneId_ : birthplaceName_;
  // A long place name is shortened in the label, never the offset; the
  // whole text stays in the tooltip.
  const QString offset = FromUtf8(": " + DescribeOffset(resolved->used));
  const QFontMetrics metrics(lblZoneOffset->font());
  const int room = lblZoneOffset->width() - metrics.horizontalAdvance(offset);
  lblZoneOffset->setText(metrics.elidedText(FromUtf8(place), Qt::ElideRight, std::max(room, 0)) + offset);
  lblZoneOffset->setToolTip(FromUtf8(place) + offset);
}

void frmMain::SettleClockAmbiguity(BirthForm& form) {
  lblClockNote->clear();
  if (form.timeUnknown) return;  // the reading is for noon, which no clock skips or repeats
  const auto resolved = ResolveBirthClock(form);
  if (!resolved || !resolved->other) return;

  const std::string usedCode = SignCodeForOffset(form, resolved->used.utcOffsetSeconds, services_.clock);
  const std::string otherCode = SignCodeForOffset(form, resolved->other->utcOffsetSeconds, services_.clock);
  const auto signName = [](const std::string& code) {
    const Sign* sign = FindSign(code);
    return sign != nullptr ? std::string(sign->name) : std::string("no sign");
  };
  const std::string change = DescribeClockChange(*resolved, form, birthplaceName_);
  const std::string usedReading = DescribeClockReading(form, resolved->used);
  const std::string otherReading = DescribeClockReading(form, *resolved->other);
  std::string outcome;
  if (usedCode == otherCode) {
    outcome = "the Moon was in " + signName(usedCode) + " either way";
  } else {
    const std::string question = change + "\n\nThe two readings of the clock give different Moon signs:\n" +
                                 usedReading + ", before the change: " + signName(usedCode) + "\n" +
                                 otherReading + ", after the change: " + signName(otherCode) +
                                 "\n\nWhich one was the birth time read on?";
    const int choice = services_.messages.AskChoice(question, usedReading, otherReading);
    if (choice == 1) form.fold = form.fold == Fold::Earlier ? Fold::Later : Fold::Earlier;
    outcome = "read as " + DescribeClockReading(form, choice == 1 ? *resolved->other : resolved->used);
  }
  // One line: the place goes when naming it would need a second.
  const QString withPlace = FromUtf8(ClockNote(*resolved, form, birthplaceName_, outcome));
  const QFontMetrics metrics(lblClockNote->font());
  lblClockNote->setText(metrics.horizontalAdvance(withPlace) <= kMoonDayWidth
                            ? withPlace
                            : FromUtf8(ClockNote(*resolved, form, {}, outcome)));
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
  // Copy, Save and Print work on the reading in view.
  for (QAction* entry : sharingEntries_) {
    if (entry != nullptr) entry->setEnabled(panel == fraResult && shownReading_.has_value());
  }
  if (focusRing_ != nullptr) focusRing_->Refresh();
}

bool frmMain::SetResultText(int index, std::string_view text) {
  if (index < 0 || index >= kResultLabels) return false;
  lblResult[static_cast<std::size_t>(index)]->setText(FromUtf8(text));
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

bool frmMain::SetPicture(int entry) {
  if (entry < 1 || entry > static_cast<int>(IMG.size())) return false;
  QPixmap& picture = IMG[static_cast<std::size_t>(entry - 1)];
  if (picture.isNull() || picture.devicePixelRatio() != devicePixelRatioF()) {
    picture = SignPicture(entry, imgSign->size());
  }
  if (picture.isNull()) return false;
  imgSign->setPixmap(picture);
  shownPicture_ = entry;
  return true;
}

}  // namespace orvane
