#pragma once
// What screen readers are told about the window's own kinds of control.
//   - A drop-down list is named by its accessible name. Qt 6.4 on Linux
//     names it by its current item instead ("January", "0"), so that a
//     list of numbers cannot be told from the next one. Its current item is
//     its value and its text, read afresh whenever the program changes it.
//   - A clickable label is a link that can be pressed.
//   - A text box's list of matches (DropDownList) stands in the tree beside
//     its box, as a list whose rows are read as the keyboard reaches them
//     and pressed to choose them. Qt leaves pop-up windows out of the tree
//     altogether.

#include <QListView>
#include <QPointer>

namespace orvane {

// Registers the descriptions with Qt's accessibility; calling it again
// changes nothing. Called before the first control is made, so that no
// control is described without them.
void InstallAccessibleControls();

// The pop-up list of matches that a completer shows under a text box:
// setPopup(new DropDownList(box)). While it is shown a screen reader finds
// it after the box; Down reaches its rows, Enter chooses one, and when it
// closes the reader is told the box has the keyboard again.
class DropDownList final : public QListView {
  Q_OBJECT

 public:
  explicit DropDownList(QWidget* box);

  // The text box the list belongs to; null once that is gone.
  QWidget* Box() const { return box_; }

 protected:
  // Keys that edit go on to the box.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  // Tells a screen reader that the keyboard is in the box again.
  void FocusBackToBox();

  QPointer<QWidget> box_;
  bool typing_ = false;        // a key is on its way to the box
  bool rowAnnounced_ = false;  // a screen reader was last told a row has the focus
};

// The list the box shows its matches in, or null.
DropDownList* DropDownOf(const QWidget& box);

}  // namespace orvane
