#pragma once

#include "forms/controls/control.h"

namespace forms {

// A bordered box filled with one colour. Controls in it are placed from the inside of the border
// and clipped to it.
class PictureBox final : public Control {
 public:
  PictureBox(Container& parent, int focusOrder, const ControlLayout& layout,
             ColorValue backColor = kButtonFace);

  ColorValue BackColor() const;
  void BackColor(ColorValue color);  // Throws Error for a number that is no colour.
};

}  // namespace forms
