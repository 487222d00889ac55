#pragma once

#include <QColor>

#include "forms/units.h"

// The one place where colour values become Qt's colours, and back.
namespace forms {

// The number itself, if it is a colour. Throws Error otherwise.
ColorValue CheckedColor(ColorValue color);

// A system colour comes from the desktop's present palette. Throws Error for what is no colour.
QColor ToQColor(ColorValue color);
ColorValue ToColorValue(const QColor& color);

}  // namespace forms
