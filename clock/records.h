#pragma once

#include <cstdint>

#include "forms/units.h"

namespace modVelmora_Main {

// The style of one hand.
struct PntStyle {
  forms::ColorValue Color = 0;
  std::uint8_t Thickness = 0;         // Pen width in pixels; 0 hides the hand.
  std::uint8_t LengthPercentage = 0;  // Of the dial's radius; above 100 it reaches past the rim.
};

// The dial: its colours, and its size and place in twips.
struct ClockBG {
  forms::ColorValue BorderColor = 0;
  std::int32_t BorderWidth = 0;  // Pen width in pixels; 0 keeps whichever was set last.
  forms::ColorValue ShadowColor = 0;
  forms::ColorValue FillColor = 0;
  std::int32_t FillStyle = 0;
  std::int32_t Radius = 0;
  std::int32_t CenterX = 0;
  std::int32_t CenterY = 0;
};

}  // namespace modVelmora_Main
