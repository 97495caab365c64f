#pragma once
// A label that reports a single left click, shown with a pointing hand. It
// takes the keyboard focus by Tab or a click, and Enter or Space press it as
// a click does.

#include <QLabel>

namespace orvane {

class ClickableLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace orvane
