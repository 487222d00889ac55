#pragma once

#include <chrono>

namespace forms {

// A local date and time, to the second.
using DateTime = std::chrono::local_seconds;

DateTime CurrentDateTime();

int HourPart(DateTime moment);
int MinutePart(DateTime moment);
int SecondPart(DateTime moment);

}  // namespace forms
