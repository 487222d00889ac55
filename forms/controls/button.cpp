#include "forms/controls/button.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include "forms/qt/peer.h"
#include "forms/qt/strings.h"

namespace forms {
namespace {

// Qt's own button answers to Enter only by becoming its dialog's default button.
class ButtonWidget final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 private:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      click();
    } else {
      QPushButton::keyPressEvent(event);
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

}  // namespace forms
