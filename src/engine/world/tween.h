// Tweens: a value, or a node's placement, eased to a target over time. A tween belongs to its node
// or owner and ends with it, but goes on while the node is hidden. It reads its starting value at
// its first step, after any delay.
//
//   MoveTo(coin, target, 1.5s).Eased(Ease::OutBack).OnComplete(this, [this] { Pay(); });
//   co_await ScaleTo(panel, 1, 0.3s);
#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/world/node.h"
#include "engine/world/routine.h"

namespace wrigglet {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InCubic,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
};

/// The eased share of the way at the share `t` of the time, which is clamped to 0..1.
float ApplyEase(Ease ease, float t);

class Tween : public Task {
 public:
  Tween() = default;
  using Task::Task;

  /// `Ease::OutQuad` unless set.
  Tween Eased(Ease ease) const;
  Tween Delayed(Seconds delay) const;
  Tween IgnoringTimeScale() const;
  /// Calls `call` when the tween reaches its end, unless `listener` is gone by then.
  Tween OnComplete(Owner listener, std::function<void()> call) const;

 private:
  friend class Routine::promise_type;

  TweenState& State() const;
};

/// To a point of the world.
Tween MoveTo(NodeArg node, Vec3 position, Seconds duration);
/// Along one axis of the world (0 is x), leaving the others to whatever else moves the node.
Tween MoveAxisTo(NodeArg node, int axis, float position, Seconds duration);
Tween LocalMoveTo(NodeArg node, Vec3 localPosition, Seconds duration);
Tween ScaleTo(NodeArg node, Vec3 scale, Seconds duration);
Tween ScaleTo(NodeArg node, float scale, Seconds duration);
/// Through the angles as given: from a yaw of 0 to 360 is a whole turn.
Tween RotateTo(NodeArg node, Vec3 localEuler, Seconds duration);
/// Hands each step's value to `apply`.
Tween TweenValue(Owner owner, float from, float to, Seconds duration,
                 std::function<void(float)> apply);

/// Ends the tweens of a node, or those of a `TweenValue` owner, without completing them.
void CancelTweens(Owner owner);

}  // namespace wrigglet
