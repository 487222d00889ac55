#pragma once

#include <functional>

#include "forms/controls/control.h"

namespace forms {

// A command button. Enter presses it only while it has the focus; no form has a default button.
class Button : public Control {
 public:
  Button(Container& parent, int focusOrder, const ControlLayout& layout);

  std::function<void()> Click;
};

}  // namespace forms
