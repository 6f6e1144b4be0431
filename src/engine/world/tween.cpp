/*
 * Each builder hands the scheduler a closure that receives the eased share of the way and writes
 * the interpolated value. The `Tween` that comes back refers to state kept for that step function,
 * and the chained setters write into this state. Easing is apart from mixing, so a closure must
 * accept shares outside 0..1.
 */
#include "engine/world/tween.h"

#include <optional>
#include <utility>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/world/scheduler.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

using Getter = Vec3 (Node::*)() const;
using Setter = void (Node::*)(Vec3);

// The closure holds a plain reference to the node, so it must not run after the node is gone.
// `from` stays empty until the first step and is then kept for the rest of the tween. The back
// eases pass shares below 0 or above 1, and the mix then goes beyond the two ends.
Tween TweenNode(Node& node, Getter get, Setter set, Vec3 to, Seconds duration) {
  return World::Current().GetScheduler().AddTween(
      node, duration, [&node, get, set, to, from = std::optional<Vec3>()](float share) mutable {
        if (!from) from = (node.*get)();
        (node.*set)(glm::mix(*from, to, share));
      });
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  // Written as a negation so that NaN also gives 0. With the test below, it returns the ends
  // exactly, so the last step lands on the target without rounding.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return glm::quadraticEaseIn(t);
    case Ease::OutQuad:
      return glm::quadraticEaseOut(t);
    case Ease::InCubic:
      return glm::cubicEaseIn(t);
    case Ease::OutCubic:
      return glm::cubicEaseOut(t);
    case Ease::InOutSine:
      return glm::sineEaseInOut(t);
    case Ease::InBack:
      return glm::backEaseIn(t);
    case Ease::OutBack:
      return glm::backEaseOut(t);
  }
  return t;
}

TweenState& Tween::State() const { return static_cast<TweenState&>(*state_); }

// Writes through to the tween's state, so a caller may drop the returned handle, as
// `BirdClicker::TurnTo` does.
Tween Tween::Eased(Ease ease) const {
  State().ease = ease;
  return *this;
}

Tween Tween::Delayed(Seconds delay) const {
  // A delay is elapsed time below zero: 0.5s sets -0.5. It overwrites the clock, so a second call
  // replaces the first instead of adding to it.
  State().elapsed = -delay.count();
  return *this;
}

Tween Tween::IgnoringTimeScale() const {
  State().unscaled = true;
  return *this;
}

Tween Tween::OnComplete(Owner listener, std::function<void()> call) const {
  // There is room for one listener and one call; setting them again replaces the earlier pair.
  State().listener = listener;
  State().onComplete = std::move(call);
  return *this;
}

Tween MoveTo(NodeArg node, Vec3 position, Seconds duration) {
  return TweenNode(*node, &Node::Position, &Node::SetPosition, position, duration);
}

Tween MoveAxisTo(NodeArg node, int axis, float position, Seconds duration) {
  return World::Current().GetScheduler().AddTween(
      *node, duration, [node, axis, position, from = std::optional<float>()](float share) mutable {
        // The position is read afresh at each step, so tweens of different axes can run together
        // on one node.
        Vec3 now = node->Position();
        if (!from) from = now[axis];
        // From 2 to 10 at a share of 0.25 this gives 4.
        now[axis] = glm::mix(*from, position, share);
        node->SetPosition(now);
      });
}

Tween LocalMoveTo(NodeArg node, Vec3 localPosition, Seconds duration) {
  return TweenNode(*node, &Node::LocalPosition, &Node::SetLocalPosition, localPosition, duration);
}

Tween ScaleTo(NodeArg node, Vec3 scale, Seconds duration) {
  return TweenNode(*node, &Node::LocalScale, &Node::SetLocalScale, scale, duration);
}

Tween ScaleTo(NodeArg node, float scale, Seconds duration) {
  return ScaleTo(node, Vec3{scale}, duration);
}

Tween RotateTo(NodeArg node, Vec3 localEuler, Seconds duration) {
  // The angles are mixed as plain numbers, so 350 to 10 turns back through 340 degrees. A caller
  // that wants another way round must choose its target for it.
  return TweenNode(*node, &Node::LocalEuler, &Node::SetLocalEuler, localEuler, duration);
}

Tween TweenValue(Owner owner, float from, float to, Seconds duration,
                 std::function<void(float)> apply) {
  return World::Current().GetScheduler().AddTween(
      owner, duration,
      [from, to, apply = std::move(apply)](float share) { apply(glm::mix(from, to, share)); });
}

void CancelTweens(Owner owner) { World::Current().GetScheduler().CancelTweens(owner); }

}  // namespace wrigglet
