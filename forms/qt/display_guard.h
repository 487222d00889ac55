#pragma once

namespace forms {

// When Qt cannot open a display it complains at length and aborts. While a DisplayGuard exists the
// process says so in one line instead, and exits with status 1. Other complaints come out later.
class DisplayGuard {
 public:
  DisplayGuard();
  ~DisplayGuard();
};

}  // namespace forms
