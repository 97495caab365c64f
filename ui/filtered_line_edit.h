#pragma once
// A single-line text box whose every way of taking text goes through one of
// the key filters: typed characters one by one (with the filter's message),
// pasted and dropped text as a whole (one message when anything was dropped),
// text committed by an input method likewise, and, as a last guard, any other
// change (middle-click paste) silently cleaned by a validator.

#include <QLineEdit>
#include <functional>
#include <utility>

#include "form/key_filters.h"

namespace orvane {

class FilteredLineEdit final : public QLineEdit {
  Q_OBJECT

 public:
  using MessageSink = std::function<void(const FormMessage&)>;
  // Sees pasted or dropped text before the filter; returns true when it has
  // taken the text itself (a coordinate that fills several boxes).
  using PasteHook = std::function<bool(const QString&)>;

  FilteredLineEdit(KeyFilter filter, MessageSink showMessage, QWidget* parent = nullptr);

  // Inserts the clipboard's text at the cursor through the filter, unless
  // the paste hook takes it.
  void PasteFiltered();
  void SetPasteHook(PasteHook hook) { pasteHook_ = std::move(hook); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  FilteredText Filter(const QString& text) const;

  KeyFilter filter_;
  MessageSink showMessage_;
  PasteHook pasteHook_;
};

}  // namespace orvane
