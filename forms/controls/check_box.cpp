/*
 * Implements a two-state check box on a QCheckBox subclass that adds its own outline. The widget
 * holds the state, and its toggled signal is passed on to Click through Raise.
 */
#include "forms/controls/check_box.h"

#include <QCheckBox>
#include <QPainter>
#include <QStyleOptionButton>

#include "forms/qt/look.h"
#include "forms/qt/peer.h"
#include "forms/qt/strings.h"

namespace forms {
namespace {

// The style's own box has a dark border, which hardly shows on a dark desktop.
class CheckBoxWidget final : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 private:
  // The style paints first and the outline goes on top, in the highlight colour while the box has
  // the focus.
  void paintEvent(QPaintEvent* event) override {
    QCheckBox::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    DrawOutline(painter, style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this),
                hasFocus() ? palette().highlight().color() : OutlineColor(palette()));
  }
};

}  // namespace

CheckBox::CheckBox(Container& parent, int focusOrder, const ControlLayout& layout, int value)
    : Control(MakePeer<CheckBoxWidget>(ToQString(layout.Caption)), parent, focusOrder, layout) {
  // Comes before the connection, so that setting the first value raises no Click.
  Value(value);
  QObject::connect(&WidgetOf<QCheckBox>(*this), &QCheckBox::toggled, [this] { Raise(Click); });
}

int CheckBox::Value() const {
  return WidgetOf<QCheckBox>(*this).isChecked() ? kChecked : kUnchecked;
}

// Numbers other than kChecked clear the box. Setting the value it already has raises no Click, as
// toggled reports only changes.
void CheckBox::Value(int value) { WidgetOf<QCheckBox>(*this).setChecked(value == kChecked); }

}  // namespace forms
