#pragma once
// The file dialogs of the remembered births' list: which CSV file to bring
// in and where to write the list. Production code shows Qt's file dialogs;
// tests give the answers in advance.

#include <QString>
#include <optional>

class QWidget;

namespace orvane {

class PeopleFileDialogs {
 public:
  virtual ~PeopleFileDialogs() = default;
  // The CSV file to import; nothing when the user cancels.
  virtual std::optional<QString> AskImportFile(QWidget* parent) = 0;
  // Where to export, starting from `suggestedName`; nothing when cancelled.
  virtual std::optional<QString> AskExportFile(QWidget* parent, const QString& suggestedName) = 0;
};

class QtPeopleFileDialogs final : public PeopleFileDialogs {
 public:
  std::optional<QString> AskImportFile(QWidget* parent) override;
  std::optional<QString> AskExportFile(QWidget* parent, const QString& suggestedName) override;
};

}  // namespace orvane
