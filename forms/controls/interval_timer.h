#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "forms/container.h"

namespace forms {

// Raises Timer at every whole multiple of its interval on the wall clock, at most 64 times a
// second, while it is enabled and its form is loaded. It starts out enabled.
class IntervalTimer {
 public:
  struct Layout {
    std::chrono::milliseconds Interval;
  };

  IntervalTimer(Container& parent, Layout layout);
  ~IntervalTimer();

  void Enabled(bool enabled);

  std::function<void()> Timer;

 private:
  class Alarm;
  const std::unique_ptr<Alarm> alarm_;
};

}  // namespace forms
