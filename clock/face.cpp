#include "clock/face.h"

#include "clock/shared_settings.h"
#include "forms/conversions.h"
#include "forms/error.h"
#include "forms/trigonometry.h"

namespace modVelmora_Main {
namespace {

using forms::ContinueOnError;
using forms::DrawingSurface;
using forms::ToInt32;

// A unit vector on the screen: x to the right, y downward.
struct Direction {
  double x;
  double y;
};

// Angles are degrees: 0 points to six o'clock, and they grow clockwise.
Direction DirectionOf(std::int32_t angle) {
  // These digits and this order of operations decide which way a hand's tip rounds at a half.
  constexpr double kPi = 3.14159265358979;
  const double radians = (angle * (kPi / 180)) * -1;
  return {forms::Sine(radians), forms::Cosine(radians)};
}

// Sets no fill style, so the first shadow on a fresh surface is only a ring.
void DrawShadow(DrawingSurface& surface, const ClockBG& dial) {
  ContinueOnError([&] { surface.DrawWidth(3); });
  ContinueOnError([&] { surface.FillColor(dial.ShadowColor); });
  ContinueOnError([&] {
    const double offset = 50 * (ToInt32(2.0 * dial.Radius) / 2400.0);
    surface.Circle(dial.CenterX + offset, dial.CenterY + offset, dial.Radius, dial.ShadowColor);
  });
}

void DrawDial(DrawingSurface& surface, const ClockBG& dial) {
  if (dial.BorderWidth != 0) ContinueOnError([&] { surface.DrawWidth(dial.BorderWidth); });
  ContinueOnError([&] { surface.FillColor(dial.FillColor); });
  ContinueOnError([&] { surface.FillStyle(dial.FillStyle); });
  ContinueOnError(
      [&] { surface.Circle(dial.CenterX, dial.CenterY, dial.Radius, dial.BorderColor); });
}

// The twelve hour marks, wider at twelve, three, six and nine.
void DrawLines(DrawingSurface& surface, const ClockBG& dial) {
  const double inward = dial.Radius - dial.Radius * 1.2;
  ContinueOnError([&] { surface.FillStyle(forms::kFillSolid); });
  for (int mark = 1; mark <= 12; ++mark) {
    ContinueOnError([&] { surface.DrawWidth(mark % 3 == 0 ? 4 : 2); });
    const Direction direction = DirectionOf(30 * mark);
    const double x = dial.CenterX + (direction.x * dial.Radius) / 1.2;
    const double y = dial.CenterY + (direction.y * dial.Radius) / 1.2;
    ContinueOnError(
        [&] { surface.Line(x, y, x + direction.x * inward, y + direction.y * inward, LineColor); });
  }
}

// One hand.
void DrawPointer(DrawingSurface& surface, const PntStyle& style, std::int32_t angle,
                 const ClockBG& dial) {
  if (style.Thickness == 0) return;
  ContinueOnError([&] { surface.DrawWidth(style.Thickness); });

  const Direction direction = DirectionOf(angle);
  const double length = (style.LengthPercentage / 100.0) * dial.Radius;
  double dx = 0;
  double dy = 0;
  ContinueOnError([&] { dx = ToInt32(direction.x * length); });
  ContinueOnError([&] { dy = ToInt32(direction.y * length); });
  ContinueOnError([&] {
    surface.Line(dial.CenterX, dial.CenterY, ToInt32(dial.CenterX + dx), ToInt32(dial.CenterY + dy),
                 style.Color);
  });
}

}  // namespace

void DrawClock(DrawingSurface& surface, const PntStyle& hourStyle, const PntStyle& minuteStyle,
               const PntStyle& secondStyle, const ClockBG& dial, forms::DateTime moment,
               bool shadow) {
  surface.Cls();
  if (shadow) DrawShadow(surface, dial);
  DrawDial(surface, dial);
  if (Lines) DrawLines(surface, dial);

  const int hour = forms::HourPart(moment);
  const int minute = forms::MinutePart(moment);
  const int second = forms::SecondPart(moment);
  DrawPointer(surface, hourStyle, ToInt32(((hour - 6) * 60 + minute) * 0.5), dial);
  DrawPointer(surface, minuteStyle, (minute - 30) * 6, dial);
  DrawPointer(surface, secondStyle, (second - 30) * 6, dial);
}

}  // namespace modVelmora_Main
