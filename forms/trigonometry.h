/*
 * Forwards to the standard sine and cosine, with angles in radians.
 */
#pragma once

#include <cmath>

namespace forms {

inline double Sine(double radians) { return std::sin(radians); }
inline double Cosine(double radians) { return std::cos(radians); }

}  // namespace forms
