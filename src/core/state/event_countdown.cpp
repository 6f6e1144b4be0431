/*
 * Alternates between waiting and being open, with one step for each Check. The stored flag and end
 * time let an open event carry on after a restart, while the wait is counted in memory alone. The
 * frame that ends the wait still raises Closed, so Open can come no sooner than the next Check.
 */
#include "core/state/event_countdown.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/state/stored_rules.h"
#include "engine/world/world.h"

namespace wrigglet {

EventCountdown::EventCountdown(Stored<bool>& isEnabled, Stored<LocalTime>& endTime,
                               Stored<bool>& watchedRv, float Constant::*arrivalTime,
                               float Constant::*activeTime)
    : isEnabled_(isEnabled),
      endTime_(endTime),
      watchedRv_(watchedRv),
      arrivalTime_(arrivalTime),
      activeTime_(activeTime) {}

void EventCountdown::Check() {
  if (isEnabled_) {
    CountDown();
  } else {
    Wait();
  }
}

void EventCountdown::Wait() {
  Closed.Raise();
  waited_ += DeltaTime();
  if (waited_ >= Constant::Get().*arrivalTime_) {
    isEnabled_ = true;
    endTime_ = SecondsFromNow(Constant::Get().*activeTime_);
  }
  // Cleared on every waiting frame, so each opening begins with it false.
  watchedRv_ = false;
}

void EventCountdown::CountDown() {
  // Without this, a missing or damaged end would read as a new default on every frame, and never
  // come.
  if (!endTime_.IsUsable()) endTime_ = endTime_.Get();
  const LocalTime end = endTime_;
  const double left = (end - World::Current().Now()).count();
  if (left <= 0) {
    Closed.Raise();
    waited_ = 0;
    isEnabled_ = false;
    return;
  }
  // Limited before the cast, because converting a double too large for int is undefined. The
  // fraction is cut off, so the last half second shows as 00:00:00 while the event is still open.
  const int seconds = static_cast<int>(std::min<double>(left, std::numeric_limits<int>::max()));
  // The text is rebuilt only when the whole second changes. For 3909 s there are 65 minutes, which
  // gives "01:05:09". Hours do not wrap at 24.
  if (seconds != secondsInText_) {
    secondsInText_ = seconds;
    const int minutes = seconds / 60;
    text_ = fmt::format("{:02}:{:02}:{:02}", minutes / 60, minutes % 60, seconds % 60);
  }
  Open.Raise(text_);
}

}  // namespace wrigglet
