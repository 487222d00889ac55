#pragma once

#include "forms/controls/control.h"

namespace forms {

// A captioned border around a group of controls. To a screen reader they go by its caption.
class Frame final : public Control {
 public:
  Frame(Container& parent, int focusOrder, const ControlLayout& layout);
};

}  // namespace forms
