/*
 * Passes what is asked of a form on to the FormWindow that is its peer. Position and size are read
 * from the window's placement, drawing goes to its canvas, and showing and unloading go to the
 * Runtime. Form has no data of its own, so hWnd is the way to the state behind its members.
 */
#include "forms/form.h"

#include "forms/qt/form_window.h"
#include "forms/qt/peer.h"
#include "forms/qt/runtime.h"

namespace forms {

// The window receives *this before the form is constructed, so its constructor may keep the
// reference but must not call the form's members.
Form::Form(const FormLayout& layout) : Container(MakePeer<FormWindow>(*this, layout)) {}

WindowHandle Form::hWnd() const { return &WidgetOf<FormWindow>(*this); }

Twips Form::Left() const { return hWnd()->placement.Edge(Axis::X); }
Twips Form::Top() const { return hWnd()->placement.Edge(Axis::Y); }
Twips Form::Width() const { return hWnd()->placement.OuterSize(Axis::X); }
Twips Form::Height() const { return hWnd()->placement.OuterSize(Axis::Y); }
Twips Form::ScaleWidth() const { return hWnd()->placement.ClientSize(Axis::X); }
Twips Form::ScaleHeight() const { return hWnd()->placement.ClientSize(Axis::Y); }

void Form::Left(Twips left) { hWnd()->placement.SetEdge(Axis::X, left); }
void Form::Top(Twips top) { hWnd()->placement.SetEdge(Axis::Y, top); }
void Form::Width(Twips width) { hWnd()->SetOuterSize(Axis::X, width); }
void Form::Height(Twips height) { hWnd()->SetOuterSize(Axis::Y, height); }

void Form::BackColor(ColorValue color) { hWnd()->canvas.BackColor(color); }
void Form::Cls() { hWnd()->canvas.Cls(); }
void Form::DrawWidth(std::int32_t pixels) { hWnd()->canvas.DrawWidth(pixels); }
void Form::FillColor(ColorValue color) { hWnd()->canvas.FillColor(color); }
void Form::FillStyle(std::int32_t style) { hWnd()->canvas.FillStyle(style); }

void Form::Circle(double x, double y, double radius, ColorValue outline) {
  hWnd()->canvas.Circle(x, y, radius, outline);
}

void Form::Line(double x1, double y1, double x2, double y2, ColorValue color) {
  hWnd()->canvas.Line(x1, y1, x2, y2, color);
}

void Show(std::unique_ptr<Form> form) { Runtime::Current().Show(std::move(form)); }

// Inside a class derived from Form the event of the same name hides this function, so a handler
// has to call it as forms::Unload.
void Unload(Form& form) { Runtime::Current().Unload(form); }

void SetWindowPos(WindowHandle window, std::int32_t band, std::int32_t /*x*/, std::int32_t /*y*/,
                  std::int32_t /*cx*/, std::int32_t /*cy*/, std::int32_t flags) {
  // Any band other than HWND_TOPMOST takes the window out of the topmost ones.
  window->SetTopmost(band == HWND_TOPMOST);
  if (flags & SWP_SHOWWINDOW) window->Display();
}

}  // namespace forms
