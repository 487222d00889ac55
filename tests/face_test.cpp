/*
 * Checks how DrawClock turns a time and a set of styles into circles and lines, without a window
 * or pixels. The fixture hands it a Recorder, which keeps each shape together with the pen and
 * fill in force at that moment, in drawing order. The tests then pick shapes by position: the
 * shadow if there is one, the dial, the marks if they are on, then the hour, minute and second
 * hands.
 */
#include "clock/face.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "clock/shared_settings.h"
#include "forms/error.h"

namespace modVelmora_Main {
namespace {

using namespace std::chrono_literals;
using forms::ColorValue;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;
using testing::Pointwise;

// One colour per part of the clock, so that a recorded shape tells which part it is. kNoFill is
// not drawn with; it marks shapes recorded without a fill.
enum : ColorValue { kNoFill = -1, kShadow = 1, kBorder, kFill, kMark, kHour, kMinute, kSecond };

struct Shape {
  ColorValue color;
  int pen;
  ColorValue fill;
  std::vector<double> at;  // x, y and radius of a circle; both ends of a line.
};

// Keeps the shapes drawn since the last Cls. It refuses negative pen widths.
struct Recorder final : forms::DrawingSurface {
  // Clears the shapes but not the pen, fill or style. These carry over from one drawing to the
  // next, and some tests rely on that.
  void Cls() override { shapes.clear(); }
  void DrawWidth(std::int32_t pixels) override {
    if (pixels < 0) throw forms::Error("refused");
    pen = pixels;
  }
  void FillColor(ColorValue color) override { fill = color; }
  void FillStyle(std::int32_t style) override { solid = style == 0; }
  void Circle(double x, double y, double radius, ColorValue color) override {
    shapes.push_back({color, pen, solid ? fill : kNoFill, {x, y, radius}});
  }
  void Line(double x1, double y1, double x2, double y2, ColorValue color) override {
    shapes.push_back({color, pen, kNoFill, {x1, y1, x2, y2}});
  }

  std::vector<Shape> shapes;
  int pen = 1;
  ColorValue fill = 0;
  bool solid = false;
};

// The coordinates may differ by 0.001, but their number must match: three for a circle, four for a
// line.
auto Is(ColorValue color, int pen, ColorValue fill, const std::vector<double>& at) {
  return AllOf(Field("color", &Shape::color, color), Field("pen", &Shape::pen, pen),
               Field("fill", &Shape::fill, fill),
               Field("at", &Shape::at, Pointwise(DoubleNear(0.001), at)));
}

class Face : public testing::Test {
 protected:
  // Lines and LineColor are shared settings, not parameters of DrawClock, so each test sets them
  // afresh. Without marks the hands directly follow the dial.
  Face() {
    Lines = false;
    LineColor = kMark;
  }

  // The date is an arbitrary whole number of days, so only the time of day matters. The result
  // refers to the recorder's own list, which the next call overwrites.
  const std::vector<Shape>& Draw(std::chrono::seconds time, bool shadow = false) {
    DrawClock(surface, hour, minute, second, dial, forms::DateTime(24h * 20000 + time), shadow);
    return surface.shapes;
  }

