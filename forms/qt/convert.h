#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

#include "forms/units.h"

// The one place where twips, colour values, texts and pictures become Qt's types, and back.
namespace forms {

inline constexpr double kTwipsPerPixel = 15;

inline double ToExactPixels(double twips) { return twips / kTwipsPerPixel; }
inline int ToPixels(double twips) { return qRound(ToExactPixels(twips)); }
inline Twips ToTwips(int pixels) { return static_cast<Twips>(pixels * kTwipsPerPixel); }

// Rounds the edges and not the size, so that equal margins stay equal and neighbours stay joined.
QRect ToPixels(const Rect& rect);

// The number itself, if it is a colour. Throws Error otherwise.
ColorValue CheckedColor(ColorValue color);

// A system colour comes from the desktop's present palette. Throws Error for what is no colour.
QColor ToQColor(ColorValue color);
ColorValue ToColorValue(const QColor& color);

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

// Where Qt finds a picture that the build has put into the program under this file name.
inline QString EmbeddedPath(std::string_view name) { return ":/" + ToQString(name); }

}  // namespace forms
