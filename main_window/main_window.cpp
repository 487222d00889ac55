#include "main_window/main_window.h"

#include <algorithm>

#include "clock/face.h"
#include "clock/shared_settings.h"
#include "forms/conversions.h"
#include "forms/date_time.h"
#include "forms/error.h"
#include "settings/stored_settings.h"

using namespace forms;
using namespace modVelmora_Main;
using namespace modVelmora_Registry;

namespace {

constexpr Twips kButtonMargin = 50;
constexpr std::int32_t kFallbackRadius = 50;

}  // namespace

frmVelmora_Main::frmVelmora_Main(std::function<void()> showOptions)
    : showOptions_(std::move(showOptions)) {
  tmrMain.Timer = [this] { tmrMain_Timer(); };
  cmdOptions.Click = [this] { cmdOptions_Click(); };
  cmdQuit.Click = [this] { cmdQuit_Click(); };
}

void frmVelmora_Main::Load() {
  storeWasRead_ = LoadSettings(*this);
  BGFillStyle = kFillSolid;
  ContinueOnError([&] { BackColor(ClockBackgroundColor); });
  SetWindowPos(hWnd(), ClockTopMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
  tmrMain_Timer();
}

// Stacks the buttons along the bottom edge, and fits the clock into the rest at once.
void frmVelmora_Main::Resize() {
  double top = ScaleHeight() - double{kButtonMargin};
  for (Button* button : {&cmdQuit, &cmdOptions}) {
    top -= button->Height();
    button->Left(kButtonMargin);
    ContinueOnError([&] { button->Width(ScaleWidth() - 2 * kButtonMargin); });
    button->Top(static_cast<Twips>(top));
  }
  tmrMain_Timer();
}

void frmVelmora_Main::Unload() {
  // Defaults that only stood in for an unreadable store must not replace it, should it be readable
  // by now. A save that fails does not hold up the closing.
  if (storeWasRead_) SaveSettings(*this);
}

// Draws the clock in the middle of the space above the buttons.
void frmVelmora_Main::tmrMain_Timer() {
  const double width = ScaleWidth();
  const double height = cmdOptions.Top();

  ClockBG dial{.BorderColor = BGBorderColor,
               .BorderWidth = BGBorderWidth,
               .ShadowColor = BGShadowColor,
               .FillColor = BGFillColor,
               .FillStyle = BGFillStyle};
  ContinueOnError([&] {
    dial.Radius = ToInt32((std::min(width, height) / 2) * (ClockSizePercentage / 100.0));
  });
  if (dial.Radius <= 0) dial.Radius = kFallbackRadius;
  ContinueOnError([&] { dial.CenterX = ToInt32(width / 2); });
  ContinueOnError([&] { dial.CenterY = ToInt32(height / 2); });

  DrawClock(*this, PntHour, PntMinute, PntSecond, dial, CurrentDateTime(), ClockShadow);
}

void frmVelmora_Main::cmdOptions_Click() {
  forms::Unload(*this);
  showOptions_();
}

void frmVelmora_Main::cmdQuit_Click() { forms::Unload(*this); }
