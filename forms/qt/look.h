#pragma once

#include <QPainter>
#include <QPalette>
#include <QWidget>

// How the controls present themselves, to the eye and to screen readers.
namespace forms {

// Layouts are fixed rectangles, so the style and the font must be ones that fit into them. The
// colours stay the desktop's.
void ChooseStyleAndFont();

// A colour for borders that shows on light and on dark desktops.
QColor OutlineColor(const QPalette& palette);

// A thin line with slightly rounded corners, just inside the rectangle.
void DrawOutline(QPainter& painter, const QRect& rect, const QColor& color);

// Gives a control without a caption that of the frame around it as its accessible name.
void NameAfterFrame(QWidget& widget);

}  // namespace forms
