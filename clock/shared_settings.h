#pragma once

#include <cstdint>

#include "clock/records.h"
#include "forms/units.h"

// The look of the clock. All of it starts at zero: the main window fills it from the store each
// time it loads, and the options dialog writes its edits here before they are saved.
namespace modVelmora_Main {

inline PntStyle PntHour;
inline PntStyle PntMinute;
inline PntStyle PntSecond;

inline std::int32_t ClockSizePercentage = 0;  // Of the largest dial that fits.
inline bool ClockShadow = false;
inline forms::ColorValue ClockBackgroundColor = 0;
inline bool ClockTopMost = false;

inline forms::ColorValue BGBorderColor = 0;
inline std::int32_t BGBorderWidth = 0;  // Has no control; only the store changes it.
inline forms::ColorValue BGFillColor = 0;
inline std::int32_t BGFillStyle = 0;  // Has no control and is never stored.
inline forms::ColorValue BGShadowColor = 0;

inline bool Lines = false;  // The twelve hour marks.
inline forms::ColorValue LineColor = 0;

}  // namespace modVelmora_Main
