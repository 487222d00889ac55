#pragma once

#include "forms/controls/button.h"

namespace forms {

// The button that Esc presses, wherever on its form the focus is.
class CancelButton final : public Button {
 public:
  CancelButton(Container& parent, int focusOrder, const ControlLayout& layout);
};

}  // namespace forms
