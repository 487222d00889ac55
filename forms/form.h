#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "forms/container.h"
#include "forms/drawing_surface.h"
#include "forms/units.h"

namespace forms {

// Both kinds of window ask for a close box, and for no minimize or maximize box.
enum class FormKind {
  SizableToolWindow,  // Stands where code puts it, and has a task-bar button.
  FixedDialog,        // Opens in the middle of the screen, and has none.
};

struct FormLayout {
  std::string_view Caption;
  FormKind Kind;
  Twips ClientWidth;
  Twips ClientHeight;
};

class FormWindow;
using WindowHandle = FormWindow*;

// A window with controls on it and a picture behind them. A derived class declares the controls as
// its members and overrides the events that it handles.
class Form : public Container, public DrawingSurface {
 public:
  // The outer frame on the screen. A value reads back exactly as set until the user changes it.
  // The setters throw Error for an edge that no screen can have or a size that leaves no client
  // area, and cut a size that is larger than the desktop.
  Twips Left() const;
  Twips Top() const;
  Twips Width() const;
  Twips Height() const;
  void Left(Twips left);
  void Top(Twips top);
  void Width(Twips width);
  void Height(Twips height);

  // The size of the client area.
  Twips ScaleWidth() const;
  Twips ScaleHeight() const;

  // Throws Error for a number that is no colour.
  void BackColor(ColorValue color);

  WindowHandle hWnd() const;

  void Cls() override;
  void DrawWidth(std::int32_t pixels) override;
  void FillColor(ColorValue color) override;
  void FillStyle(std::int32_t style) override;
  void Circle(double x, double y, double radius, ColorValue outline) override;
  void Line(double x1, double y1, double x2, double y2, ColorValue color) override;

 protected:
  explicit Form(const FormLayout& layout);

 private:
  friend class FormWindow;

  virtual void Load() {}    // Before the form is shown.
  virtual void Resize() {}  // At its first display, and at every change of its size.
  virtual void Unload() {}  // When it closes, whatever the cause, while its controls still exist.
};

// Raises the form's Load and shows it, modeless. The runtime owns it from here on.
// Does nothing once the application has been told to end.
void Show(std::unique_ptr<Form> form);

// Takes the form off the screen and raises its Unload. It gets no further event, and is freed
// after the running handler has returned. The application ends if no form is left by then.
void Unload(Form& form);

inline constexpr std::int32_t HWND_TOPMOST = -1;
inline constexpr std::int32_t HWND_NOTOPMOST = -2;
inline constexpr std::int32_t SWP_NOSIZE = 0x1;
inline constexpr std::int32_t SWP_NOMOVE = 0x2;
inline constexpr std::int32_t SWP_SHOWWINDOW = 0x40;

// Puts a window among those that stay above all others, or takes it out of them, and shows it if
// asked to. It never moves or sizes a window, so callers pass SWP_NOMOVE and SWP_NOSIZE.
void SetWindowPos(WindowHandle window, std::int32_t band, std::int32_t x, std::int32_t y,
                  std::int32_t cx, std::int32_t cy, std::int32_t flags);

}  // namespace forms
