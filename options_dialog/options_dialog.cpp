/*
 * Edits the clock's settings through a table of bindings. Load copies settings into controls, "OK"
 * copies them back and saves, and "Abbrechen" closes without copying. Both buttons end in Unload,
 * which shows the clock again. Beside that, a timer scrolls the credits while the info page is
 * selected.
 */
#include "options_dialog/options_dialog.h"

#include "clock/shared_settings.h"
#include "forms/application.h"
#include "forms/conversions.h"
#include "forms/error.h"
#include "forms/store.h"
#include "settings/stored_settings.h"

using namespace forms;
using namespace modVelmora_Main;
using namespace modVelmora_Registry;

namespace {

// In twips per tick, or one and two thirds logical pixels.
constexpr Twips kScrollStep = 25;
// A little past the picture's end, for a moment of black before it starts again.
constexpr Twips kScrollEnd = -23000;

}  // namespace

frmVelmora_Settings::frmVelmora_Settings(std::function<void()> showClock)
    : showClock_(std::move(showClock)) {
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  chkLines.Click = [this] { chkLines_Click(); };
  chkShadow.Click = [this] { chkShadow_Click(); };
  sstTab.Click = [this] { sstTab_Click(); };
  tmrInfo.Timer = [this] { tmrInfo_Timer(); };

  PickColorWith(cmdChangeBackgroundColor, picBackgroundColor);
  PickColorWith(cmdChangeShadowColor, picShadowColor);
  PickColorWith(cmdChangeFillColor, picFillColor);
  PickColorWith(cmdChangeBorderColor, picBorderColor);
  PickColorWith(cmdChangeLineColor, picLineColor);
  PickColorWith(cmdChangePntHourColor, picPntHourColor);
  PickColorWith(cmdChangePntMinuteColor, picPntMinuteColor);
  PickColorWith(cmdChangePntSecondColor, picPntSecondColor);
}

// Covers every setting of the stored look except BGBorderWidth, which has no control here and is
// saved with the value it was loaded with.
std::vector<Binding> frmVelmora_Settings::Bindings() {
  return {
      Bind(picBackgroundColor, ClockBackgroundColor),
      Bind(chkLines, Lines),
      Bind(sldSize, ClockSizePercentage),
      Bind(chkAlwaysForeground, ClockTopMost),
      Bind(picBorderColor, BGBorderColor),
      Bind(picFillColor, BGFillColor),
      Bind(picLineColor, LineColor),
      Bind(picShadowColor, BGShadowColor),
      Bind(chkShadow, ClockShadow),
      Bind(picPntHourColor, PntHour.Color),
      Bind(sldPntHourThickness, PntHour.Thickness),
      Bind(sldPntHourLengthPercentage, PntHour.LengthPercentage),
      Bind(picPntMinuteColor, PntMinute.Color),
      Bind(sldPntMinuteThickness, PntMinute.Thickness),
      Bind(sldPntMinuteLengthPercentage, PntMinute.LengthPercentage),
      Bind(picPntSecondColor, PntSecond.Color),
      Bind(sldPntSecondThickness, PntSecond.Thickness),
      Bind(sldPntSecondLengthPercentage, PntSecond.LengthPercentage),
  };
}

void frmVelmora_Settings::Load() {
  // Each binding is guarded on its own, so a failure leaves one control at its design value and
  // the rest are still filled.
  for (const Binding& binding : Bindings()) ContinueOnError(binding.toControl);
  // With major 1 and minor 5 this reads "Version 1.05".
  lblVersion.Caption("Version " + NumberToText(Major()) + "." + TwoDigitText(Minor()));
  // Brings the timer in line with the page selected at opening, without waiting for a click.
  sstTab_Click();
}

void frmVelmora_Settings::Unload() { showClock_(); }

void frmVelmora_Settings::cmdOK_Click() {
  for (const Binding& binding : Bindings()) ContinueOnError(binding.toSetting);
  // After a failed save the dialog still closes. The clock then loads from the store again, so the
  // edits are lost; the warning names the file concerned.
  if (!SaveSettings()) {
    ShowWarning(*this, "Die Einstellungen konnten nicht gespeichert werden.", StorePath(Title()));
  }
  forms::Unload(*this);
}

void frmVelmora_Settings::cmdCancel_Click() { forms::Unload(*this); }

void frmVelmora_Settings::chkLines_Click() { fraLineColor.Enabled(chkLines.Value() != kUnchecked); }

void frmVelmora_Settings::chkShadow_Click() {
  fraShadowColor.Enabled(chkShadow.Value() != kUnchecked);
}

void frmVelmora_Settings::PickColorWith(Button& button, PictureBox& preview) {
  button.Click = [this, &preview] {
    // Without this the shared dialog would start from the colour picked for some other preview.
    cdgColor.Color = preview.BackColor();
    cdgColor.Flags = kStartFromColor;
    cdgColor.ShowColor();
    // Changes only the preview; the setting follows when "OK" runs the bindings.
    preview.BackColor(cdgColor.Color);
  };
}

void frmVelmora_Settings::sstTab_Click() {
  if (sstTab.Tab() == kInfoTab) {
    StartInfoScroll();
  } else {
    StopInfoScroll();
  }
}

void frmVelmora_Settings::StartInfoScroll() {
  // Each return to the page starts the credits from the beginning.
  picInfoContent.Top(0);
  tmrInfo.Enabled(true);
}

void frmVelmora_Settings::StopInfoScroll() { tmrInfo.Enabled(false); }

void frmVelmora_Settings::tmrInfo_Timer() {
  const Twips top = picInfoContent.Top();
  // From 0, 921 ticks reach -23025, the first position below kScrollEnd, and the next tick returns
  // to 0. The picture is out of view from -22500 on.
  picInfoContent.Top(top >= kScrollEnd ? top - kScrollStep : 0);
}
