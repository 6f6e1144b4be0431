/*
 * Runs the queue of one toilet. A maggot joins through GetRandomPointAndAddToList; when the one at
 * the front is marked as waiting, Update starts Serve, which plays the visit and ends in
 * FreeToilet. The task visit_ admits one visit at a time. A maggot can vanish or change its kind
 * during any pause, so it is checked again before it is used.
 */
#include "events/toilets/toilet_script.h"

#include <string>

#include "core/constant.h"
#include "engine/world/animator.h"
#include "engine/world/tween.h"
#include "events/toilets/toilet_manager.h"
#include "game/level/levels.h"
#include "maggots/base_maggot_handler.h"

namespace wrigglet {
namespace {

constexpr std::size_t kLongestQueue = 20;
constexpr Seconds kStepUpTime = 0.3s;
constexpr Seconds kAnimationTime = 1.5s;
constexpr Vec3 kSeatedEuler{0, 90, 0};

/// A bird or a replacement can take a maggot at any moment.
bool IsGone(const Ref<BaseMaggotHandler>& maggot) {
  return !maggot || maggot->GetNode().IsDoomed();
}

/// And a fever can turn it into a kind that needs no toilet.
bool StillNeedsToGo(const Ref<BaseMaggotHandler>& maggot) {
  return !IsGone(maggot) && maggot->maggotType == MaggotType::Normal;
}

Seconds SittingTime() {
  // A speed of 2 halves the 1.5 seconds to 0.75. Zero or less falls back to the full time instead
  // of dividing.
  const float speed = Constant::Get().toiletSpeed;
  return speed > 0 ? kAnimationTime / speed : kAnimationTime;
}

}  // namespace

void ToiletScript::Initialize(int index) {
  // Toilet 0 is stored as "IsUnlocked0". Before this call IsUnlocked is false, and Unlock would
  // throw on the empty optional.
  isUnlocked_.emplace("IsUnlocked" + std::to_string(index), IsDefaultUnlocked);
  ShowLock();
}

void ToiletScript::Unlock() {
  isUnlocked_.value() = true;
  ShowLock();
}

void ToiletScript::ShowLock() const {
  SetShown(g_Toilet, IsUnlocked());
  SetShown(g_ToiletDisabled, !IsUnlocked());
}

// Maggots that are gone still take up room until Update drops them.
bool ToiletScript::HasRoom() const { return IsUnlocked() && WaitingMaggots.size() < kLongestQueue; }

void ToiletScript::RefreshList() {
  WaitingMaggots.clear();
  // A cancelled visit does not reach FreeToilet, so its maggot is not sent back to work from here.
  visit_.Cancel();
}

Vec3 ToiletScript::GetRandomPointAndAddToList(BaseMaggotHandler& maggot) {
  const float x = Rng().Float(tr_area_BottomLeftCorner.x, tr_area_TopRightCorner.x);
  const float z = Rng().Float(tr_area_BottomLeftCorner.z, tr_area_TopRightCorner.z);
  // Cleared on joining, or Update could call the maggot in before it has reached its place.
  maggot.IsWaitingForToilet = false;
  WaitingMaggots.emplace_back(maggot);
  maggot.InitiateCheckOnToilet();
  // The corners give only x and z; the maggot keeps its own height.
  return {x, maggot.GetNode().Position().y, z};
}

void ToiletScript::Update() {
  if (!IsFree() || !IsLevelRunning()) return;
  // Must come before the front is read, since a maggot that is gone may be a null reference and
  // would block those behind it.
  std::erase_if(WaitingMaggots, IsGone);
  if (!WaitingMaggots.empty() && WaitingMaggots.front()->IsWaitingForToilet) {
    visit_ = StartRoutine(Serve(WaitingMaggots.front()));
  }
}

// Holds its own reference, because the entry in the queue can be erased while the routine is
// paused.
Routine ToiletScript::Serve(Ref<BaseMaggotHandler> maggot) {
  maggot->GetNode().LookAt(tr_pottyPoint);
  // A maggot changed by a fever skips the visit, but still has to leave the queue below.
  if (StillNeedsToGo(maggot)) {
    MoveTo(maggot, tr_pottyPoint, kStepUpTime);
    co_await kStepUpTime;
    co_await PlayMaggotToiletAnim(maggot);
  }
  FreeToilet(maggot);
}

Routine ToiletScript::PlayMaggotToiletAnim(Ref<BaseMaggotHandler> maggot) {
  if (!StillNeedsToGo(maggot)) co_return;
  maggot->GetNode().SetLocalEuler(kSeatedEuler);
  maggot->maggotAnim->Play(Constant::MaggotGoing);
  co_await kAnimationTime;

  if (!StillNeedsToGo(maggot)) co_return;
  maggot->maggotAnim->Play(Constant::MaggotToilet);
  co_await SittingTime();

  if (!StillNeedsToGo(maggot)) co_return;
  ToiletManager::Instance().CountVisit();
  maggot->maggotAnim->Play(Constant::MaggotComing);
  co_await kAnimationTime;
}

void ToiletScript::FreeToilet(const Ref<BaseMaggotHandler>& maggot) {
  if (IsGone(maggot)) return;
  // Taken out before it sets off again, so that IsQueued no longer finds it.
  std::erase(WaitingMaggots, maggot);
  maggot->IsWaitingForToilet = false;
  maggot->GenerateMaggot(maggot->maggotType, maggot->maggotType == MaggotType::Normal);
}

}  // namespace wrigglet