  Recorder surface;
  // Colour, thickness and length in percent of the dial's radius: 50 makes the hour hand 500 long
  // on a radius of 1000.
  PntStyle hour{kHour, 7, 50};
  PntStyle minute{kMinute, 6, 70};
  PntStyle second{kSecond, 5, 100};
  ClockBG dial{kBorder, 9, kShadow, kFill, 0, 1000, 1200, 1000};
};

TEST_F(Face, StacksShadowDialAndHandsAndOnlyTheFirstShadowIsARing) {
  // The fill style is still unset in the first drawing and solid from then on, so the same call
  // gives a ring first and a filled shadow second.
  for (const ColorValue shadowFill : {kNoFill, kShadow}) {
    EXPECT_THAT(Draw(4h + 30min + 15s, true),
                ElementsAre(Is(kShadow, 3, shadowFill, {1241.667, 1041.667, 1000}),
                            Is(kBorder, 9, kFill, {1200, 1000, 1000}),
                            Is(kHour, 7, kNoFill, {1200, 1000, 1554, 1354}),
                            Is(kMinute, 6, kNoFill, {1200, 1000, 1200, 1700}),
                            Is(kSecond, 5, kNoFill, {1200, 1000, 2200, 1000})));
  }
}

TEST_F(Face, MarksLieBetweenDialAndHandsAndAreWiderAtTheQuarters) {
  Lines = true;
  const std::vector<Shape>& shapes = Draw(0s);
  // One dial, twelve marks and three hands. The marks begin at seven o'clock and run clockwise, so
  // index 3 is nine, 6 is twelve and 12 is six. They reach from 5/6 of the radius inwards by a
  // fifth of it.
  ASSERT_EQ(shapes.size(), 16U);
  EXPECT_THAT(shapes[1], Is(kMark, 2, kNoFill, {783.333, 1721.688, 883.333, 1548.483}));
  EXPECT_THAT(shapes[3], Is(kMark, 4, kNoFill, {366.667, 1000, 566.667, 1000}));
  EXPECT_THAT(shapes[6], Is(kMark, 4, kNoFill, {1200, 166.667, 1200, 366.667}));
  EXPECT_THAT(shapes[12], Is(kMark, 4, kNoFill, {1200, 1833.333, 1200, 1633.333}));
}

TEST_F(Face, TheHandsMoveInWholeDegreesWithHalvesToEven) {
  const auto degreesPastTwelve = [](const Shape& hand) {
    const double radians = std::atan2(hand.at[2] - hand.at[0], hand.at[1] - hand.at[3]);
    return (std::lround(radians * 180 / std::numbers::pi) + 360) % 360;
  };
  // The hour hand moves half a degree a minute: 6:01 is 180.5 and goes to 180, 6:03 is 181.5 and
  // goes to 182. At 11:59 it rounds up to 360, which is 0. The 59 seconds added below must not
  // move either hand.
  const struct {
    std::chrono::minutes time;
    int hourHand, minuteHand;
  } cases[] = {
      {0min, 0, 0},          {1min, 0, 6},          {3h, 90, 0},          {6h + 1min, 180, 6},
      {6h + 3min, 182, 18},  {6h + 5min, 182, 30},  {6h + 7min, 184, 42}, {9h + 30min, 285, 180},
      {11h + 59min, 0, 354}, {23h + 59min, 0, 354},
  };
  for (const auto& [time, hourHand, minuteHand] : cases) {
    const std::vector<Shape>& shapes = Draw(time + 59s);
    EXPECT_EQ(degreesPastTwelve(shapes[1]), hourHand) << time.count();
    EXPECT_EQ(degreesPastTwelve(shapes[2]), minuteHand) << time.count();
  }
}

TEST_F(Face, AHandsTipRoundsHalvesToEven) {
  // Half of radius 1 is 0.5, which rounds to 0 and leaves the tip on the centre; half of radius 3
  // is 1.5, which rounds to 2.
  dial.Radius = 1;
  EXPECT_THAT(Draw(3h)[1].at, ElementsAre(1200, 1000, 1200, 1000));
  dial.Radius = 3;
  EXPECT_THAT(Draw(9h)[1].at, ElementsAre(1200, 1000, 1198, 1000));
}

TEST_F(Face, AnOutlineWithoutAUsableWidthInheritsThePen) {
  second.Thickness = 0;  // Hidden, so that the minute hand's pen is the last one set.
  for (const int width : {0, -1}) {
    dial.BorderWidth = width;
    // The dial takes over the shadow's pen of 3. Without a shadow it gets the 6 that the minute
    // hand left behind in the drawing before, so the order of these two calls matters.
    EXPECT_EQ(Draw(0s, true)[1].pen, 3);
    EXPECT_EQ(Draw(0s)[0].pen, 6);
    EXPECT_EQ(surface.shapes.back().color, kMinute);
  }
}

TEST_F(Face, WhatOverflowsIsLeftOutAndTheRestIsDrawn) {
  // The second hand would end at 1200 + 2147483647, beyond 32 bits, and 255 percent of this radius
  // is too large as well.
  dial.Radius = INT32_MAX;
  minute.LengthPercentage = 255;
  // No shadow; the minute hand's offset stays 0; the second hand's tip is out of range.
  EXPECT_THAT(Draw(15min + 15s, true),
              ElementsAre(Field(&Shape::color, kBorder), Field(&Shape::color, kHour),
                          Is(kMinute, 6, kNoFill, {1200, 1000, 1200, 1000})));
}

}  // namespace
}  // namespace modVelmora_Main
