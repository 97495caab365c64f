#include "ui/filtered_line_edit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>
#include <memory>
#include <utility>

namespace orvane {
namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Rewrites the whole text to what the filter keeps. Changes made through the
// key, paste and drop paths are clean already; this catches the others.
class FilterValidator final : public QValidator {
 public:
  FilterValidator(KeyFilter filter, QObject* parent) : QValidator(parent), filter_(filter) {}

  State validate(QString& input, int& pos) const override {
    const FilteredText before = FilterInsertedText(filter_, input.left(pos).toStdU32String());
    const FilteredText all = FilterInsertedText(filter_, input.toStdU32String());
    if (all.message || FromUtf8(all.text) != input) {
      input = FromUtf8(all.text);
      pos = static_cast<int>(FromUtf8(before.text).size());
    }
    return Acceptable;
  }

 private:
  KeyFilter filter_;
};

// Keys that edit or navigate rather than type a character of the box's own:
// these never reach the per-character filter.
bool IsCommandKey(const QKeyEvent& event) {
  if (event.text().isEmpty()) return true;
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return true;
    default:
      return false;
  }
}

}  // namespace

FilteredLineEdit::FilteredLineEdit(KeyFilter filter, MessageSink showMessage, QWidget* parent)
    : QLineEdit(parent), filter_(filter), showMessage_(std::move(showMessage)) {
  setValidator(new FilterValidator(filter, this));
}

FilteredText FilteredLineEdit::Filter(const QString& text) const {
  return FilterInsertedText(filter_, text.toStdU32String());
}

void FilteredLineEdit::PasteFiltered() {
  if (isReadOnly()) return;
  const QString text = QGuiApplication::clipboard()->text();
  if (pasteHook_ && pasteHook_(text)) return;
  const FilteredText filtered = Filter(text);
  if (!filtered.text.empty()) insert(FromUtf8(filtered.text));
  if (filtered.message) showMessage_(*filtered.message);
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    PasteFiltered();
    event->accept();
    return;
  }
  // Enter, which the name filter lets through, is left unaccepted as a plain
  // line edit leaves it, so that a drop-down open under the box takes the
  // chosen row.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (IsCommandKey(*event) || (enter && filter_ == KeyFilter::Name)) {
    QLineEdit::keyPressEvent(event);
    return;
  }

  // Each character of the event passes, is replaced or is dropped; the
  // filter's message shows once per key press.
  QString kept;
  bool changed = false;
  std::optional<FormMessage> message;
  for (const char32_t c : event->text().toStdU32String()) {
    const KeyPressResult result = FilterKey(filter_, c);
    if (result.message && !message) message = result.message;
    if (result.key != std::u32string_view(&c, 1)) changed = true;
    kept += QString::fromUcs4(result.key.data(), static_cast<qsizetype>(result.key.size()));
  }
  if (message) showMessage_(*message);

  if (!changed) {
    QLineEdit::keyPressEvent(event);
  } else if (!kept.isEmpty()) {
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                       static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&replaced);
  }
  event->accept();
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  // The text being composed is shown as it stands; what the input method
  // commits goes through the filter like typed text, with its message.
  const QString committed = event->commitString();
  if (committed.isEmpty() || isReadOnly()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  const FilteredText filtered = Filter(committed);
  if (!filtered.message && FromUtf8(filtered.text) == committed) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent cleaned(event->preeditString(), event->attributes());
  cleaned.setCommitString(FromUtf8(filtered.text), event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&cleaned);
  event->accept();
  if (filtered.message) {
    // Shown once the event is over: the input method waits for its answer.
    QMetaObject::invokeMethod(
        this, [this, message = *filtered.message] { showMessage_(message); }, Qt::QueuedConnection);
  }
}

void FilteredLineEdit::dropEvent(QDropEvent* event) {
  const QMimeData* mime = event->mimeData();
  // Text dragged within the box is its own, already filtered, content.
  if (mime == nullptr || !mime->hasText() || isReadOnly() || event->source() == this) {
    QLineEdit::dropEvent(event);
    return;
  }
  if (pasteHook_ && pasteHook_(mime->text())) {
    event->acceptProposedAction();
    return;
  }
  const FilteredText filtered = Filter(mime->text());
  if (filtered.message) {
    // Shown once the drop is over: a modal box inside the drop would keep the
    // program the text was dragged from waiting for the drop's answer.
    QMetaObject::invokeMethod(
        this, [this, message = *filtered.message] { showMessage_(message); }, Qt::QueuedConnection);
  }
  if (filtered.text.empty()) {
    event->ignore();
    return;
  }
  setCursorPosition(cursorPositionAt(event->position().toPoint()));
  insert(FromUtf8(filtered.text));
  event->acceptProposedAction();
  setFocus(Qt::MouseFocusReason);
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  // The standard menu, with Paste taking the filtered path.
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
    disconnect(paste, &QAction::triggered, nullptr, nullptr);
    connect(paste, &QAction::triggered, this, &FilteredLineEdit::PasteFiltered);
  }
  menu->exec(event->globalPos());
}

}  // namespace orvane
