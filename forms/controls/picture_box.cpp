/*
 * Builds a box from two widgets: an outer one that paints border, focus and fill colour, and an
 * inner one that holds the child controls and clips them. The colour is kept in the outer widget,
 * and setting it asks for a repaint.
 */
#include "forms/controls/picture_box.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include "forms/qt/colors.h"
#include "forms/qt/look.h"
#include "forms/qt/peer.h"
#include "forms/qt/pixels.h"

namespace forms {
namespace {

constexpr QMargins kBorder(2, 2, 2, 2);

class BoxWidget final : public QWidget {
 public:
  explicit BoxWidget(QSize size) {
    // A box of 100 by 50 pixels gets an interior of 96 by 46 at (2, 2).
    interior.setGeometry(QRect(QPoint(), size) - kBorder);
    setFocusPolicy(Qt::TabFocus);
    // Focus moving between controls inside would not repaint the box by itself, so it listens to
    // the whole application.
    connect(qApp, &QApplication::focusChanged, this, qOverload<>(&QWidget::update));
  }

  // A member with a Qt parent: it is destroyed before the QWidget base, which therefore does not
  // delete it again.
  QWidget interior{this};
  ColorValue backColor = kButtonFace;

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // What is inside has no border to show the focus with, so the box shows it for both.
    const bool focused = isAncestorOf(QApplication::focusWidget());
    painter.setBrush(focused ? palette().highlight() : palette().base());
    DrawOutline(painter, rect(), focused ? palette().highlight().color() : OutlineColor(palette()));
    painter.fillRect(interior.geometry(), ToQColor(backColor));
  }
};

}  // namespace

PictureBox::PictureBox(Container& parent, int focusOrder, const ControlLayout& layout,
                       ColorValue backColor)
    : Control(MakePeer<BoxWidget>(ToPixels(layout.Bounds).size()), parent, focusOrder, layout) {
  auto& box = WidgetOf<BoxWidget>(*this);
  // Control parents its widget to the container's interior, so this puts later children inside the
  // border.
  peer().interior = &box.interior;
  NameAfterFrame(box);
  BackColor(backColor);
}

ColorValue PictureBox::BackColor() const { return WidgetOf<BoxWidget>(*this).backColor; }

void PictureBox::BackColor(ColorValue color) {
  auto& box = WidgetOf<BoxWidget>(*this);
  // A refused colour throws before the assignment, which leaves the old one in place.
  box.backColor = CheckedColor(color);
  box.update();
}

}  // namespace forms
