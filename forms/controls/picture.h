#pragma once

#include <string_view>

#include "forms/controls/control.h"

namespace forms {

// A box without a border that shows an embedded picture, which is decoded when the box is made.
class Picture final : public Control {
 public:
  Picture(Container& parent, int focusOrder, const ControlLayout& layout, std::string_view picture);
};

}  // namespace forms
