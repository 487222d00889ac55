#pragma once

#include <functional>
#include <string_view>

#include "forms/container.h"
#include "forms/units.h"

namespace forms {

struct ControlLayout {
  Rect Bounds;                    // Within the control's container.
  std::string_view Caption = {};  // An "&" marks the access key.
  std::string_view ToolTip = {};
};

// What all visible controls share. Each is made from its container, its place in the form's focus
// order and its layout. Its measures are kept exactly, however they round on the screen.
class Control : public Container {
 public:
  Twips Top() const { return bounds_.Top; }
  Twips Height() const { return bounds_.Height; }
  void Left(Twips left);
  void Top(Twips top);
  void Width(Twips width);  // Throws Error for a negative one.

  // A disabled control takes no input, nor do the controls in it.
  void Enabled(bool enabled);

 protected:
  Control(Peer peer, Container& parent, int focusOrder, const ControlLayout& layout);

  void Raise(const std::function<void()>& handler);

 private:
  void Place();

  Rect bounds_;
};

}  // namespace forms
