/*
 * Draws a group box whose border runs through the middle of its caption, in place of the style's
 * own painting.
 */
#include "forms/controls/frame.h"

#include <QGroupBox>
#include <QPainter>

#include "forms/qt/look.h"
#include "forms/qt/peer.h"
#include "forms/qt/strings.h"

namespace forms {
namespace {

// The style puts a group's border below its caption, where our layouts have their controls.
class FrameWidget final : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 private:
  void paintEvent(QPaintEvent*) override {
    constexpr int kIndent = 5;
    constexpr int kGap = 3;
    const QSize text = fontMetrics().size(Qt::TextSingleLine, title());
    const QRect caption(kIndent, 0, text.width() + 2 * kGap, text.height());

    QPainter painter(this);
    painter.drawText(caption, Qt::AlignCenter, title());
    // Keeps the border out of the caption's rectangle. The caption itself has to be drawn earlier,
    // or it would be clipped away too.
    painter.setClipRegion(QRegion(rect()) - caption);
    // Text 16 pixels high moves the top edge down by 8, level with the caption's middle.
    DrawOutline(painter, rect().adjusted(0, text.height() / 2, 0, 0), OutlineColor(palette()));
  }
};

}  // namespace

Frame::Frame(Container& parent, int focusOrder, const ControlLayout& layout)
    : Control(MakePeer<FrameWidget>(ToQString(layout.Caption)), parent, focusOrder, layout) {}

}  // namespace forms
