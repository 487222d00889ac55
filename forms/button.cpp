#include "forms/button.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {
namespace {

// Qt's own button answers to Enter only by becoming its dialog's default button.
class ButtonWidget final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 private:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
      QPushButton::keyPressEvent(event);
    } else if (!event->isAutoRepeat()) {  // A key held down must not go on to the next window.
      click();
    }
  }
};

}  // namespace

Button::Button(Container& parent, int focusOrder, const ControlLayout& layout)
    : Control(MakePeer<ButtonWidget>(ToQString(layout.Caption)), parent, focusOrder, layout) {
  auto& button = WidgetOf<QPushButton>(*this);
  // Buttons in frames tend to share one caption; their tooltips tell them apart.
  if (qobject_cast<QGroupBox*>(button.parent())) button.setAccessibleName(button.toolTip());

  QObject::connect(&button, &QPushButton::clicked, [this] {
    // An access key clicks a moment later, by when another handler may be waiting in a dialog.
    if (!QApplication::activeModalWidget()) Raise(Click);
  });
}

CancelButton::CancelButton(Container& parent, int focusOrder, const ControlLayout& layout)
    : Button(parent, focusOrder, layout) {
  auto& button = WidgetOf<QPushButton>(*this);
  auto* escape = new QShortcut(Qt::Key_Escape, &button, &button, &QPushButton::click);
  escape->setAutoRepeat(false);
}

}  // namespace forms
