/*
 * Pairs a control with a setting as two closures, one for each direction. The closures hold
 * references, so control and setting must outlive the Binding, and no value moves until one is
 * called.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "forms/controls/check_box.h"
#include "forms/controls/picture_box.h"
#include "forms/controls/slider.h"
#include "forms/conversions.h"

// Ties a control to the setting that it edits. Either direction may throw forms::Error.
struct Binding {
  std::function<void()> toControl;
  std::function<void()> toSetting;
};

inline Binding Bind(forms::PictureBox& preview, forms::ColorValue& color) {
  return {[&] { preview.BackColor(color); }, [&] { color = preview.BackColor(); }};
}

inline Binding Bind(forms::CheckBox& box, bool& flag) {
  // Any state other than kChecked is stored as false.
  return {[&] { box.Value(flag ? forms::kChecked : forms::kUnchecked); },
          [&] { flag = box.Value() == forms::kChecked; }};
}

inline Binding Bind(forms::Slider& slider, std::int32_t& number) {
  return {[&] { slider.Value(number); }, [&] { number = slider.Value(); }};
}

inline Binding Bind(forms::Slider& slider, std::uint8_t& number) {
  // A value outside 0 to 255 throws before the assignment, so number keeps its old value.
  return {[&] { slider.Value(number); }, [&] { number = forms::ToUInt8(slider.Value()); }};
}
