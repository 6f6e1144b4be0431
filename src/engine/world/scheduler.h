// Runs the world's tweens, delayed calls and routines. Game code reaches it through `Component` and
// the tween functions.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "engine/world/tween.h"

namespace wrigglet {

struct TweenState final : TaskState {
  TweenState(Owner owner, Seconds duration, std::function<void(float)> apply)
      : owner(owner), listener(owner), duration(duration.count()), apply(std::move(apply)) {}

  bool Running() const override { return !ended && owner.Alive(); }

  Owner owner;
  Owner listener;
  double duration;
  /// Negative during the delay.
  double elapsed = 0;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool completed = false;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
};

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  Task StartRoutine(Component& owner, Routine routine, std::string_view tag);
  Task AddCall(Owner owner, Seconds delay, std::optional<Seconds> interval,
               std::function<void()> call);
  Tween AddTween(Owner owner, Seconds duration, std::function<void(float)> apply);
  void CancelCalls(Owner owner);
  void CancelTweens(Owner owner);

  /// Steps tweens, then calls, then routines.
  void Step();
  /// Frees what has ended. A routine's locals must go before its owner does.
  void Sweep();

 private:
  struct Call;
  struct Run;

  static void StepTween(TweenState& tween);
  static void StepCall(Call& call);
  static void StepRun(Run& run);
  static void Advance(Run& run);

  std::vector<std::unique_ptr<TweenState>> tweens_;
  std::vector<std::unique_ptr<Call>> calls_;
  std::vector<std::unique_ptr<Run>> runs_;
};

}  // namespace wrigglet
