/*
 * Converts rectangles by their edges: 20 twips starting at 20 span pixels 1 to 3.
 */
#include "forms/qt/pixels.h"

namespace forms {

QRect ToPixels(const Rect& rect) {
  const int left = ToPixels(rect.Left);
  const int top = ToPixels(rect.Top);
  return {left, top, ToPixels(rect.Left + rect.Width) - left,
          ToPixels(rect.Top + rect.Height) - top};
}

}  // namespace forms
