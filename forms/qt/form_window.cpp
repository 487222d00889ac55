/*
 * Passes a window's life on to its Form. Handlers go through Raise, which drops them unless the
 * form is loaded, so Load sets that flag first and Unload clears it last. Resize is raised after a
 * change by code as well as after Qt's resize event; the size noted in RaiseResize keeps the event
 * from reporting it again.
 */
#include "forms/qt/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

#include "forms/error.h"
#include "forms/qt/strings.h"
#include "forms/qt/x11.h"

namespace forms {
namespace {

// Not Qt::Tool for the tool window: some window managers would take its task-bar button away.
Qt::WindowFlags WindowFlags(FormKind kind) {
  return (kind == FormKind::FixedDialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

}  // namespace

// `placement` is declared first and resizes the widget, so size() is already the layout's client
// size here.
FormWindow::FormWindow(Form& form, const FormLayout& layout)
    : QWidget(nullptr, WindowFlags(layout.Kind)),
      placement(*this, layout.ClientWidth, layout.ClientHeight),
      form_(form),
      kind_(layout.Kind),
      sizeAtLastResize_(size()) {
  setWindowTitle(ToQString(layout.Caption));
  setAttribute(Qt::WA_OpaquePaintEvent);

  if (kind_ == FormKind::FixedDialog) {
    setFixedSize(size());
    placement.CenterOnScreen();
  } else {
    setMinimumSize(1, 1);
  }
}

FormWindow& FormWindow::Of(const QWidget& widget) {
  // The cast is unchecked: the widget's top-level window must be a FormWindow.
  return static_cast<FormWindow&>(*widget.window());
}

void FormWindow::Load() {
  loaded_ = true;
  // Focus is set before the Load handler runs, so that the handler can still move it.
  ApplyFocusOrder();
  Raise([this] { form_.Load(); });
  Display();
  RaiseResize();
}

void FormWindow::Unload() {
  Raise([this] { form_.Unload(); });
  loaded_ = false;
}

void FormWindow::Raise(const std::function<void()>& handler) {
  if (loaded_ && handler) ContinueOnError(handler);
}

void FormWindow::AddToFocusOrder(int place, QWidget& widget) { focusOrder_[place] = &widget; }

void FormWindow::ApplyFocusOrder() {
  QWidget* previous = nullptr;
  for (const auto& [place, widget] : focusOrder_) {
    // With a NoFocus widget at place 0 and others at 1 and 2, focus starts at 1 and Tab leads to
    // 2.
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) {
      setTabOrder(previous, widget);
    } else {
      widget->setFocus();
    }
    previous = widget;
  }
}

void FormWindow::SetOuterSize(Axis axis, Twips size) {
  const Twips before = placement.OuterSize(axis);
  placement.SetOuterSize(axis, size);
  // Compared in twips: a width going from 3000 to 3005 stays at 192 client pixels, so Qt sends no
  // event, yet the form gets its Resize.
  if (placement.OuterSize(axis) != before) RaiseResize();
}

void FormWindow::SetTopmost(bool topmost) {
  // QWidget::setWindowFlag would hide a window that is already shown.
  overrideWindowFlags(windowFlags().setFlag(Qt::WindowStaysOnTopHint, topmost));
  if (windowHandle()) windowHandle()->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

void FormWindow::Display() {
  if (isVisible()) return;
  // Makes the native window, which the next two steps need before it is shown.
  create();
  if (kind_ == FormKind::FixedDialog) KeepOutOfTaskBar(*windowHandle());
  placement.PrepareToShow();
  show();
  // Has a dialog show from the start which button Enter would press.
  setAttribute(Qt::WA_KeyboardFocusChange, kind_ == FormKind::FixedDialog);
}

void FormWindow::RaiseResize() {
  sizeAtLastResize_ = size();
  Raise([this] { form_.Resize(); });
}

void FormWindow::paintEvent(QPaintEvent*) { canvas.Paint(); }

void FormWindow::resizeEvent(QResizeEvent*) {
  if (size() != sizeAtLastResize_) RaiseResize();
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Openbox draws a minimize box regardless. With no task-bar button there would be no way back.
  if (event->type() == QEvent::WindowStateChange && kind_ == FormKind::FixedDialog &&
      isMinimized()) {
    QMetaObject::invokeMethod(
        this, [this] { setWindowState(Qt::WindowNoState); }, Qt::QueuedConnection);
  }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && cancelButton) {
    cancelButton->click();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();  // Closing is the runtime's job.
  // Qualified, because the member Unload would hide the free function.
  forms::Unload(form_);
}

}  // namespace forms
