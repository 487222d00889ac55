#pragma once

#include <string_view>

#include "forms/controls/control.h"

namespace forms {

// One line of centred text.
class Label final : public Control {
 public:
  Label(Container& parent, int focusOrder, const ControlLayout& layout);

  void Caption(std::string_view caption);
};

}  // namespace forms
