#pragma once

#include <chrono>

#include "forms/controls/button.h"
#include "forms/controls/interval_timer.h"
#include "forms/form.h"

// The main window as designed. The buttons stand here only until the first Resize.
class MainWindowLayout : public forms::Form {
 public:
  MainWindowLayout()
      : Form({.Caption = "Velmora",
              .Kind = forms::FormKind::SizableToolWindow,
              .ClientWidth = 2430,
              .ClientHeight = 2880}) {}

  forms::IntervalTimer tmrMain{*this, {.Interval = std::chrono::milliseconds(1000)}};
  forms::Button cmdOptions{*this, 0, {{120, 2160, 2175, 315}, "&Optionen", "Optionen anzeigen"}};
  forms::Button cmdQuit{*this, 1, {{120, 2520, 2175, 315}, "&Beenden", "Programm beenden"}};
};
