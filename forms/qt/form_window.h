#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <functional>
#include <map>

#include "forms/form.h"
#include "forms/qt/canvas.h"
#include "forms/qt/placement.h"

namespace forms {

// The window behind a Form. It turns what happens to the window into the form's events.
class FormWindow final : public QWidget {
 public:
  FormWindow(Form& form, const FormLayout& layout);

  // The window that a control's widget is in.
  static FormWindow& Of(const QWidget& widget);

  void Load();
  void Unload();
  bool IsLoaded() const { return loaded_; }

  // Runs an event's handler, if there is one and the form is loaded. An Error ends the handler.
  void Raise(const std::function<void()>& handler);

  void AddToFocusOrder(int place, QWidget& widget);
  void SetOuterSize(Axis axis, Twips size);
  void SetTopmost(bool topmost);
  void Display();

  Placement placement;
  Canvas canvas{*this};
  QAbstractButton* cancelButton = nullptr;

 private:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  void ApplyFocusOrder();
  void RaiseResize();

  Form& form_;
  const FormKind kind_;
  bool loaded_ = false;
  QSize sizeAtLastResize_;
  std::map<int, QWidget*> focusOrder_;
};

}  // namespace forms
