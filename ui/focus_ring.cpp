/*
 * Keeps a painted ring over the focused control of its parent area. Application focus changes, and
 * the watched control's moves, resizes, shows and hides, all call Refresh. Follow then moves the
 * event filter to the new control and either hides the ring or calls Place, which sizes the ring
 * from RingedArea plus kWidth and kGap and raises it above its siblings.
 */
#include "ui/focus_ring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "form/window_colours.h"

namespace orvane {

FocusRing::FocusRing(QWidget* area) : QWidget(area) {
  setObjectName(QStringLiteral("focusRing"));
  // The ring lies over the control, so mouse events must pass through it to reach the control.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this] { Refresh(); });
}

void FocusRing::Refresh() { Follow(window()->focusWidget()); }

QRect FocusRing::RingedArea(const QWidget& control) {
  const bool radio = qobject_cast<const QRadioButton*>(&control) != nullptr;
  const auto* option = qobject_cast<const QAbstractButton*>(&control);
  if (option == nullptr || (!radio && qobject_cast<const QCheckBox*>(&control) == nullptr))
    return control.rect();
  // The mark and the caption, one pixel in from the top and bottom, so that
  // the ring around one option of a tight pair stays off the other.
  QStyleOptionButton style;
  style.initFrom(&control);
  style.text = option->text();
  const QRect contents = control.style()->subElementRect(
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style, &control);
  // Mnemonic ampersands are not drawn, so they are removed before the caption is measured.
  const int captionWidth =
      control.fontMetrics().horizontalAdvance(QString(option->text()).remove(QLatin1Char('&')));
  // The right edge is clamped to the control's width so that a long caption cannot carry the ring
  // past the control.
  const int right = std::min(control.width(), contents.left() + captionWidth + 2);
  return QRect(0, 1, right, control.height() - 2);
}

void FocusRing::Follow(QWidget* control) {
  QWidget* area = parentWidget();
  // Only the current target is filtered. Because target_ is a QPointer, a deleted control reads as
  // null rather than dangling.
  if (target_ != control) {
    if (target_ != nullptr) target_->removeEventFilter(this);
    target_ = control;
    if (target_ != nullptr) target_->installEventFilter(this);
  }
  // The ring itself is excluded. isVisibleTo then hides the ring for a control inside a hidden
  // part of the area.
  const bool inArea = target_ != nullptr && area != nullptr && area->isAncestorOf(target_) && target_ != this;
  if (!inArea || !target_->isVisibleTo(area)) {
    hide();
    return;
  }
  Place();
}

void FocusRing::Place() {
  // Example: with kWidth 2 and kGap 1, the ring's widget reaches 3 pixels past the ringed area on
  // each side.
  constexpr int kMargin = kWidth + kGap;
  const QRect ringed = RingedArea(*target_);
  const QPoint origin = target_->mapTo(parentWidget(), ringed.topLeft());
  setGeometry(QRect(origin, ringed.size()).adjusted(-kMargin, -kMargin, kMargin, kMargin));
  show();
  raise();
  update();
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
  constexpr Rgb gold = colours::kFocusGold;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(gold.r, gold.g, gold.b));
  pen.setWidth(kWidth);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on its path, so the outline is inset by half its width to keep the whole
  // stroke inside the widget.
  const qreal half = kWidth / 2.0;
  painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 3, 3);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        Refresh();
        break;
      default:
        break;
    }
  }
  // The filter only observes; every event still reaches the target.
  return QWidget::eventFilter(watched, event);
}

}  // namespace orvane
