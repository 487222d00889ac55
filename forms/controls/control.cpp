/*
 * Ties a widget to its container, its form's focus order and its exact bounds. The setters change
 * bounds_ and then call Place, which alone moves the widget; handlers run through the form's
 * window.
 */
#include "forms/controls/control.h"

#include "forms/error.h"
#include "forms/qt/form_window.h"
#include "forms/qt/peer.h"
#include "forms/qt/pixels.h"
#include "forms/qt/strings.h"

namespace forms {

Control::Control(Peer peer, Container& parent, int focusOrder, const ControlLayout& layout)
    : Container(std::move(peer)), bounds_(layout.Bounds) {
  QWidget& widget = WidgetOf(*this);
  widget.setParent(parent.peer().interior);
  widget.setToolTip(ToQString(layout.ToolTip));
  // The widget needs its parent by now, as its form is looked up from it.
  FormWindow::Of(widget).AddToFocusOrder(focusOrder, widget);
  Place();
}

void Control::Left(Twips left) {
  bounds_.Left = left;
  Place();
}

void Control::Top(Twips top) {
  bounds_.Top = top;
  Place();
}

void Control::Width(Twips width) {
  // Throws before bounds_ is touched, so a refused width changes nothing.
  if (!(width >= 0)) throw Error("negative width");
  bounds_.Width = width;
  Place();
}

void Control::Enabled(bool enabled) { WidgetOf(*this).setEnabled(enabled); }

void Control::Raise(const std::function<void()>& handler) {
  FormWindow::Of(WidgetOf(*this)).Raise(handler);
}

// Converts the exact bounds afresh each time, so rounding does not add up over several moves.
void Control::Place() { WidgetOf(*this).setGeometry(ToPixels(bounds_)); }

}  // namespace forms
