/*
 * Implements a horizontal slider on a QSlider subclass that paints its own tick marks. The widget
 * holds the value and keeps it within the range set by the constructor.
 */
#include "forms/controls/slider.h"

#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <algorithm>

#include "forms/qt/look.h"
#include "forms/qt/peer.h"

namespace forms {
namespace {

// Has a tick mark at every page step. The style's own marks need more height than most layouts
// give.
class SliderWidget final : public QSlider {
 public:
  using QSlider::QSlider;

 private:
  void paintEvent(QPaintEvent* event) override {
    // Drawn first, so that the slider's groove and handle lie over the marks.
    DrawTickMarks();
    QSlider::paintEvent(event);
  }

  void DrawTickMarks() {
    constexpr int kLength = 3;
    const int handle = style()->pixelMetric(QStyle::PM_SliderLength, nullptr, this);
    // The second bound keeps the marks visible in a low widget: with height 16 and handle 12, 15
    // becomes 13.
    const int top = std::min((height() + handle) / 2 + 1, height() - kLength);
    QPainter painter(this);
    for (int tick = 0; tick <= maximum(); tick += pageStep()) {
      // This is the handle's left edge at that value; half a handle more gives its middle.
      const int x = QStyle::sliderPositionFromValue(0, maximum(), tick, width() - handle);
      painter.fillRect(x + handle / 2, top, 1, kLength, OutlineColor(palette()));
    }
  }
};

}  // namespace

Slider::Slider(Container& parent, int focusOrder, const Layout& layout)
    : Control(MakePeer<SliderWidget>(Qt::Horizontal), parent, focusOrder, layout) {
  auto& slider = WidgetOf<QSlider>(*this);
  slider.setRange(0, layout.Maximum);
  // At least 1, or the loop in DrawTickMarks would never advance: a maximum of 5 divides to 0.
  slider.setPageStep(std::max(1, layout.Maximum / 10));
  NameAfterFrame(slider);
}

std::int32_t Slider::Value() const { return WidgetOf<QSlider>(*this).value(); }

void Slider::Value(std::int32_t value) { WidgetOf<QSlider>(*this).setValue(value); }

}  // namespace forms
