#pragma once

#include <cstdint>

#include "forms/controls/control.h"

namespace forms {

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

}  // namespace forms
