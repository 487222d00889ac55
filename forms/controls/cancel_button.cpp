/*
 * Makes an ordinary Button and records its widget in the form's window as the cancel button.
 */
#include "forms/controls/cancel_button.h"

#include <QPushButton>

#include "forms/qt/form_window.h"
#include "forms/qt/peer.h"

namespace forms {

CancelButton::CancelButton(Container& parent, int focusOrder, const ControlLayout& layout)
    : Button(parent, focusOrder, layout) {
  auto& button = WidgetOf<QPushButton>(*this);
  // A plain assignment, so the last CancelButton made on a form replaces an earlier one.
  FormWindow::Of(button).cancelButton = &button;
}

}  // namespace forms
