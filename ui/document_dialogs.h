#pragma once
// The dialogs through which the reading leaves the window: where to save it
// and how to print it. Production code shows Qt's file and print dialogs
// (ui/qt_document_dialogs.h); tests give the answers in advance.

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace orvane {

enum class SavedFormat { Pdf, PlainText };

struct SaveTarget {
  QString path;
  SavedFormat format = SavedFormat::Pdf;
};

// The file-type choices of the save dialog, in the order offered.
inline constexpr const char* kPdfFilter = "PDF document (*.pdf)";
inline constexpr const char* kTextFilter = "Plain text (*.txt)";
inline constexpr const char* kCalendarFilter = "iCalendar file (*.ics)";

// The format and the final path for a name chosen in the save dialog: the
// name's own extension decides (".pdf" or ".txt", any case); without one the
// chosen file type decides and its extension is added.
SaveTarget SaveTargetFor(const QString& chosenPath, const QString& chosenFilter);

// Where the file dialogs open: the user's documents folder, or the home
// folder where there is none.
QString DocumentsFolder();

class DocumentDialogs {
 public:
  virtual ~DocumentDialogs() = default;
  // Where to save, starting from `suggestedName` in the user's documents
  // folder; nothing when the user cancels.
  virtual std::optional<SaveTarget> AskSaveTarget(QWidget* parent, const QString& suggestedName) = 0;
  // Lets the user choose and set up the printer; false when cancelled.
  virtual bool AskPrint(QWidget* parent, QPrinter& printer) = 0;
  // Where to export a calendar file (".ics" added when the name has no
  // extension); nothing when the user cancels. Qt's own save dialog unless
  // overridden.
  virtual std::optional<QString> AskCalendarFile(QWidget* parent, const QString& suggestedName);
};

}  // namespace orvane
