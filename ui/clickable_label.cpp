#include "ui/clickable_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace orvane {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

// A click counts when the button goes up over the label it went down on.
void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
  const bool press = !event->isAutoRepeat() &&
                     (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier);
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (press) {
        event->accept();
        emit clicked();
        return;
      }
      break;
    default:
      break;
  }
  QLabel::keyPressEvent(event);
}

// A QLabel that takes the focus lays its text out through a text document,
// which sets plain text a pixel higher than a label without focus draws it.
// Plain text is drawn here as such a label draws it, so that taking the
// focus changes nothing on the screen; anything else is left to QLabel.
void ClickableLabel::paintEvent(QPaintEvent* event) {
  const bool rich =
      textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
  if (rich || text().isEmpty() || frameWidth() > 0 || indent() > 0 || hasSelectedText()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOption option;
  option.initFrom(this);
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  int flags = static_cast<int>(QStyle::visualAlignment(direction, alignment()));
  flags |= direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
  if (wordWrap()) flags |= Qt::TextWordWrap;
  style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), text(), foregroundRole());
}

}  // namespace orvane
