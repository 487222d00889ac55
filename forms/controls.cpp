/*
 * Wraps Qt widgets as controls for forms. Each constructor makes its widget in a Peer and hands
 * that to Control; the methods get the widget back with WidgetOf, so the value or caption is held
 * by the widget alone. The check box, frame and slider use subclasses that paint part of their
 * look themselves, while the label is a plain QLabel.
 */
#include "forms/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStyleOptionButton>
#include <algorithm>

#include "forms/qt/convert.h"
#include "forms/qt/look.h"
#include "forms/qt/peer.h"

namespace forms {
namespace {

// The style's own box has a dark border, which hardly shows on a dark desktop.
class CheckBoxWidget final : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 private:
  // The outline comes after the base class has painted, or the style's own border would cover it.
  void paintEvent(QPaintEvent* event) override {
    QCheckBox::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    DrawOutline(painter, style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this),
                hasFocus() ? palette().highlight().color() : OutlineColor(palette()));
  }
};

// The style puts a group's border below its caption, where our layouts have their controls.
class FrameWidget final : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 private:
  // Does not call the base class, so the style's border and caption are not drawn as well.
  void paintEvent(QPaintEvent*) override {
    constexpr int kIndent = 5;
    constexpr int kGap = 3;
    const QSize text = fontMetrics().size(Qt::TextSingleLine, title());
    const QRect caption(kIndent, 0, text.width() + 2 * kGap, text.height());

    QPainter painter(this);
    painter.drawText(caption, Qt::AlignCenter, title());
    // The text must be drawn before this, since the clip shuts out the caption's rectangle to
    // leave a gap in the border.
    painter.setClipRegion(QRegion(rect()) - caption);
    // The top edge drops to the middle of the caption: for text 16 pixels high it starts at 8.
    DrawOutline(painter, rect().adjusted(0, text.height() / 2, 0, 0), OutlineColor(palette()));
  }
};

// Has a tick mark at every page step. The style's own marks need more height than most layouts
// give.
class SliderWidget final : public QSlider {
 public:
  using QSlider::QSlider;

 private:
  void paintEvent(QPaintEvent* event) override {
    // The marks go first, so that the slider is painted over them. Their painter has ended before
    // the base class opens its own.
    DrawTickMarks();
    QSlider::paintEvent(event);
  }

  void DrawTickMarks() {
    constexpr int kLength = 3;
    const int handle = style()->pixelMetric(QStyle::PM_SliderLength, nullptr, this);
    // Just below the centred handle, but still inside the widget: with a handle of 12, a height of
    // 24 gives 19, while a height of 16 gives 13 instead of 15.
    const int top = std::min((height() + handle) / 2 + 1, height() - kLength);
    QPainter painter(this);
    // Ends only because the page step is above zero, which the Slider constructor ensures.
    for (int tick = 0; tick <= maximum(); tick += pageStep()) {
      const int x = QStyle::sliderPositionFromValue(0, maximum(), tick, width() - handle);
      painter.fillRect(x + handle / 2, top, 1, kLength, OutlineColor(palette()));
    }
  }
};

}  // namespace

CheckBox::CheckBox(Container& parent, int focusOrder, const ControlLayout& layout, int value)
    : Control(MakePeer<CheckBoxWidget>(ToQString(layout.Caption)), parent, focusOrder, layout) {
  // Set before the signal is connected, so the starting value raises no Click.
  Value(value);
  QObject::connect(&WidgetOf<QCheckBox>(*this), &QCheckBox::toggled, [this] { Raise(Click); });
}

int CheckBox::Value() const {
  return WidgetOf<QCheckBox>(*this).isChecked() ? kChecked : kUnchecked;
}

// Only kChecked ticks the box; another number, such as 2, clears it.
void CheckBox::Value(int value) { WidgetOf<QCheckBox>(*this).setChecked(value == kChecked); }

Slider::Slider(Container& parent, int focusOrder, const Layout& layout)
    : Control(MakePeer<SliderWidget>(Qt::Horizontal), parent, focusOrder, layout) {
  auto& slider = WidgetOf<QSlider>(*this);
  slider.setRange(0, layout.Maximum);
  // A maximum of 200 gives steps of 20; for 5 the division gives 0, which is raised to 1.
  slider.setPageStep(std::max(1, layout.Maximum / 10));
  NameAfterFrame(slider);
}

std::int32_t Slider::Value() const { return WidgetOf<QSlider>(*this).value(); }

void Slider::Value(std::int32_t value) { WidgetOf<QSlider>(*this).setValue(value); }

Label::Label(Container& parent, int focusOrder, const ControlLayout& layout)
    : Control(MakePeer<QLabel>(ToQString(layout.Caption)), parent, focusOrder, layout) {
  WidgetOf<QLabel>(*this).setAlignment(Qt::AlignCenter);
}

void Label::Caption(std::string_view caption) {
  WidgetOf<QLabel>(*this).setText(ToQString(caption));
}

Frame::Frame(Container& parent, int focusOrder, const ControlLayout& layout)
    : Control(MakePeer<FrameWidget>(ToQString(layout.Caption)), parent, focusOrder, layout) {}

}  // namespace forms
