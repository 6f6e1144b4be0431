// The clock of a time-limited level. The event waits a while, stays open until a stored time of
// day, and then waits again.
#pragma once

#include <string>

#include "core/constant.h"
#include "core/stored.h"
#include "engine/world/event.h"

namespace wrigglet {

class EventCountdown {
 public:
  EventCountdown(Stored<bool>& isEnabled, Stored<LocalTime>& endTime, Stored<bool>& watchedRv,
                 float Constant::*arrivalTime, float Constant::*activeTime);

  /// Every `Check` raises one of these. The game scene connects `Open` to showing the event's
  /// button, its icons and the time left ("01:05:09"), and `Closed` to hiding the button.
  Event<const std::string&> Open;
  Event<> Closed;

  /// Advances by one frame.
  void Check();

 private:
  void Wait();
  void CountDown();

  Stored<bool>& isEnabled_;
  Stored<LocalTime>& endTime_;
  Stored<bool>& watchedRv_;
  float Constant::*arrivalTime_;
  float Constant::*activeTime_;

  float waited_ = 0;  ///< Starts over at every launch.
  int secondsInText_ = -1;
  std::string text_;
};

}  // namespace wrigglet
