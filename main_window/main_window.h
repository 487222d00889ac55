#pragma once

#include <functional>

#include "main_window/layout.h"

// The window with the clock. It reads every setting when it loads and stores them all when it
// closes, also when it only makes way for the options dialog.
class frmVelmora_Main final : public MainWindowLayout {
 public:
  explicit frmVelmora_Main(std::function<void()> showOptions);

 private:
  void Load() override;
  void Resize() override;
  void Unload() override;
  void tmrMain_Timer();
  void cmdOptions_Click();
  void cmdQuit_Click();

  const std::function<void()> showOptions_;
  bool storeWasRead_ = false;
};
