/*
 * Implements the style's three overrides. standardIcon passes every icon except the two toolbar
 * extension icons straight to the base style, and wraps those two in an engine that asks the base
 * style only on first use. drawPrimitive draws the group-box frame itself only under a base style
 * named fusion whose frame picture could be read. sizeFromContents can only lower a menu bar
 * item's height.
 */
#include "ui/startup_style.h"

#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include <qdrawutil.h>

#include "ui/vector_picture.h"

namespace orvane {
namespace {

// An icon that is made the first time it is drawn or measured.
class DeferredIconEngine final : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  // A clone copies make_ and icon_ as they stand, so a clone taken before first use makes its own
  // icon.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  // Every override comes through here, so whichever is called first builds the icon, which is then
  // kept for the engine's life.
  const QIcon& Icon() {
    if (!icon_) icon_ = make_();
    return *icon_;
  }

  std::function<QIcon()> make_;
  std::optional<QIcon> icon_;
};

// Fusion's space above a group box's frame, beside the title's height.
constexpr int kFusionGroupBoxTopMargin = 3;

}  // namespace

QIcon StartupStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton) {
    return QProxyStyle::standardIcon(icon, option, widget);
  }
  // The option and the widget may be gone by the time the icon is made; the
  // base style draws these two icons without them.
  const QStyle* base = baseStyle();
  // The engine keeps the raw base style pointer, so the base style must outlive any icon returned
  // here.
  return QIcon(new DeferredIconEngine([base, icon] { return base->standardIcon(icon, nullptr, nullptr); }));
}

void StartupStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  if (element != PE_FrameGroupBox || baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) != 0 ||
      FusionGroupBoxFrame().isNull()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // The frame starts below the title, unless the box has neither a title
  // nor a check box.
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  // A widget that is not a QGroupBox counts as titled.
  const bool bare = box != nullptr && !box->isCheckable() && box->title().isEmpty();
  // For a titled box, top is the larger of the indicator height and the font's line height, plus
  // 3; a 13-pixel indicator and a 16-pixel line give 19.
  const int top =
      bare ? kFusionGroupBoxTopMargin
           : qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                 kFusionGroupBoxTopMargin;
  // The picture is drawn as nine parts with 6-pixel unscaled corners over the option's rect
  // lowered by top.
  qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                    FusionGroupBoxFrame());
}

QSize StartupStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                     const QWidget* widget) const {
  QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
  // A taller item is measured again with its height set to the font's line height, and the smaller
  // height is kept; for example, 22-pixel content with a 17-pixel line is sized as for 17. The
  // width is left as first measured.
  if (type == CT_MenuBarItem && option != nullptr && contentsSize.height() > option->fontMetrics.height()) {
    const QSize latin = QProxyStyle::sizeFromContents(
        type, option, QSize(contentsSize.width(), option->fontMetrics.height()), widget);
    size.setHeight(std::min(size.height(), latin.height()));
  }
  return size;
}

const QPixmap& StartupStyle::FusionGroupBoxFrame() const {
  // The result is cached even when null, so a failed read is never retried.
  if (!fusion_group_box_frame_) {
    fusion_group_box_frame_ = QPixmap::fromImage(
        ReadPngPicture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")));
  }
  return *fusion_group_box_frame_;
}

}  // namespace orvane
