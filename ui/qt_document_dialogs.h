#pragma once
// The document dialogs as the program shows them: Qt's file dialog, and the
// print dialog of the print module (loaded when it is first needed).

#include "ui/document_dialogs.h"

namespace orvane {

class QtDocumentDialogs final : public DocumentDialogs {
 public:
  std::optional<SaveTarget> AskSaveTarget(QWidget* parent, const QString& suggestedName) override;
  bool AskPrint(QWidget* parent, QPrinter& printer) override;
};

}  // namespace orvane
