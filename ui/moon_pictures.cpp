#include "ui/moon_pictures.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "chart/signs.h"
#include "form/moon_day_line.h"
#include "ui/qt_text.h"

namespace orvane {
namespace {

const QColor kMoonDark(52, 50, 66);      // the unlit disc, faintly seen
const QColor kMoonLimb(24, 22, 30);      // its rim
const QColor kMoonLit(246, 238, 204);    // the sunlit part
const QColor kChangeMark(16, 16, 16);    // where the Moon changes sign
const QColor kBirthMark(255, 255, 255);  // the birth's minute
const QColor kNotch(64, 48, 32);         // hours 6, 12 and 18

constexpr double kMarkWidth = 2.0;  // pixels

// The lit part of a disc lit on the right. The limb bounds it on the right
// half; the terminator, a half ellipse whose half-width is |1 - 2k| of the
// radius, bounds it on the other side: towards the lit side for a crescent
// (k below a half), away from it for a gibbous Moon. Either way its area is
// k times the disc's: half the disc less or more half the ellipse.
QPainterPath LitPartOnTheRight(const QRectF& disc, double k) {
  const QPointF centre = disc.center();
  const double r = disc.width() / 2;
  const double a = r * std::fabs(1 - 2 * k);
  QPainterPath path;
  path.moveTo(centre.x(), disc.top());
  path.arcTo(disc, 90, -180);  // top, right, bottom
  const QRectF terminator(centre.x() - a, disc.top(), 2 * a, disc.height());
  path.arcTo(terminator, 270, k < 0.5 ? 180 : -180);  // bottom back to top
  path.closeSubpath();
  return path;
}

QString ClockLabel(int minute) { return FromUtf8(ClockText(std::clamp(minute, 0, kMinutesPerDay - 1))); }

// A text's box of `width` centred on x, kept inside [left, right].
QRectF LabelBox(double x, double width, double top, double height, double left, double right) {
  const double start = std::clamp(x - width / 2, left, std::max(left, right - width));
  return {start, top, width, height};
}

struct Stretch {
  int from = 0;  // first minute
  int to = 0;    // the minute after the last
  std::string_view sign;
};

std::vector<Stretch> Stretches(const MoonDay& day) {
  std::vector<Stretch> stretches;
  int from = 0;
  std::string_view sign = day.signAtStart;
  for (const MoonDayChange& change : day.changes) {
    stretches.push_back({from, change.minuteOfDay, sign});
    from = change.minuteOfDay;
    sign = change.to;
  }
  stretches.push_back({from, kMinutesPerDay, sign});
  return stretches;
}

}  // namespace

bool LitOnTheRight(bool waxing, bool southernSky) { return waxing != southernSky; }

void PaintMoon(QPainter& painter, const QRectF& disc, double illuminatedFraction, bool litOnRight) {
  const double k = std::clamp(illuminatedFraction, 0.0, 1.0);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kMoonDark);
  painter.drawEllipse(disc);
  QPainterPath lit = LitPartOnTheRight(disc, k);
  if (!litOnRight) {
    const double x = disc.center().x();
    lit = QTransform(-1, 0, 0, 1, 2 * x, 0).map(lit);  // mirrored about the vertical through the centre
  }
  painter.setBrush(kMoonLit);
  painter.drawPath(lit);
  // The rim lies just outside the disc, so that it takes nothing from the
  // lit part.
  const double rim = std::max(1.0, disc.width() / 64);
  QPen limb(kMoonLimb);
  limb.setWidthF(rim);
  painter.setPen(limb);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(disc.adjusted(-rim / 2, -rim / 2, rim / 2, rim / 2));
  painter.restore();
}

QRectF MoonDayBar(const QRectF& area, const QFont& font) {
  const double label = std::ceil(QFontMetricsF(font).height());
  return area.adjusted(0, label + 1, 0, 0);
}

double MinuteX(const QRectF& bar, int minute) {
  return bar.left() + bar.width() * std::clamp(minute, 0, kMinutesPerDay) / kMinutesPerDay;
}

QColor SignColour(std::string_view code) {
  for (int k = 0; k < kSignCount; ++k) {
    // Twelve hues round the colour wheel, Aries red to Pisces rose, so that
    // neighbouring signs always differ.
    if (kZodiac[static_cast<std::size_t>(k)].code == code) return QColor::fromHsv(k * 30, 110, 235);
  }
  return {190, 190, 190};
}

QColor ChangeMarkColour() { return kChangeMark; }
QColor BirthMarkColour() { return kBirthMark; }

