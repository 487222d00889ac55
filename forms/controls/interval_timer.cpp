#include "forms/controls/interval_timer.h"

#include <QTimer>
#include <algorithm>

#include "forms/qt/form_window.h"
#include "forms/qt/peer.h"

namespace forms {

using namespace std::chrono;

// Rings at the multiples of a period. It is aimed anew each time, so that it neither drifts nor
// stays out of step after the system time has been set.
class IntervalTimer::Alarm {
 public:
  Alarm(microseconds period, std::function<void()> ring) : period_(period), ring_(std::move(ring)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { OnTimeout(); });
    Start();
  }

  void Start() {
    const auto now = system_clock::now();
    due_ = now - now.time_since_epoch() % period_ + period_;
    timer_.start(ceil<milliseconds>(due_ - now));
  }

  void Stop() { timer_.stop(); }

 private:
  void OnTimeout() {
    const auto aimedAt = due_;
    Start();
    // Qt's clock is not the wall clock: if it ran ahead, the moment is still to come.
    if (due_ != aimedAt) ring_();
  }

  const microseconds period_;
  const std::function<void()> ring_;
  system_clock::time_point due_;
  QTimer timer_;
};

constexpr microseconds kShortestPeriod = microseconds(1s) / 64;

IntervalTimer::IntervalTimer(Container& parent, Layout layout)
    : alarm_(std::make_unique<Alarm>(
          std::max<microseconds>(layout.Interval, kShortestPeriod),
          [this, &window = FormWindow::Of(WidgetOf(parent))] { window.Raise(Timer); })) {}

IntervalTimer::~IntervalTimer() = default;

void IntervalTimer::Enabled(bool enabled) { enabled ? alarm_->Start() : alarm_->Stop(); }

}  // namespace forms
