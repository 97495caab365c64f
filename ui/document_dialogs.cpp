/*
 * Shared helpers for the save and export dialogs. SaveTargetFor settles a saved file's format and
 * final path from the chosen name and file type, and DocumentsFolder gives the dialogs their
 * starting folder. AskCalendarFile is the default calendar-export dialog, and it opens in that
 * folder.
 */
#include "ui/document_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvane {

SaveTarget SaveTargetFor(const QString& chosenPath, const QString& chosenFilter) {
  const QString suffix = QFileInfo(chosenPath).suffix().toLower();
  if (suffix == QLatin1String("pdf")) return {chosenPath, SavedFormat::Pdf};
  if (suffix == QLatin1String("txt")) return {chosenPath, SavedFormat::PlainText};
  // Example: "notes" with the text filter becomes "notes.txt" as plain text, while "notes.doc"
  // with any other filter becomes "notes.doc.pdf" as PDF.
  if (chosenFilter == QLatin1String(kTextFilter))
    return {chosenPath + QStringLiteral(".txt"), SavedFormat::PlainText};
  return {chosenPath + QStringLiteral(".pdf"), SavedFormat::Pdf};
}

QString DocumentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return folder;
}

std::optional<QString> DocumentDialogs::AskCalendarFile(QWidget* parent, const QString& suggestedName) {
  QFileDialog dialog(parent, QCoreApplication::translate("orvane::DocumentDialogs", "Export Moon Calendar"),
                     DocumentsFolder());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({QString::fromLatin1(kCalendarFilter)});
  dialog.setDefaultSuffix(QStringLiteral("ics"));
  dialog.selectFile(suggestedName);
  // A dialog accepted with no file selected counts as cancelled, so constFirst below never runs on
  // an empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace orvane
