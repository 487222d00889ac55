/*
 * Sets the application's style and font, and gives controls an outline and an accessible name.
 */
#include "forms/qt/look.h"

#include <QApplication>
#include <QGroupBox>
#include <cmath>

namespace forms {

void ChooseStyleAndFont() {
  QApplication::setStyle("Fusion");
  QFont font("Liberation Sans");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  QApplication::setFont(font);
}

QColor OutlineColor(const QPalette& palette) {
  const QColor back = palette.color(QPalette::Active, QPalette::Window);
  const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
  // Three tenths of the way to the text: black on white gives a grey of 0.7.
  const auto mix = [](float from, float to) { return std::lerp(from, to, 0.3F); };
  return QColor::fromRgbF(mix(back.redF(), text.redF()), mix(back.greenF(), text.greenF()),
                          mix(back.blueF(), text.blueF()));
}

void DrawOutline(QPainter& painter, const QRect& rect, const QColor& color) {
  constexpr double kCornerRadius = 2;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(color);
  // Half a pixel inwards, the one-pixel pen covers whole pixels and the straight sides stay sharp.
  painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                          kCornerRadius);
  painter.restore();
}

void NameAfterFrame(QWidget& widget) {
  // Needs the parent to be set already; a later change of title is not followed.
  if (const auto* frame = qobject_cast<QGroupBox*>(widget.parent())) {
    widget.setAccessibleName(frame->title());
  }
}

}  // namespace forms
