/*
 * Adds the time zone's current UTC offset, daylight saving included, to the system clock, keeping
 * fractions of a second.
 */
#include "engine/base/time.h"

#include <ctime>

namespace wrigglet {

LocalTime SystemLocalTime() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  return LocalTime(now.time_since_epoch()) + std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace wrigglet
