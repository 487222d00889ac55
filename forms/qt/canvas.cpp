/*
 * Records circles and lines as shapes and replays them, oldest first, whenever the widget is
 * painted. The pen and fill settings affect only shapes added later, because Add copies them into
 * each shape. Each change to the picture asks the widget for an update, and its paint event is
 * expected to call Paint.
 */
#include "forms/qt/canvas.h"

#include <QWidget>
#include <cmath>

#include "forms/drawing_surface.h"
#include "forms/error.h"
#include "forms/qt/colors.h"
#include "forms/qt/pixels.h"

namespace forms {
namespace {

constexpr int kWidestPen = 1000;

QPointF ToPoint(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) throw Error("not a point");
  return {ToExactPixels(x), ToExactPixels(y)};
}

}  // namespace

void Canvas::BackColor(ColorValue color) {
  backColor_ = CheckedColor(color);
  widget_.update();
}

// The back colour, pen and fill survive; only the shapes go. Until then the list grows with every
// shape, and each paint replays all of it.
void Canvas::Cls() {
  shapes_.clear();
  widget_.update();
}

void Canvas::DrawWidth(std::int32_t pixels) {
  if (pixels < 1 || pixels > kWidestPen) throw Error("not a pen width");
  penWidth_ = pixels;
}

void Canvas::FillColor(ColorValue color) { fillColor_ = CheckedColor(color); }

void Canvas::FillStyle(std::int32_t style) {
  if (style != kFillSolid && style != kFillTransparent) throw Error("not a fill style");
  filled_ = style == kFillSolid;
}

void Canvas::Circle(double x, double y, double radius, ColorValue outline) {
  if (!std::isfinite(radius) || radius < 0) throw Error("not a radius");
  // The checks and conversions come before Add, so a refused value leaves the picture unchanged. A
  // radius of 0 is allowed and gives a dot.
  Add(Disc{ToPoint(x, y), ToExactPixels(radius)}, outline);
}

void Canvas::Line(double x1, double y1, double x2, double y2, ColorValue color) {
  Add(QLineF(ToPoint(x1, y1), ToPoint(x2, y2)), color);
}

void Canvas::Add(std::variant<Disc, QLineF> geometry, ColorValue color) {
  // System colours are resolved here, once, so a shape keeps its colour when the palette changes,
  // while Paint looks up the background anew each time.
  shapes_.push_back({geometry, QPen(ToQColor(color), penWidth_, Qt::SolidLine, Qt::RoundCap),
                     filled_ ? QBrush(ToQColor(fillColor_)) : QBrush()});
  widget_.update();
}

void Canvas::Paint() const {
  QPainter painter(&widget_);
  painter.fillRect(widget_.rect(), ToQColor(backColor_));
  painter.setRenderHint(QPainter::Antialiasing);
  for (const Shape& shape : shapes_) {
    painter.setPen(shape.pen);
    painter.setBrush(shape.fill);
    std::visit([&](const auto& geometry) { Draw(painter, geometry); }, shape.geometry);
  }
}

void Canvas::Draw(QPainter& painter, const Disc& disc) const {
  const QRectF area = widget_.rect();
  const double halfPen = painter.pen().widthF() / 2;
  // No point of the widget is farther from the disc's centre than this: the way to the widget's
  // centre plus half its diagonal. For a centred disc on 300 by 400 pixels it is 250, so radius
  // 260 with a pen of 10 leaves the outline outside (255 > 250).
  const double farthest =
      QLineF(disc.center, area.center()).length() + QLineF(area.center(), area.topLeft()).length();
  if (disc.radius - halfPen > farthest) {
    // Only the inside shows, and tracing an outline of millions of pixels is slow.
    painter.fillRect(area, painter.brush());
  } else if (disc.radius <= halfPen) {
    // The pen covers the inside; Qt's outline would fold over itself and leave a hole.
    painter.setBrush(painter.pen().brush());
    // Only after the brush has taken the pen's colour, which this call discards.
    painter.setPen(Qt::NoPen);
    // Radius 3 with a pen of 10 gives a disc of radius 8, the outer edge of the stroke.
    painter.drawEllipse(disc.center, disc.radius + halfPen, disc.radius + halfPen);
  } else {
    painter.drawEllipse(disc.center, disc.radius, disc.radius);
  }
}

void Canvas::Draw(QPainter& painter, const QLineF& line) const { painter.drawLine(line); }

}  // namespace forms
