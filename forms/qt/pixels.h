#pragma once

#include <QRect>

#include "forms/units.h"

// The one place where twips become Qt's pixels, and back.
namespace forms {

inline constexpr double kTwipsPerPixel = 15;

inline double ToExactPixels(double twips) { return twips / kTwipsPerPixel; }
inline int ToPixels(double twips) { return qRound(ToExactPixels(twips)); }
inline Twips ToTwips(int pixels) { return static_cast<Twips>(pixels * kTwipsPerPixel); }

// Rounds the edges and not the size, so that equal margins stay equal and neighbours stay joined.
QRect ToPixels(const Rect& rect);

}  // namespace forms