void PaintMoonDay(QPainter& painter, const QRectF& area, const MoonDay& day, std::optional<int> birthMinute,
                  const QFont& font, const QColor& textColour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  const QRectF bar = MoonDayBar(area, font);
  const QFontMetricsF metrics(font);
  const double labelTop = area.top();
  const double labelHeight = bar.top() - 1 - area.top();

  // The bar: each stretch in its sign's colour, hours 6, 12 and 18 as
  // notches, each change as a dark mark and the birth as a light one.
  const std::vector<Stretch> stretches = Stretches(day);
  for (const Stretch& stretch : stretches) {
    painter.fillRect(QRectF(QPointF(MinuteX(bar, stretch.from), bar.top()),
                            QPointF(MinuteX(bar, stretch.to), bar.bottom())),
                     SignColour(stretch.sign));
  }
  for (const int hour : {6, 12, 18}) {
    const double x = std::round(MinuteX(bar, hour * 60));
    painter.fillRect(QRectF(x, bar.top(), 1, std::ceil(bar.height() / 3)), kNotch);
  }
  for (const MoonDayChange& change : day.changes) {
    painter.fillRect(QRectF(MinuteX(bar, change.minuteOfDay) - kMarkWidth / 2, labelTop + labelHeight - 2,
                            kMarkWidth, bar.bottom() - (labelTop + labelHeight - 2)),
                     kChangeMark);
  }
  if (birthMinute) {
    painter.fillRect(QRectF(MinuteX(bar, *birthMinute) - kMarkWidth / 2, bar.top(), kMarkWidth, bar.height()),
                     kBirthMark);
  }

  // Above the bar, while they do not crowd one another: the times of the
  // birth and of each change, then each sign's name over its stretch.
  std::vector<QRectF> taken;
  painter.setPen(textColour);
  const auto place = [&](const QString& text, double x, bool centred) {
    const double width = metrics.horizontalAdvance(text) + 2;
    const QRectF box = centred ? LabelBox(x, width, labelTop, labelHeight, area.left(), area.right())
                               : QRectF(x, labelTop, width, labelHeight);
    if (box.left() < area.left() || box.right() > area.right()) return false;
    const QRectF room = box.adjusted(-3, 0, 3, 0);
    if (std::any_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(room); })) {
      return false;
    }
    painter.drawText(box, Qt::AlignCenter, text);
    taken.push_back(room);
    return true;
  };
  // The marks' times, from the left: each over its mark, or else just
  // before or after it; before it straight away when the next mark is too
  // close for both to stand centred.
  struct Mark {
    double x;
    QString text;
  };
  std::vector<Mark> marks;
  if (birthMinute) {
    marks.push_back(
        {MinuteX(bar, *birthMinute),
         QCoreApplication::translate("orvane::MoonPictures", "Birth %1").arg(ClockLabel(*birthMinute))});
  }
  for (const MoonDayChange& change : day.changes) {
    marks.push_back({MinuteX(bar, change.minuteOfDay), ClockLabel(change.minuteOfDay)});
  }
  std::stable_sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.x < b.x; });
  const auto widthOf = [&](const QString& text) { return metrics.horizontalAdvance(text) + 2; };
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const Mark& mark = marks[i];
    const double width = widthOf(mark.text);
    const bool crowded =
        i + 1 < marks.size() && marks[i + 1].x - mark.x < (width + widthOf(marks[i + 1].text)) / 2 + 8;
    const bool placed = crowded
                            ? place(mark.text, mark.x - 4 - width, false) || place(mark.text, mark.x, true)
                            : place(mark.text, mark.x, true) || place(mark.text, mark.x - 4 - width, false);
    if (!placed) place(mark.text, mark.x + 4, false);
  }
  for (const Stretch& stretch : stretches) {
    const double from = MinuteX(bar, stretch.from);
    const double to = MinuteX(bar, stretch.to);
    // The sign's name as the reading writes it in the program's language.
    const QString name = QCoreApplication::translate("Sign", std::string(SignName(stretch.sign)).c_str());
    if (metrics.horizontalAdvance(name) + 2 > to - from) continue;
    // Centred over the stretch, or else at whichever end of it is free.
    if (place(name, (from + to) / 2, true)) continue;
    if (place(name, from + 4, false)) continue;
    place(name, to - 4 - metrics.horizontalAdvance(name) - 2, false);
  }
  painter.restore();
}

QImage MoonImage(double illuminatedFraction, bool litOnRight, QSize size, qreal ratio) {
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  PaintMoon(painter, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1), illuminatedFraction,
            litOnRight);
  return image;
}

QImage MoonDayImage(const MoonDay& day, std::optional<int> birthMinute, QSize size, qreal ratio,
                    const QFont& font, const QColor& textColour) {
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  PaintMoonDay(painter, QRectF(QPointF(0, 0), QSizeF(size)), day, birthMinute, font, textColour);
  return image;
}

MoonPicture::MoonPicture(QWidget* parent) : QWidget(parent) {}

void MoonPicture::SetMoon(double illuminatedFraction, bool litOnRight) {
  fraction_ = illuminatedFraction;
  litOnRight_ = litOnRight;
  update();
}

void MoonPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const double side = std::min(width(), height()) - 2;
  const QRectF disc((width() - side) / 2, (height() - side) / 2, side, side);
  PaintMoon(painter, disc, fraction_, litOnRight_);
}

MoonDayStrip::MoonDayStrip(QWidget* parent) : QWidget(parent) {}

void MoonDayStrip::SetDay(MoonDay day, std::optional<int> birthMinute,
                          std::optional<std::pair<int, int>> range) {
  day_ = std::move(day);
  birthMinute_ = birthMinute;
  range_ = range;
  update();
}

void MoonDayStrip::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintMoonDay(painter, QRectF(rect()), day_, birthMinute_, font(), palette().color(QPalette::WindowText));
  if (!range_) return;
  // The range: the bar lightened over its minutes and framed in the birth
  // mark's colour.
  const QRectF bar = MoonDayBar(QRectF(rect()), font());
  const QRectF span(QPointF(std::floor(MinuteX(bar, range_->first)), bar.top()),
                    QPointF(std::ceil(MinuteX(bar, range_->second + 1)), bar.bottom()));
  QColor veil = kBirthMark;
  veil.setAlpha(90);
  painter.fillRect(span, veil);
  painter.setPen(kBirthMark);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(span.adjusted(0, 0, -1, -1));
}

}  // namespace orvane
