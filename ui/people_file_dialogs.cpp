/*
 * Implements the production dialogs as modal QFileDialogs that open in DocumentsFolder() and
 * return the first selected path, or nothing when cancelled. The import dialog takes only an
 * existing file and offers a CSV filter and a catch-all filter. The export dialog asks for a save
 * path under the CSV filter only.
 */
#include "ui/people_file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "ui/document_dialogs.h"

namespace orvane {
namespace {

constexpr const char* kCsvFilter = "CSV files (*.csv)";
constexpr const char* kAllFilter = "All files (*)";

}  // namespace

std::optional<QString> QtPeopleFileDialogs::AskImportFile(QWidget* parent) {
  QFileDialog dialog(parent, QCoreApplication::translate("orvane::PeopleFileDialogs", "Import Births"),
                     DocumentsFolder());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({QString::fromLatin1(kCsvFilter), QString::fromLatin1(kAllFilter)});
  // An accepted dialog with no selected file also counts as a cancel, so constFirst is never
  // reached on an empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtPeopleFileDialogs::AskExportFile(QWidget* parent, const QString& suggestedName) {
  QFileDialog dialog(parent, QCoreApplication::translate("orvane::PeopleFileDialogs", "Export Births"),
                     DocumentsFolder());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({QString::fromLatin1(kCsvFilter)});
  // The extension goes on before the dialog asks about replacing a file.
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  // This pre-fills the name box; a name typed without an extension gets ".csv" from the default
  // suffix.
  dialog.selectFile(suggestedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace orvane
