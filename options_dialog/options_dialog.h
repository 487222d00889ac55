#pragma once

#include <functional>
#include <vector>

#include "options_dialog/bindings.h"
#include "options_dialog/layout.h"

// The options dialog. Its controls are the only copy of the user's edits until "OK" saves them.
// However it closes, it brings the clock back, which reads its look from the store.
class frmVelmora_Settings final : public OptionsDialogLayout {
 public:
  explicit frmVelmora_Settings(std::function<void()> showClock);

 private:
  void Load() override;
  void Unload() override;
  void cmdOK_Click();
  void cmdCancel_Click();
  void chkLines_Click();
  void chkShadow_Click();
  void sstTab_Click();
  void tmrInfo_Timer();

  std::vector<Binding> Bindings();
  void PickColorWith(forms::Button& button, forms::PictureBox& preview);
  void StartInfoScroll();
  void StopInfoScroll();

  const std::function<void()> showClock_;
};
