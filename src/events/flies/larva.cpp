#include "events/flies/larva.h"

#include <algorithm>
#include <cmath>

#include "core/variable_manager.h"

namespace wrigglet {
namespace {

// The time that it takes over a unit, at a speed of 1.
constexpr float kYoungWalkTime = 5;
constexpr float kOldWalkTime = 3;
constexpr float kHomingTime = 2;
constexpr int kFirstBriskTap = 23;
constexpr float kArrived = 0.01F;
/// It swings round as it walks, never faster than this many degrees a second.
constexpr float kTurnRate = 240;
constexpr float kFacing = 0.5F;

/// The local rotation that faces `point` from where `node` stands.
Quat Facing(const Node& node, Vec3 point) {
  const Vec3 way = point - node.Position();
  if (glm::length(way) < kArrived) return node.LocalRotation();
  return FromEuler(EulerFacing(glm::conjugate(node.Parent()->Global().rotation) * way));
}

/// Degrees between two rotations.
float AngleBetween(Quat a, Quat b) {
  return glm::degrees(2 * std::acos(std::min(1.0F, std::abs(glm::dot(a, b)))));
}

/// One frame's share of a turn to `wanted`.
void TurnToward(Node& node, Quat wanted) {
  const float left = AngleBetween(node.LocalRotation(), wanted);
  const float step = kTurnRate * DeltaTime();
  node.SetLocalRotation(left <= step ? wanted
                                     : glm::slerp(node.LocalRotation(), wanted, step / left));
}

// In shares of a whole piece's scale.
constexpr float kBite = 0.1F;
constexpr float kNibblePerSecond = 0.09F * 0.09F;

}  // namespace

void Larva::TakeForm(int taps) {
  form = LarvaFormAt(taps);
  larvaObj->GetNode().SetLocalScale(form.scale);
}

void Larva::PutHome() {
  larvaObj->GetNode().SetPosition(larvaPos->Position());
  larvaObj->GetNode().SetLocalRotation(larvaPos->LocalRotation());
}

void Larva::SetOut() {
  PutHome();
  isTapped = false;
  StartRoutine(MoveLarva());
}

void Larva::Grow(int taps) {
  isTapped = true;
  swelling_.Cancel();
  // Unseen in its egg, it may have wandered off.
  if (taps == 1) PutHome();
  if (StageAt(taps) == GrowthStage::Larva) swelling_ = StartRoutine(Swell(taps));
}

Routine Larva::Swell(int taps) {
  Play(larvaGrow);
  co_await larvaObj->Clip(larvaObj->CurrentIndex()).length;
  larvaObj->SetEnabled(false);
  isTapped = false;
  if (taps <= kHomingTap) {
    StartRoutine(MoveLarva());
  } else {
    PutHome();
  }
}

Routine Larva::MoveLarva() {
  const int taps = VariableManager::Instance().GrowFlyTapped;
  bool stopped = false;
  if (taps == kHomingTap) {
    co_await MoveLarvaCo(larvaPos->Position(), kHomingTime, stopped);
    // Home, it turns to look out of its nest rather than into the meat beside it.
    if (!stopped) co_await TurnLarvaCo(larvaPos->LocalRotation(), stopped);
    if (!stopped) larvaObj->SetEnabled(false);
    co_return;
  }
  const float walkTime = taps < kFirstBriskTap ? kYoungWalkTime : kOldWalkTime;
  while (!stopped) {
    const Ref<Node> piece = meatObjs.at(eatInx);
    co_await MoveLarvaCo(piece->Position(), walkTime, stopped);
    if (!stopped) co_await EatParts(piece, stopped);
  }
}

Routine Larva::MoveLarvaCo(Vec3 target, float targetTime, bool& stopped) {
  Node& node = larvaObj->GetNode();
  const Vec3 start = node.Position();
  const float distance = glm::distance(start, target);
  const Quat ahead = Facing(node, target);
  Play(larvaWalk);
  for (float clock = 0; clock < targetTime; co_await NextFrame()) {
    stopped = isTapped;
    if (stopped) co_return;
    TurnToward(node, ahead);
    clock += speed * DeltaTime();
    if (glm::distance(node.Position(), target) < kArrived) break;
    node.SetPosition(glm::mix(start, target, std::min(1.0F, clock / targetTime / distance)));
  }
  node.SetPosition(target);
}

Routine Larva::TurnLarvaCo(Quat facing, bool& stopped) {
  Node& node = larvaObj->GetNode();
  while (AngleBetween(node.LocalRotation(), facing) > kFacing) {
    stopped = isTapped;
    if (stopped) co_return;
    TurnToward(node, facing);
    co_await NextFrame();
  }
  node.SetLocalRotation(facing);
}

/// A bite that a tap interrupts still takes its whole mouthful off the piece.
Routine Larva::EatParts(Ref<Node> piece, bool& stopped) {
  Play(larvaEat);
  float size = piece->LocalScale().x;
  const float goal = std::max(size - kBite, 0.0F);
  for (; size > goal; co_await NextFrame()) {
    stopped = stopped || isTapped;
    size = std::max(size - kNibblePerSecond * DeltaTime(), goal);
    piece->SetLocalScale(size);
  }
  if (stopped) co_return;
  if (goal <= 0) ++curEaten;
  NextPiece();
}

void Larva::NextPiece() {
  if (curEaten >= std::ssize(meatObjs)) ServeMeat();
  eatInx = (eatInx + 1) % meatObjs.size();
}

void Larva::ServeMeat() {
  curEaten = 0;
  for (const Ref<Node>& piece : meatObjs) piece->SetLocalScale(1);
}

void Larva::ResetMeat() {
  ServeMeat();
  eatInx = 0;
}

void Larva::Play(std::string_view state) {
  larvaObj->SetEnabled(true);
  larvaObj->Restart(state);
}

}  // namespace wrigglet
