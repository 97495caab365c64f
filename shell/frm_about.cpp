#include "shell/frm_about.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "atlas/atlas.h"
#include "form/message_boxes.h"
#include "form/web_links.h"
#include "ui/accessible_controls.h"
#include "ui/clickable_label.h"
#include "ui/focus_ring.h"
#include "ui/program_icon.h"
#include "ui/qt_colour.h"
#include "ui/qt_text.h"

namespace orvane {
namespace {

const QColor kWhite = ToQColor(colours::kWhite);
const QColor kLightYellow = ToQColor(colours::kLightYellow);
// Lighter than the classic pink, so that the links read at 4.5:1 on brown.
const QColor kPink = ToQColor(colours::kLinkPink);
const QColor kLightOrange = ToQColor(colours::kLightOrange);

constexpr int kTextWidth = 360;

void Style(QLabel& label, double points, const QColor& colour, bool bold = false, bool underline = false) {
  QFont font(QStringLiteral("Verdana"));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setUnderline(underline);
  label.setFont(font);
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
  label.setWordWrap(true);
  label.setFixedWidth(kTextWidth);
}

template <typename Widget, typename... Args>
Widget* Make(const char* objectName, QWidget* parent, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)..., parent);
  widget->setObjectName(QString::fromLatin1(objectName));
  return widget;
}

}  // namespace

frmAbout::frmAbout(Browser& browser, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(FromUtf8(kWindowCaption));
  setModal(true);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBrown);
  setPalette(palette);
  setFont(QFont(QStringLiteral("Verdana")));
  // Before any control exists, so that each is described by it.
  InstallAccessibleControls();

  auto* picIcon = Make<QLabel>("picIcon", this);
  picIcon->setPixmap(ProgramIcon().pixmap(48, 48));
  picIcon->setFixedSize(48, 48);
  picIcon->setScaledContents(true);
  picIcon->setAccessibleName(tr("Orvane icon"));

  auto* Label2 = Make<QLabel>("Label2", this, FromUtf8(kWindowCaption));
  Style(*Label2, 9.75, kWhite, true);

  auto* Label1 =
      Make<QLabel>("Label1", this,
                   tr("Orvane describes in detail the characteristics of people born under the different "
                      "moon signs. This software shows the personality of a person based on the position "
                      "of the moon in the different signs."));
  Style(*Label1, 8.25, kLightYellow);

  auto* lblHomePage = Make<ClickableLabel>(
      "lblHomePage", this, tr("Click here to visit %1").arg(QString::fromStdString(HomePageUrl())));
  Style(*lblHomePage, 8.25, kPink, false, true);
  lblHomePage->setAccessibleDescription(tr("Opens the maker's home page in your web browser"));

  auto* Label3 = Make<QLabel>("Label3", this,
                              tr("Home Business Opportunity. Start your own Internet business and "
                                 "make money online. Get this software fully branded for your "
                                 "website."));
  Style(*Label3, 8.25, kLightOrange, true);

  auto* lblCoBrand = Make<ClickableLabel>("lblCoBrand", this, tr("Click here for more details"));
  Style(*lblCoBrand, 8.25, kPink, false, true);
  // The caption alone does not say where it leads; the name keeps it whole,
  // so that it can be asked for by the words shown.
  lblCoBrand->setAccessibleName(
      tr("Click here for more details about a fully branded copy for your website"));
  lblCoBrand->setAccessibleDescription(
      tr("Opens the page about fully branded copies of Orvane in your web browser"));

  // The place atlas's credit; a click opens its licence.
  auto* lblAtlasCredit = Make<ClickableLabel>("lblAtlasCredit", this, FromUtf8(kAtlasCredit));
  Style(*lblAtlasCredit, 8.25, kLightYellow);
  lblAtlasCredit->setWordWrap(true);
  lblAtlasCredit->setToolTip(FromUtf8(kAtlasLicenceUrl));
  lblAtlasCredit->setAccessibleDescription(tr("Opens the licence of the place atlas in your web browser"));

  auto* Line2 = Make<QFrame>("Line2", this);
  Line2->setFrameShape(QFrame::HLine);
  Line2->setFrameShadow(QFrame::Sunken);

  auto* cmdOK = Make<QPushButton>("cmdOK", this, tr("OK"));
  cmdOK->setDefault(true);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(10);
  for (QLabel* label :
       std::initializer_list<QLabel*>{Label2, Label1, lblHomePage, Label3, lblCoBrand, lblAtlasCredit}) {
    texts->addWidget(label);
  }
  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(picIcon, 0, Qt::AlignTop);
  top->addLayout(texts);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  // The line runs across the whole width; the rest keeps a margin.
  constexpr int kMargin = 12;
  top->setContentsMargins(kMargin, 0, kMargin, 0);
  buttons->setContentsMargins(kMargin, 0, kMargin, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, kMargin, 0, kMargin);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(top);
  layout->addWidget(Line2);
  layout->addLayout(buttons);

  // The links are reached by Tab and pressed with Enter or Space (as the
  // accessible controls describe them).
  // The same gold ring as in the main window shows where the keyboard is.
  new FocusRing(this);

  connect(lblHomePage, &ClickableLabel::clicked, this, [&browser] { OpenHomePage(browser); });
  connect(lblCoBrand, &ClickableLabel::clicked, this, [&browser] { OpenFullyBrandedPage(browser); });
  connect(lblAtlasCredit, &ClickableLabel::clicked, this, [&browser] { browser.OpenUrl(kAtlasLicenceUrl); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  // The box opens with OK in focus, so that Enter closes it, as before the
  // links took the focus.
  cmdOK->setFocus();
}

void ShowAboutBox(Browser& browser, QWidget* parent) {
  frmAbout about(browser, parent);
  about.exec();
}

}  // namespace orvane
