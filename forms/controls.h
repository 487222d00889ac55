#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "forms/control.h"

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

// A horizontal slider from 0 to its maximum. A value outside that range moves to the nearest end.
class Slider final : public Control {
 public:
  struct Layout : ControlLayout {
    std::int32_t Maximum;
  };

  Slider(Container& parent, int focusOrder, const Layout& layout);

  std::int32_t Value() const;
  void Value(std::int32_t value);
};

// One line of centred text.
class Label final : public Control {
 public:
  Label(Container& parent, int focusOrder, const ControlLayout& layout);

  void Caption(std::string_view caption);
};

// A captioned border around a group of controls. To a screen reader they go by its caption.
class Frame final : public Control {
 public:
  Frame(Container& parent, int focusOrder, const ControlLayout& layout);
};

}  // namespace forms
