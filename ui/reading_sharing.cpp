/*
 * Connects the main window's Copy Reading, Save Reading..., Print... and How to Use Orvane entries
 * to the reading held by SetReading. AddEntries creates the three reading entries disabled, and
 * only ReadingInView enables them while a reading is held; each handler also returns at once
 * without a reading. Saving and printing go through documents_, which is either the dialogs given
 * or a QtDocumentDialogs owned here, and pictures_ is called only when a PDF or printout is made.
 */
#include "ui/reading_sharing.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QTextDocument>
#include <string>

#include "form/checked_file.h"
#include "form/window_messages.h"
#include "ui/frm_help.h"
#include "ui/print_module.h"
#include "ui/qt_document_dialogs.h"
#include "ui/reading_printout.h"

namespace orvane {
namespace {

// "Moon Sign Reading for Ada", with the characters that file systems refuse
// or treat specially replaced by blanks.
QString SuggestedFileName(const ReadingDocument& document) {
  QString name = QString::fromStdString(document.title);
  // Any character other than a letter, digit, blank, hyphen or underscore becomes a blank; for
  // example, "Ada: 1/2" becomes "Ada  1 2", and simplified() then gives "Ada 1 2.pdf".
  for (QChar& c : name) {
    if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_'))
      continue;
    c = QLatin1Char(' ');
  }
  return name.simplified() + QStringLiteral(".pdf");
}

}  // namespace

ReadingSharing::ReadingSharing(QWidget& window, MessageBoxes& messages, DocumentDialogs* dialogs,
                               const PrintModule* printing, std::function<ReadingPictures()> pictures)
    : QObject(&window),
      window_(window),
      messages_(messages),
      documents_(dialogs),
      printing_(printing),
      pictures_(std::move(pictures)) {
  // After this, documents_ is never null, so the handlers use it without checking.
  if (documents_ == nullptr) {
    ownDialogs_ = std::make_unique<QtDocumentDialogs>();
    documents_ = ownDialogs_.get();
  }
}

ReadingSharing::~ReadingSharing() = default;

void ReadingSharing::AddEntries(QMenu* file, QAction* exitEntry, QMenu* help, QAction* firstHelpEntry) {
  // The entries belong to the window, as its other menu entries do.
  const auto entry = [this](const char* objectName, const char* caption, const QKeySequence& keys) {
    auto* action = new QAction(QCoreApplication::translate("orvane::ReadingSharing", caption), &window_);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(keys);
    return action;
  };
  QAction* mnuCopyReading =
      entry("mnuCopyReading", QT_TRANSLATE_NOOP("orvane::ReadingSharing", "&Copy Reading"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  QAction* mnuSaveReading =
      entry("mnuSaveReading", QT_TRANSLATE_NOOP("orvane::ReadingSharing", "&Save Reading..."),
            QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* mnuPrint = entry("mnuPrint", QT_TRANSLATE_NOOP("orvane::ReadingSharing", "&Print..."),
                            QKeySequence(Qt::CTRL | Qt::Key_P));
  // The two named separators bracket the three entries, all inserted before exitEntry in this
  // order.
  file->insertSeparator(exitEntry)->setObjectName(QStringLiteral("mnuFile1"));
  file->insertActions(exitEntry, {mnuCopyReading, mnuSaveReading, mnuPrint});
  file->insertSeparator(exitEntry)->setObjectName(QStringLiteral("mnuFile2"));
  // Only these three follow ReadingInView; the help entry is kept out and so is always enabled.
  entries_ = {mnuCopyReading, mnuSaveReading, mnuPrint};
  for (QAction* action : entries_) action->setEnabled(false);

  QAction* mnuHowTo = entry("mnuHowTo", QT_TRANSLATE_NOOP("orvane::ReadingSharing", "&How to Use Orvane"),
                            QKeySequence(Qt::Key_F1));
  help->insertAction(firstHelpEntry, mnuHowTo);

  connect(mnuCopyReading, &QAction::triggered, this, &ReadingSharing::mnuCopyReading_Click);
  connect(mnuSaveReading, &QAction::triggered, this, &ReadingSharing::mnuSaveReading_Click);
  connect(mnuPrint, &QAction::triggered, this, &ReadingSharing::mnuPrint_Click);
  connect(mnuHowTo, &QAction::triggered, this, &ReadingSharing::mnuHowTo_Click);
}

void ReadingSharing::ReadingInView(bool inView) {
  for (QAction* entry : entries_) {
    // SetReading does not touch the entries, so this must be called again after the reading
    // changes; the null check covers AddEntries not having run yet.
    if (entry != nullptr) entry->setEnabled(inView && reading_.has_value());
  }
}

void ReadingSharing::mnuCopyReading_Click() {
  if (!reading_) return;
  QApplication::clipboard()->setText(QString::fromStdString(ReadingText(*reading_)));
}

void ReadingSharing::mnuSaveReading_Click() {
  if (!reading_) return;
  const auto target = documents_->AskSaveTarget(&window_, SuggestedFileName(*reading_));
  // Without a target nothing is made or written.
  if (!target) return;
  // Only the PDF format calls pictures_; any other format writes the reading's plain text.
  const QByteArray bytes = target->format == SavedFormat::Pdf
                               ? ReadingPdf(*reading_, pictures_())
                               : QByteArray::fromStdString(ReadingText(*reading_));
  // The PDF is made in memory first, so that nothing is written until the
  // whole file is known; an existing file is replaced only once the new one
  // is on the disk.
  if (const auto error =
          WriteFileWhole(QFile::encodeName(target->path).toStdString(),
                         std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
    messages_.Show(SaveFailedMessage(target->path.toStdString(), *error), MessageIcon::Error);
  }
}

void ReadingSharing::mnuPrint_Click() {
  if (!reading_) return;
  QString error;
  // A print module given at construction is used as it is; otherwise InstalledPrintModule supplies
  // one or fills error, which is shown before printing stops.
  const PrintModule* printing = printing_ != nullptr ? printing_ : InstalledPrintModule(error);
  if (printing == nullptr) {
    messages_.Show(PrintFailedMessage(error.toStdString()), MessageIcon::Error);
    return;
  }
  // Both are passed as callbacks, so the printer dialog and the pictures run only when the module
  // calls them.
  const auto askPrinter = [this](QPrinter& printer) { return documents_->AskPrint(&window_, printer); };
  const auto printout = [this] { return ReadingPrintout(*reading_, pictures_()); };
  // Only the Failed outcome shows a message.
  if (printing->printReading(QString::fromStdString(reading_->title), askPrinter, printout) ==
      PrintOutcome::Failed) {
    messages_.Show(kMsgPrintFailed, MessageIcon::Error);
  }
}

void ReadingSharing::mnuHowTo_Click() {
  // help_ is a QPointer, so it turns null once the help window closes and deletes itself, and the
  // next click makes a new one.
  if (help_ == nullptr) {
    help_ = new frmHelp(&window_);
    help_->setAttribute(Qt::WA_DeleteOnClose);
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
}

}  // namespace orvane
