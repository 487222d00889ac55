#pragma once

#include <QLineF>
#include <QPainter>
#include <variant>
#include <vector>

#include "forms/units.h"

namespace forms {

// The picture behind a form's DrawingSurface. It keeps shapes and not pixels, so it takes next to
// no memory and is sharp on whichever screen the window is painted.
class Canvas final {
 public:
  explicit Canvas(QWidget& widget) : widget_(widget) {}

  void BackColor(ColorValue color);

  void Cls();
  void DrawWidth(std::int32_t pixels);
  void FillColor(ColorValue color);
  void FillStyle(std::int32_t style);
  void Circle(double x, double y, double radius, ColorValue outline);
  void Line(double x1, double y1, double x2, double y2, ColorValue color);

  // Paints the picture on the widget, from within its paint event.
  void Paint() const;

 private:
  struct Disc {
    QPointF center;
    double radius;
  };
  struct Shape {
    std::variant<Disc, QLineF> geometry;
    QPen pen;
    QBrush fill;
  };

  void Add(std::variant<Disc, QLineF> geometry, ColorValue color);
  void Draw(QPainter& painter, const Disc& disc) const;
  void Draw(QPainter& painter, const QLineF& line) const;

  QWidget& widget_;
  std::vector<Shape> shapes_;
  ColorValue backColor_ = kButtonFace;
  ColorValue fillColor_ = kBlack;
  bool filled_ = false;
  int penWidth_ = 1;
};

}  // namespace forms
