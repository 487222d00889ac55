/*
 * Tests the forms layer on its own: what a form and its drawing surface accept or refuse, what
 * then appears on the screen, how interval timers are paced, and how the current time follows the
 * time zone. Positions are given in twips, 15 to a pixel, while screenshots are read in pixels.
 */
#include <QScreen>
#include <cmath>

#include "forms/controls/interval_timer.h"
#include "forms/date_time.h"
#include "forms/error.h"
#include "tests/support/gui_test.h"

namespace forms {
namespace {

using namespace std::chrono;

// 100 pixels square.
struct BlankForm final : Form {
  BlankForm() : Form({"Blank", FormKind::SizableToolWindow, 1500, 1500}) {}
};

using Runtime = GuiTest;

TEST_F(Runtime, AFormRefusesImpossibleGeometryAndCutsItsSizeToTheDesktop) {
  BlankForm form;
  for (const Twips edge : {NAN, INFINITY, 500000.0F, -1e30F}) EXPECT_THROW(form.Left(edge), Error);
  // 360 twips are the height of the frame alone, and 365 would leave a third of a pixel inside it.
  for (const Twips size : {NAN, INFINITY, 360.0F, 365.0F, -1e30F}) {
    EXPECT_THROW(form.Height(size), Error);
  }
  // A refused value leaves the old one in place. The height is 1500 inside plus 360 for the frame.
  EXPECT_EQ(form.Left(), 0);
  EXPECT_EQ(form.Height(), 1860);

  form.Width(1e30F);
  EXPECT_EQ(form.Width(), QGuiApplication::primaryScreen()->size().width() * 15);
}

TEST_F(Runtime, ASurfaceRefusesWhatItCannotDrawAndKeepsItsPenAndFill) {
  BlankForm form;
  form.BackColor(kWhite);
  form.DrawWidth(10);
  form.FillColor(0x00FF00);
  for (const int width : {0, -1, INT32_MAX}) EXPECT_THROW(form.DrawWidth(width), Error);
  for (const ColorValue color : {0x01000000, -1, INT32_MIN + 25}) {
    EXPECT_THROW(form.BackColor(color), Error);
    EXPECT_THROW(form.FillColor(color), Error);
    EXPECT_THROW(form.Line(0, 0, 1500, 1500, color), Error);
  }

  // A ring of radius 30 pixels, so it covers (80, 50). That pixel is read again after Cls to see
  // that the ring is gone.
  form.Circle(750, 750, 450, kRed);
  EXPECT_EQ(Screenshot(form).pixelColor(50, 50), Qt::white) << "a fresh surface does not fill";
  form.FillStyle(kFillSolid);
  form.Cls();
  // The edge lies 20 pixels from the centre and the pen of 10 covers 65 to 75. Pixel 73 is blue
  // only if the refused widths left the pen as it was.
  form.Circle(750, 750, 300, 0xFF0000);
  const QImage picture = Screenshot(form);
  EXPECT_EQ(picture.pixelColor(50, 50), Qt::green);
  EXPECT_EQ(picture.pixelColor(73, 50), Qt::blue);
  EXPECT_EQ(picture.pixelColor(80, 50), Qt::white);
}

TEST_F(Runtime, CirclesFarLargerThanTheWindowOrSmallerThanThePenAreWhole) {
  BlankForm form;
  form.FillStyle(kFillSolid);
  form.FillColor(kWhite);
  form.DrawWidth(60);
  form.Circle(750, 750, INT32_MAX, kBlack);
  // The radius is about 3 pixels and the pen reaches 30 beyond it, so red must cover everything
  // from 17 to the centre without a hole.
  form.Circle(750, 750, 50, kRed);
  const QImage picture = Screenshot(form);
  EXPECT_EQ(picture.pixelColor(0, 0), Qt::white);
  for (int x = 20; x <= 50; ++x) EXPECT_EQ(picture.pixelColor(x, 50), Qt::red) << x;
}

TEST_F(Runtime, ATimerKeepsToTheWallClockWheneverItWasStarted) {
  const auto phase = [] { return system_clock::now().time_since_epoch() % 400ms; };
  auto& form = Open<BlankForm>();
  // Starts the timer in the middle of a beat. Were it to count from its own start, it would keep
  // firing near this phase and not in the first 100 ms.
  ASSERT_TRUE(QTest::qWaitFor([&] { return phase() > 150ms && phase() < 250ms; }));
  IntervalTimer timer(form, {400ms});
  bool onTheBeat = false;
  timer.Timer = [&] { onTheBeat |= phase() < 100ms; };
  EXPECT_TRUE(QTest::qWaitFor([&] { return onTheBeat; }));
}

TEST_F(Runtime, NoTimerFiresMoreThan64TimesASecond) {
  auto& form = Open<BlankForm>();
  const auto start = steady_clock::now();
  IntervalTimer timer(form, {1ms});
  int ticks = 0;
  timer.Timer = [&] { ++ticks; };
  QEventLoop loop;
  while (ticks < 34) loop.processEvents(QEventLoop::WaitForMoreEvents);
  // At 64 a second the 33 gaps between 34 ticks take about 515 ms.
  EXPECT_GE(steady_clock::now() - start, 500ms);
}

TEST(LocalTime, FollowsAChangeOfTimeZone) {
  qputenv("TZ", "UTC0");
  const DateTime utc = CurrentDateTime();
  qputenv("TZ", "EAST-5:30");
  // In TZ a minus means east of Greenwich, so this zone is 5:30 ahead. Rounding down to minutes
  // removes the moment that passes between the two calls.
  EXPECT_EQ(floor<minutes>(CurrentDateTime() - utc), 5h + 30min);
}

}  // namespace
}  // namespace forms
