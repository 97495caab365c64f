#pragma once
// The widget style the program runs with.

#include <QProxyStyle>

namespace orvane {

// The platform's own style, except that the menu bar's overflow button gets
// its icon only when the icon is first drawn or measured. Every menu bar asks
// for that icon while it is built, and Qt reads it from a PNG file by
// guessing the file's format, which loads every image plug-in (with the SVG
// library behind one of them) before the window can appear; the button shows
// only when the menus do not fit.
class StartupStyle final : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace orvane
