#pragma once

#include <functional>

#include "forms/controls/control.h"

namespace forms {

inline constexpr int kUnchecked = 0;
inline constexpr int kChecked = 1;

class CheckBox final : public Control {
 public:
  CheckBox(Container& parent, int focusOrder, const ControlLayout& layout, int value);

  int Value() const;
  void Value(int value);

  // Raised whenever the value changes, be it by the user or by code.
  std::function<void()> Click;
};

}  // namespace forms
