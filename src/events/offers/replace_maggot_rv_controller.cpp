#include "events/offers/replace_maggot_rv_controller.h"

#include <algorithm>
#include <array>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world/guard.h"
#include "engine/world/tween.h"
#include "events/offers/bubble_burst.h"
#include "game/game_controller.h"
#include "game/level/levels.h"
#include "game/level/spawner.h"
#include "game/level/special_kinds.h"
#include "game/rewards/roaming_bubble.h"
#include "game/roles/maggot.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr Seconds kCrossingTime = 35s;
constexpr Seconds kSuspense = 0.8s;
constexpr Seconds kPopUpTime = 0.5s;
constexpr std::array<std::string_view, kSpecialKinds> kFailureTags{
    "Replacerv_super", "Replacerv_robot", "Replacerv_ninja", "Replacerv_wizard"};

/// An empty list reads as a full one, so after the fourth kind all are on offer again.
void TakeOffOffer(int kind) {
  auto& stored = VariableManager::Instance().SpecialMaggotsApplied;
  std::vector<int> kinds = stored;
  if (const auto entry = std::ranges::find(kinds, kind); entry != kinds.end()) kinds.erase(entry);
  stored = std::move(kinds);
}

/// The colony never gives up its last normal maggot: the special one then comes as an extra.
void MakeRoomFor(const SpecialKind& kind) {
  auto& vm = VariableManager::Instance();
  const int normal = vm.CurrentMaggotNo.Get().ToInt();
  if (normal <= 1) {
    vm.*kind.extra += 1;
    return;
  }
  const auto& live = Ui().instantiatedNormalMaggots;
  if (!live.empty()) live.front()->CompleteForReplace();
  vm.*kind.replaced += 1;
  vm.CurrentMaggotNo = IdleCurrency(normal - 1);
}

void GenerateSpecialMaggot(int kind) {
  Guard(kFailureTags.at(kind), [kind] { Spawner::StartMaggot(kSpecialMaggots.at(kind).type); });
}

}  // namespace

void ReplaceMaggotRvController::Start() {
  Game().LevelLeft.Subscribe(this, [this] { CallBack(); });
}

void ReplaceMaggotRvController::Update() {
  if (GameData::Instance().isLevelComplete) CallBack();
}

/// A bubble that has been tapped is not called back: its pop-up can be claimed on any screen.
void ReplaceMaggotRvController::CallBack() {
  if (crossing_.Running()) RvIdleMoveComplete();
}

void ReplaceMaggotRvController::RvSpecialBubbleMaggot() {
  // The end of a dance starts the bubbles' wait over, so this one may still be out.
  if (crossing_.Running()) return;
  const std::array corners{startRvSpecialPos1, startRvSpecialPos2, desRvSpecialPos1,
                           desRvSpecialPos2};
  const int route = Rng().Index(corners.size());
  const Vec3 opposite = corners[corners.size() - 1 - route]->Position();
  randSpclMaggot = Rng().Pick(VariableManager::Instance().SpecialMaggotsApplied.Get());
  ShowKind();

  Node& bubble = rvSpecialMaggot->GetNode();
  bubble.SetPosition(corners[route]->Position());
  bubble.Show();
  rvBtn->interactable = true;
  rvSpecialMaggot->Play(Constant::BubbleFloatAnim);
  crossing_ =
      MoveTo(bubble, opposite, kCrossingTime).OnComplete(this, [this] { RvIdleMoveComplete(); });
}

void ReplaceMaggotRvController::ShowKind() const {
  rvSpecialImage->picture = rvPopImg->picture = specialMaggotSpr.at(randSpclMaggot);
  for (int i = 0; i < std::ssize(captions); ++i) SetShown(captions[i], i == randSpclMaggot);
}

void ReplaceMaggotRvController::RvIdleSpecialMaggot() {
  if (!crossing_.Running()) return;
  Ui().RvButtonPressEffect();
  TakeOffOffer(randSpclMaggot);
  rvBtn->interactable = false;
  crossing_.Cancel();
  hold_.Take(*this);
  StartRoutine(RvSpecialRewardPopUp());
}

Routine ReplaceMaggotRvController::RvSpecialRewardPopUp() {
  MoveTo(rvSpecialMaggot, middleRvSpecialPos->Position(), kSuspense / 2);
  co_await kSuspense;
  co_await Burst(rvSpecialMaggot);
  co_await kAfterBurst;

  Hide(rvSpecialMaggot, rvClaim);
  rvPopUp->SetLocalScale(0);
  Show(rvPopUp);
  co_await ScaleTo(rvPopUp, 1, kPopUpTime);
  Show(rvClaim);
}

void ReplaceMaggotRvController::RvSpecialMaggotReward() {
  if (!rvClaim->IsActive()) return;
  Hide(rvClaim, rvPopUp);
  hold_.Release();

  MakeRoomFor(kSpecialMaggots.at(randSpclMaggot));
  // Without a level, the stored count brings the maggot into the next one.
  if (IsLevelRunning()) GenerateSpecialMaggot(randSpclMaggot);
  RvIdleMoveComplete();
}

void ReplaceMaggotRvController::RvIdleMoveComplete() {
  crossing_.Cancel();
  Hide(rvSpecialMaggot);
  RoamingBubble::StartWaitOver();
}

}  // namespace wrigglet
