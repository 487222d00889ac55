#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/form.h"

// The ready-made dialogs. They are modal over a form, and German whatever the user's locale.
namespace forms {

// In Flags: open with Color selected.
inline constexpr std::int32_t kStartFromColor = 1;

class ColorDialog {
 public:
  ColorDialog(Form& owner, std::string_view caption) : owner_(owner), caption_(caption) {}

  // Returns when the dialog has closed. Color is then the direct colour that the user confirmed;
  // a cancel leaves it as it was.
  void ShowColor();

  ColorValue Color = kBlack;
  std::int32_t Flags = 0;

 private:
  Form& owner_;
  std::string caption_;
};

// A warning captioned with the application's title. Returns when the user has dismissed it.
void ShowWarning(Form& owner, std::string_view text, std::string_view detail);

}  // namespace forms
