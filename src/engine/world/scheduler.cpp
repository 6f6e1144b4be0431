/*
 * Keeps tweens, delayed calls and routines in three lists and moves them on once per `Step`.
 * Adding one returns a handle to it. Cancelling only marks an entry, and the death of its owner
 * makes `Running` false; either way `Step` passes it over and `Sweep` frees it later. What an
 * entry runs goes through `Guard`, and a tween or routine that throws is ended.
 */
#include "engine/world/scheduler.h"

#include <cstdint>
#include <utility>

#include "engine/world/guard.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

// Seconds. Twelve steps of 1/60 s must count as 0.2 s, whichever way they were rounded.
constexpr double kTolerance = 1e-5;

bool Reached(double now, double due) { return now + kTolerance >= due; }

// Whatever is added during the pass has its first step in the next frame.
template <class State, class Step>
void StepEach(const std::vector<std::unique_ptr<State>>& states, Step step) {
  // A step may add entries and move the vector's storage, hence the index. The states themselves
  // stay put on the heap.
  for (std::size_t i = 0, count = states.size(); i < count; ++i) {
    if (states[i]->Running()) step(*states[i]);
  }
}

template <class State>
void DropEnded(std::vector<std::unique_ptr<State>>& states) {
  // Freed only once the list is whole again: a routine's locals may start something as they go.
  std::vector<std::unique_ptr<State>> ended;
  for (auto& state : states) {
    if (!state->Running()) ended.push_back(std::move(state));
  }
  if (!ended.empty()) std::erase(states, nullptr);
}

template <class State>
void EndOwnedBy(Owner owner, const std::vector<std::unique_ptr<State>>& states) {
  for (const auto& state : states) state->ended |= state->owner == owner;
}

}  // namespace

struct Scheduler::Call final : TaskState {
  explicit Call(Owner owner) : owner(owner) {}

  bool Running() const override { return !ended && owner.Alive(); }

  Owner owner;
  double due = 0;
  std::optional<Seconds> interval;
  std::function<void()> call;
};

struct Scheduler::Run final : TaskState {
  Run(Component& owner, Routine routine, std::string_view tag)
      : owner(owner), epoch(owner.routineEpoch_), routine(std::move(routine)), tag(tag) {}

  // `StopAllRoutines` raises the owner's epoch, which ends all runs begun under the old one: a run
  // with epoch 3 stops when the owner reaches 4, and one started after that goes on.
  bool Running() const override { return !ended && owner && owner->routineEpoch_ == epoch; }

  Ref<Component> owner;
  unsigned epoch;
  RoutineWait wait;
  Routine routine;
  std::string_view tag;
  std::int64_t lastFrame = 0;
};

Scheduler::Scheduler() = default;
// Defined here because destroying the lists needs the complete `Call` and `Run`.
Scheduler::~Scheduler() = default;

Task Scheduler::StartRoutine(Component& owner, Routine routine, std::string_view tag) {
  Run& run = *runs_.emplace_back(std::make_unique<Run>(owner, std::move(routine), tag));
  // The first step may itself start routines and grow `runs_`. `run` stays valid, as does the
  // pointer to `run.wait` that the routine keeps.
  Advance(run);
  return Task(run);
}

Task Scheduler::AddCall(Owner owner, Seconds delay, std::optional<Seconds> interval,
                        std::function<void()> call) {
  Call& added = *calls_.emplace_back(std::make_unique<Call>(owner));
  added.due = GameTime() + delay.count();
  added.interval = interval;
  added.call = std::move(call);
  return Task(added);
}

Tween Scheduler::AddTween(Owner owner, Seconds duration, std::function<void(float)> apply) {
  return Tween(
      *tweens_.emplace_back(std::make_unique<TweenState>(owner, duration, std::move(apply))));
}

void Scheduler::CancelCalls(Owner owner) { EndOwnedBy(owner, calls_); }

void Scheduler::CancelTweens(Owner owner) { EndOwnedBy(owner, tweens_); }

void Scheduler::Step() {
  // Tweens go first, so a routine that awaits one can go on in the frame in which it completes.
  StepEach(tweens_, StepTween);
  StepEach(calls_, StepCall);
  StepEach(runs_, StepRun);
}

void Scheduler::Sweep() {
  DropEnded(runs_);
  DropEnded(calls_);
  DropEnded(tweens_);
}

void Scheduler::StepTween(TweenState& tween) {
  tween.elapsed += tween.unscaled ? World::Current().UnscaledDeltaTime() : DeltaTime();
  if (tween.elapsed < 0) return;
  const bool last = Reached(tween.elapsed, tween.duration);
  // Halfway through 0.3 s, at 0.15, `t` is 0.5 before easing. A duration of 0 counts as last at
  // once, so it is never divided by.
  const float t = last ? 1 : static_cast<float>(tween.elapsed / tween.duration);
  if (!Guard("tween_catch", [&] { tween.apply(ApplyEase(tween.ease, t)); })) tween.ended = true;
  // `apply` may have cancelled the tween. It then ends without `completed`, and a routine awaiting
  // it ends too.
  if (tween.ended || !last) return;
  tween.ended = tween.completed = true;
  if (tween.onComplete && tween.listener.Alive()) Guard("tween_complete_catch", tween.onComplete);
}

void Scheduler::StepCall(Call& call) {
  if (!Reached(GameTime(), call.due)) return;
  if (call.interval) {
    // Counted from the last due time, not from now, so late frames add no drift. At most one call
    // is made per step: due at 1.0 with an interval of 0.5, a step at 2.2 calls once and leaves
    // 1.5 due for the next.
    call.due += call.interval->count();
  } else {
    call.ended = true;
  }
  Guard("delayed_call_catch", call.call);
}

void Scheduler::StepRun(Run& run) {
  const World& world = World::Current();
  RoutineWait& wait = run.wait;
  // The frame check keeps a routine started or resumed earlier in this frame from taking a second
  // step. `NextFrame` relies on it alone, as it sets no time.
  if (run.lastFrame == world.Frame() || !Reached(world.Time(), wait.untilTime) ||
      !Reached(world.UnscaledTime(), wait.untilUnscaledTime)) {
    return;
  }
  if (wait.tween) {
    const TweenState* awaited = wait.tween->Get();
    if (awaited != nullptr && awaited->Running()) return;
    run.ended = awaited == nullptr || !awaited->completed;
    // Cleared before `Advance`, in which the routine may set a new tween to wait for.
    wait.tween.reset();
  }
  if (!run.ended) Advance(run);
}

void Scheduler::Advance(Run& run) {
  run.lastFrame = World::Current().Frame();
  bool waits = false;
  Guard(run.tag, [&] { waits = run.routine.Advance(run.wait); });
  // `waits` stays false if the step threw, which ends the run. `|=` preserves a cancellation made
  // during the step.
  run.ended |= !waits;
}

}  // namespace wrigglet
