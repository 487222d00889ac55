/*
 * Provides two controls: a box with a border and a settable back colour, and a picture loaded from
 * the program's resources. Each control creates its own widget as its peer, and the widget does
 * the painting. The box's colour is stored in its widget, where BackColor changes it and the next
 * paint event reads it.
 */
#include "forms/picture_box.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include "forms/qt/convert.h"
#include "forms/qt/look.h"
#include "forms/qt/peer.h"

namespace forms {
namespace {

constexpr QMargins kBorder(2, 2, 2, 2);

class BoxWidget final : public QWidget {
 public:
  explicit BoxWidget(QSize size) {
    // The interior is laid out once, here: a box of 100 by 60 pixels gets one of 96 by 56 at (2,
    // 2).
    interior.setGeometry(QRect(QPoint(), size) - kBorder);
    setFocusPolicy(Qt::TabFocus);
    // When the focus moves to or from a widget inside, the box gets no focus event itself, so it
    // repaints at every change in the application.
    connect(qApp, &QApplication::focusChanged, this, qOverload<>(&QWidget::update));
  }

  QWidget interior{this};
  ColorValue backColor = kButtonFace;

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // What is inside has no border to show the focus with, so the box shows it for both.
    const bool focused = isAncestorOf(QApplication::focusWidget());
    painter.setBrush(focused ? palette().highlight() : palette().base());
    DrawOutline(painter, rect(), focused ? palette().highlight().color() : OutlineColor(palette()));
    // The interior is a plain child widget without a background of its own, so this colour shows
    // through it.
    painter.fillRect(interior.geometry(), ToQColor(backColor));
  }
};

class PictureWidget final : public QWidget {
 public:
  explicit PictureWidget(const QString& path) : picture_(path) {
    setFocusPolicy(Qt::TabFocus);
    // Qt no longer clears the widget before a paint event, so the picture has to cover it
    // entirely.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, picture_);
  }

  const QImage picture_;  // A QPixmap would live on in Qt's cache.
};

}  // namespace

PictureBox::PictureBox(Container& parent, int focusOrder, const ControlLayout& layout,
                       ColorValue backColor)
    : Control(MakePeer<BoxWidget>(ToPixels(layout.Bounds).size()), parent, focusOrder, layout) {
  auto& box = WidgetOf<BoxWidget>(*this);
  peer().interior = &box.interior;
  NameAfterFrame(box);
  BackColor(backColor);
}

ColorValue PictureBox::BackColor() const { return WidgetOf<BoxWidget>(*this).backColor; }

void PictureBox::BackColor(ColorValue color) {
  auto& box = WidgetOf<BoxWidget>(*this);
  // Throws before the assignment, so a refused number leaves the old colour in place.
  box.backColor = CheckedColor(color);
  box.update();
}

Picture::Picture(Container& parent, int focusOrder, const ControlLayout& layout,
                 std::string_view picture)
    : Control(MakePeer<PictureWidget>(EmbeddedPath(picture)), parent, focusOrder, layout) {}

}  // namespace forms
