// Durations of game time, and the wall clock that offline earnings and event levels read.
#pragma once

#include <chrono>

namespace wrigglet {

using namespace std::chrono_literals;

/// Written `0.3s`, or `Seconds(value)` for a tuned number.
using Seconds = std::chrono::duration<float>;

/// A date and time as the device's clock shows it.
using LocalTime = std::chrono::local_time<std::chrono::duration<double>>;

/// The device's clock, in its time zone.
LocalTime SystemLocalTime();

}  // namespace wrigglet
