/*
 * Connects a routine's waits to the scheduler: each `co_await` notes in the shared `RoutineWait`
 * what to wait for, and `Advance` resumes from there.
 */
#include "engine/world/routine.h"

#include "engine/world/scheduler.h"
#include "engine/world/tween.h"
#include "engine/world/world.h"

namespace wrigglet {

RoutineWait& Routine::promise_type::Pause() {
  // Notes the innermost routine that waits, so that the next step resumes it and not its caller.
  wait_->resume = Handle::from_promise(*this);
  return *wait_;
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  Pause();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds duration) {
  Pause().untilTime = GameTime() + duration.count();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Unscaled wait) {
  Pause().untilUnscaledTime = World::Current().UnscaledTime() + wait.duration.count();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const Tween& tween) {
  Pause().tween.emplace(tween.State());
  return {};
}

bool Routine::Advance(RoutineWait& wait) {
  handle_.promise().wait_ = &wait;
  if (!wait.resume) wait.resume = handle_;
  wait.resume.resume();
  if (!handle_.done()) return true;
  // An inner routine's failure reaches its caller at the `co_await`; this passes on the outermost
  // one's.
  handle_.promise().RethrowFailure();
  return false;
}

}  // namespace wrigglet
