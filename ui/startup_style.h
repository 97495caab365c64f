#pragma once
// The widget style the program runs with.

#include <QPixmap>
#include <QProxyStyle>
#include <optional>

namespace orvane {

// The platform's own style, drawn without reading any picture by guessing
// its format. Qt reads a picture file that way through every image plug-in
// it has, which loads them all (with the SVG library behind one of them).
//  - The menu bar's overflow button gets its icon only when the icon is first
//    drawn or measured. Every menu bar asks for that icon while it is built,
//    before the window can appear; the button shows only when the menus do
//    not fit.
//  - Under Fusion, a group box's frame is drawn here as Fusion draws it, from
//    Fusion's own frame picture read as the PNG it is. Fusion reads it by
//    guessing when it first paints a group box.
class StartupStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  // A menu bar's entry is as tall as for a Latin caption in any script:
  // Devanagari's faces have a taller line, which would make the bar, and
  // so the fixed window, taller in Hindi alone. The glyphs fit the Latin
  // line; only the face's extra leading is left out.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                         const QWidget* widget) const override;

 private:
  // Fusion's group-box frame, read on first use; null where it cannot be read.
  const QPixmap& FusionGroupBoxFrame() const;

  mutable std::optional<QPixmap> fusion_group_box_frame_;
};

}  // namespace orvane
