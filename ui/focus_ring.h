#pragma once
// A gold ring around whichever control of an area has the keyboard focus:
// two pixels wide, one pixel of the brown ground clear of the control, so
// that it stands against the brown on both sides whatever the control's own
// colours. It lies above the area's other widgets and lets the mouse through.

#include <QPointer>
#include <QWidget>

namespace orvane {

class FocusRing final : public QWidget {
 public:
  explicit FocusRing(QWidget* area);

  // Moves to the window's focus widget, or hides when that is outside the
  // area or not shown. Runs on every focus change; call it after showing or
  // hiding a part of the area while the window is not active.
  void Refresh();

  // Where the ring goes around `control`, in the control's own coordinates:
  // the whole control, or for an option button or check box its mark and
  // caption only.
  static QRect RingedArea(const QWidget& control);

  static constexpr int kWidth = 2;
  static constexpr int kGap = 1;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QWidget* control);
  void Place();

  QPointer<QWidget> target_;
};

}  // namespace orvane
