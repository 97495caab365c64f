// The main window's ways to keep and share the reading: copy it as text,
// save it as PDF or text, print it; the help page; and the pictures drawn for
// the screen's pixel density.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <string>

#include "form/checked_file.h"
#include "form/find_command.h"
#include "ui/document_dialogs.h"
#include "ui/frm_help.h"
#include "ui/frm_main.h"
#include "ui/moon_pictures.h"
#include "ui/print_module.h"
#include "ui/reading_printout.h"
#include "ui/vector_picture.h"

namespace orvane {
namespace {

// "Moon Sign Reading for Ada", with the characters that file systems refuse
// or treat specially replaced by blanks.
QString SuggestedFileName(const ReadingDocument& document) {
  QString name = QString::fromStdString(document.title);
  for (QChar& c : name) {
    if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_'))
      continue;
    c = QLatin1Char(' ');
  }
  return name.simplified() + QStringLiteral(".pdf");
}

constexpr int kPrintedPicturePixels = 440;  // about 1000 dpi across the printed picture's width

}  // namespace

void frmMain::BuildSharingEntries(QMenu* file, QAction* exitEntry, QMenu* help, QAction* firstHelpEntry) {
  const auto entry = [this](const char* objectName, const char* caption, const QKeySequence& keys) {
    auto* action = new QAction(QString::fromLatin1(caption), this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(keys);
    return action;
  };
  QAction* mnuCopyReading =
      entry("mnuCopyReading", "&Copy Reading", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  QAction* mnuSaveReading = entry("mnuSaveReading", "&Save Reading...", QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* mnuPrint = entry("mnuPrint", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P));
  file->insertSeparator(exitEntry)->setObjectName(QStringLiteral("mnuFile1"));
  file->insertActions(exitEntry, {mnuCopyReading, mnuSaveReading, mnuPrint});
  file->insertSeparator(exitEntry)->setObjectName(QStringLiteral("mnuFile2"));
  sharingEntries_ = {mnuCopyReading, mnuSaveReading, mnuPrint};
  for (QAction* action : sharingEntries_) action->setEnabled(false);

  QAction* mnuHowTo = entry("mnuHowTo", "&How to Use Orvane", QKeySequence(Qt::Key_F1));
  help->insertAction(firstHelpEntry, mnuHowTo);

  connect(mnuCopyReading, &QAction::triggered, this, &frmMain::mnuCopyReading_Click);
  connect(mnuSaveReading, &QAction::triggered, this, &frmMain::mnuSaveReading_Click);
  connect(mnuPrint, &QAction::triggered, this, &frmMain::mnuPrint_Click);
  connect(mnuHowTo, &QAction::triggered, this, &frmMain::mnuHowTo_Click);
}

void frmMain::mnuCopyReading_Click() {
  if (!shownReading_) return;
  QApplication::clipboard()->setText(QString::fromStdString(ReadingText(*shownReading_)));
}

void frmMain::mnuSaveReading_Click() {
  if (!shownReading_) return;
  const auto target = documents_->AskSaveTarget(this, SuggestedFileName(*shownReading_));
  if (!target) return;
  const QByteArray bytes = target->format == SavedFormat::Pdf
                               ? ReadingPdf(*shownReading_, PrintedPictures())
                               : QByteArray::fromStdString(ReadingText(*shownReading_));
  // The PDF is made in memory first, so that nothing is written until the
  // whole file is known; an existing file is replaced only once the new one
  // is on the disk.
  if (const auto error =
          WriteFileWhole(QFile::encodeName(target->path).toStdString(),
                         std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
    const std::string message =
        "The reading could not be saved to " + target->path.toStdString() + ": " + *error;
    services_.messages.Show(message, MessageIcon::Error);
  }
}

void frmMain::mnuPrint_Click() {
  if (!shownReading_) return;
  QString error;
  const PrintModule* printing =
      services_.printing != nullptr ? services_.printing : InstalledPrintModule(error);
  if (printing == nullptr) {
    services_.messages.Show("The reading could not be printed: " + error.toStdString(), MessageIcon::Error);
    return;
  }
  const auto printout = [this] { return ReadingPrintout(*shownReading_, PrintedPictures()); };
  if (printing->printReading(this, QString::fromStdString(shownReading_->title), printout, *documents_) ==
      PrintOutcome::Failed) {
    services_.messages.Show("The reading could not be printed.", MessageIcon::Error);
  }
}

void frmMain::mnuHowTo_Click() {
  if (help_ == nullptr) {
    help_ = new frmHelp(this);
    help_->setAttribute(Qt::WA_DeleteOnClose);
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
}

QPixmap frmMain::SignPicture(int entry, QSize box) const {
  return RenderVectorPicture(QStringLiteral(":/assets/signs/%1.svg").arg(entry - 1), box,
                             devicePixelRatioF());
}

ReadingPictures frmMain::PrintedPictures() const {
  ReadingPictures pictures;
  if (shownPicture_ > 0) {
    pictures.sign = RenderVectorPicture(QStringLiteral(":/assets/signs/%1.svg").arg(shownPicture_ - 1),
                                        QSize(kPrintedPicturePixels, kPrintedPicturePixels), 1.0)
                        .toImage();
  }
  // Drawn at four times their size on paper, about 400 dpi.
  constexpr qreal kPrintedRatio = 4;
  pictures.moon =
      MoonImage(session_->moonPhase.illuminatedFraction, MoonLitOnTheRight(), QSize(48, 48), kPrintedRatio);
  QFont font;
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(11);
  pictures.moonDay = MoonDayImage(session_->moonDay, MoonDayBirthMinute(), kMoonDayPrintedSize, kPrintedRatio,
                                  font, Qt::black);
  return pictures;
}

void frmMain::RedrawPictures() {
  const qreal ratio = devicePixelRatioF();
  if (Picture1 != nullptr &&
      (Picture1->pixmap().isNull() || Picture1->pixmap().devicePixelRatio() != ratio)) {
    Picture1->setPixmap(PictureAtDensity(u"decor", Picture1->size(), ratio));
  }
  if (shownPicture_ > 0) SetPicture(shownPicture_);
}

// The side picture is drawn just after the window first appears, so that
// drawing it never delays the window; by then the screen, and with it the
// pixel density, is known.
void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (QWindow* handle = windowHandle(); handle != nullptr) {
    connect(handle, &QWindow::screenChanged, this, &frmMain::RedrawPictures, Qt::UniqueConnection);
  }
  QTimer::singleShot(0, this, &frmMain::RedrawPictures);
}

}  // namespace orvane
