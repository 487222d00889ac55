#include "forms/date_time.h"

#include <ctime>

namespace forms {
namespace {

using namespace std::chrono;

hh_mm_ss<seconds> TimeOfDay(DateTime moment) { return hh_mm_ss(moment - floor<days>(moment)); }

}  // namespace

DateTime CurrentDateTime() {
  // Not std::time: its coarse clock still shows the old second just after a new one has begun.
  const std::time_t now = system_clock::to_time_t(system_clock::now());
  // localtime_r alone would never notice that the time zone has changed.
  tzset();
  std::tm local{};
  localtime_r(&now, &local);
  return DateTime(seconds(now + local.tm_gmtoff));
}

int HourPart(DateTime moment) { return static_cast<int>(TimeOfDay(moment).hours().count()); }
int MinutePart(DateTime moment) { return static_cast<int>(TimeOfDay(moment).minutes().count()); }
int SecondPart(DateTime moment) { return static_cast<int>(TimeOfDay(moment).seconds().count()); }

}  // namespace forms
