#pragma once

#include <cstdint>

namespace forms {

// A twentieth of a typographic point; 15 make a logical pixel.
using Twips = float;

struct Rect {
  Twips Left = 0;
  Twips Top = 0;
  Twips Width = 0;
  Twips Height = 0;
};

// 0x00BBGGRR for a direct colour, or 0x80000000 plus an index for one of the desktop's colours.
using ColorValue = std::int32_t;

inline constexpr ColorValue kBlack = 0x00000000;
inline constexpr ColorValue kRed = 0x000000FF;
inline constexpr ColorValue kWhite = 0x00FFFFFF;
inline constexpr ColorValue kButtonFace = static_cast<ColorValue>(0x8000000F);

// One of the classic 16 colours, numbered from 0.
ColorValue PaletteColor(int index);

}  // namespace forms
