#pragma once

#include <cstdint>

#include "forms/units.h"

namespace forms {

inline constexpr std::int32_t kFillSolid = 0;
inline constexpr std::int32_t kFillTransparent = 1;

// Something to draw on, in twips from its top-left corner. It keeps its picture until the next
// Cls, and its pen and fill until they are set again; a fresh one has pen width 1 and a
// transparent fill. A member that is given a value it cannot use throws Error and does nothing.
class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  virtual void Cls() = 0;
  virtual void DrawWidth(std::int32_t pixels) = 0;
  virtual void FillColor(ColorValue color) = 0;
  virtual void FillStyle(std::int32_t style) = 0;
  virtual void Circle(double x, double y, double radius, ColorValue outline) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, ColorValue color) = 0;
};

}  // namespace forms
