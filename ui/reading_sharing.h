#pragma once
// The ways the reading leaves the main window: File's Copy Reading, Save
// Reading... and Print..., and Help's How to Use Orvane beside them.

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "form/message_boxes.h"
#include "reading/reading_export.h"

class QAction;
class QMenu;
class QWidget;

namespace orvane {

class DocumentDialogs;
class frmHelp;
struct PrintModule;
struct ReadingPictures;

class ReadingSharing final : public QObject {
 public:
  // `dialogs` and `printing` may be null: Qt's own dialogs are shown, and
  // the installed print module is loaded the first time the reading is
  // printed. `pictures` draws the reading's pictures for paper and PDF.
  ReadingSharing(QWidget& window, MessageBoxes& messages, DocumentDialogs* dialogs,
                 const PrintModule* printing, std::function<ReadingPictures()> pictures);
  ~ReadingSharing() override;

  // File's entries go before `exitEntry`, between separators; Help's before
  // `firstHelpEntry`.
  void AddEntries(QMenu* file, QAction* exitEntry, QMenu* help, QAction* firstHelpEntry);

  // The reading in the result panel, as a document to copy, save or print;
  // nothing when there is none.
  void SetReading(std::optional<ReadingDocument> document) { reading_ = std::move(document); }
  bool HasReading() const { return reading_.has_value(); }
  // Copy, Save and Print work on the reading in view.
  void ReadingInView(bool inView);

 private:
  void mnuCopyReading_Click();
  void mnuSaveReading_Click();
  void mnuPrint_Click();
  void mnuHowTo_Click();

  QWidget& window_;
  MessageBoxes& messages_;
  std::unique_ptr<DocumentDialogs> ownDialogs_;  // used when none is given
  DocumentDialogs* documents_ = nullptr;
  const PrintModule* printing_ = nullptr;
  std::function<ReadingPictures()> pictures_;
  std::optional<ReadingDocument> reading_;
  std::array<QAction*, 3> entries_{};  // Copy Reading, Save Reading..., Print...
  QPointer<frmHelp> help_;
};

}  // namespace orvane
