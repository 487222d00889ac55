#pragma once

#include "clock/records.h"
#include "forms/date_time.h"
#include "forms/drawing_surface.h"

namespace modVelmora_Main {

// Clears the surface and draws the whole clock for one moment: shadow, dial, hour marks and hands.
// The marks follow the shared settings Lines and LineColor. What the surface refuses is left out.
void DrawClock(forms::DrawingSurface& surface, const PntStyle& hourStyle,
               const PntStyle& minuteStyle, const PntStyle& secondStyle, const ClockBG& dial,
               forms::DateTime moment, bool shadow);

}  // namespace modVelmora_Main
