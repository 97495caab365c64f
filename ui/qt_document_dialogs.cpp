/*
 * Shows the save dialog for a reading and passes print requests to the print module, loading it on
 * demand. The save dialog's default suffix follows the filter the user picks. SaveTargetFor then
 * turns the chosen path and filter into the target.
 */
#include "ui/qt_document_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "ui/print_module.h"

namespace orvane {

std::optional<SaveTarget> QtDocumentDialogs::AskSaveTarget(QWidget* parent, const QString& suggestedName) {
  const QString folder = DocumentsFolder();
  const QString pdf = QString::fromLatin1(kPdfFilter);
  const QString text = QString::fromLatin1(kTextFilter);

  QFileDialog dialog(parent, QCoreApplication::translate("orvane::DocumentDialogs", "Save Reading"), folder);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({pdf, text});
  // The extension goes on before the dialog asks about replacing a file.
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  // Picking the text filter makes a name without an extension end in ".txt"; any other filter
  // brings back ".pdf". The dialog is captured by reference and is also the connection's context,
  // so the lambda never outlives it.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, text](const QString& filter) {
    dialog.setDefaultSuffix(filter == text ? QStringLiteral("txt") : QStringLiteral("pdf"));
  });
  dialog.selectFile(suggestedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return SaveTargetFor(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
}

bool QtDocumentDialogs::AskPrint(QWidget* parent, QPrinter& printer) {
  // A printer exists only once the print module has made it.
  QString error;
  const PrintModule* printing = InstalledPrintModule(error);
  // When the module cannot be loaded, its error is dropped and the request reads as a cancel.
  return printing != nullptr && printing->askPrint(parent, printer);
}

}  // namespace orvane
