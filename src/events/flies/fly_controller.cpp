/*
 * Raises a fly from egg to release, with the stored tap count and `IsGrowingFly` as the state that
 * outlives the screen. `ShowFly` either lays a new egg or rebuilds the stage from that count, and
 * each tap then moves the stage, the larva, the progress bar and the zoom on together. The last
 * tap makes the fly ripe, and `HandleCompleteFly` credits it when the crack animation ends, when
 * the player leaves or when the screen is rebuilt, whichever comes first.
 */
#include "events/flies/fly_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/analytics_controller.h"
#include "core/constant.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/draw/camera.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/guard.h"
#include "engine/world/tween.h"
#include "events/flies/larva.h"
#include "events/upgrades/base_upgrade_handler.h"
#include "game/feedback/audio_controller.h"
#include "game/game_controller.h"
#include "game/game_new_logic_controller.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr Seconds kHintDelay = 5s;
constexpr Seconds kZoomTime = 0.2s;

// A stored count above the last tap is read as the last tap, so it still counts as ripe.
int StoredTaps() { return std::min(VariableManager::Instance().GrowFlyTapped.Get(), kLastGrowTap); }

/// Whether the last tap has been made and the fly is not out yet.
bool IsRipe() { return VariableManager::Instance().IsGrowingFly && StoredTaps() == kLastGrowTap; }

/// The looks come in a random order, and none comes again before all have come.
void DrawLook() {
  auto& vm = VariableManager::Instance();
  std::vector<int> pool = vm.FlyTextureList;
  // A damaged save may leave nothing in it.
  if (pool.empty()) pool.push_back(Rng().Index(kLooksOfFlies.size()));
  const auto drawn = pool.begin() + Rng().Index(pool.size());
  std::vector<int> laid = vm.UnlockedFlyTexture;
  // The look has to be copied before `erase`, which invalidates `drawn`.
  laid.push_back(*drawn);
  pool.erase(drawn);
  vm.UnlockedFlyTexture = laid;
  vm.FlyTextureList = pool;
}

/// Returns how long the state lasts.
Seconds Play(Animator& animator, std::string_view state) {
  // The animators are switched off when their clips end, so each play has to switch them on again.
  // The index is read after the restart, to get the length of the new state.
  animator.SetEnabled(true);
  animator.Restart(state);
  return animator.Clip(animator.CurrentIndex()).length;
}

}  // namespace

// ---- Coming and going ---------------------------------------------------------------------------

void FlyController::ShowFly() {
  Show(gameBtn, flyEnvTop);
  ShowGrowth(StoredTaps());
  SetZoom(ZoomAt(StoredTaps()));
  flyUpgradeHandler->SetData();
  timer = 0;
  if (VariableManager::Instance().IsGrowingFly) {
    SetCurrentStatus();
  } else {
    LayFly();
  }
}

void FlyController::SetCurrentStatus() {
  const int taps = StoredTaps();
  SwoopCamera(false);
  SetMats();
  Show(flyUpgradeHandler);
  larva->SetOut();
  ShowStage(taps);
  if (StageAt(taps) == GrowthStage::Pupa) CrackPupa(taps);
  if (IsRipe()) HandleCompleteFly();
}

void FlyController::BackToGame() {
  GameData& data = GameData::Instance();
  // Makes a second call harmless, for instance from `ClaimFly` after the player has already left.
  if (!data.isFlyScreen) return;
  // Before the level starts its flies, so that this one is among them.
  if (IsRipe()) HandleCompleteFly();

  // Has to follow the completion above, which shows this pop-up.
  Hide(flyPopUp);
  data.isFlyScreen = false;
  if (data.isFruitScreen) {
    Game().gameNewLogicController->LoadFruitGame();
  } else {
    Game().gameNewLogicController->LoadGameFromFlyEnv();
  }
  Ui().ButtonPressEffect();
  Hide(flyUpgradeHandler, gameBtn, flyEnvTop);
  larva->ResetMeat();
}

// ---- The egg ------------------------------------------------------------------------------------

/// An egg that is already on its way is laid from the start again, and keeps its look.
void FlyController::LayFly() {
  // Asked before `laying_` is cancelled below, and drawn before `SetMats`, which dresses
  // everything in the last look laid.
  if (!laying_.Running()) DrawLook();
  SetMats();
  Hide(eggObj, larva->larvaObj, pupaObj, handTutorial, handTutorialText);
  Show(flyObj);
  Play(*flyObj, flyEggPlace);
  PlaySound(AudioType::FlyCome);
  SwoopCamera(true);
  laying_.Cancel();
  laying_ = After(kLayingTime, [this] { FinishLaying(); });
}

void FlyController::FinishLaying() {
  const bool isOnShow = GameData::Instance().isFlyScreen;
  // When a pause calls this early, the timer is still pending and would finish the laying a second
  // time.
  laying_.Cancel();
  flyObj->SetEnabled(false);
  SwoopCamera(false);
  ShowStage(0);
  larva->PutHome();
  SetShown(flyUpgradeHandler, isOnShow);
  Show(handTutorial, handTutorialText);
  // Until this is set, `ShowFly` takes the egg as not yet laid and starts the laying over.
  VariableManager::Instance().IsGrowingFly = true;
  // Taps are kept for each environment, and this one's may be left over from an earlier fly.
  if (isOnShow && IsRipe()) SetCurrentStatus();
}

/// The egg's look is stored already, and the game may not come back.
void FlyController::OnPause(bool paused) {
  if (paused && laying_.Running()) FinishLaying();
}

void FlyController::SetMats() {
  Guard("flycon_setmat_catch", [this] {
    const std::vector<int>& laid = VariableManager::Instance().UnlockedFlyTexture;
    const int index = laid.empty() ? 0 : laid.back();
    // `at` throws on an index outside the table before anything has been tinted, and `Guard` runs
    // the whole step.
    const FlyLook& look = kLooksOfFlies.at(index);
    for (const Ref<MeshRenderer>& egg : eggMesh) egg->tint = look.eggTexture;
    larva->look = look;
    for (const Ref<MeshRenderer>& shard : pupaMesh) shard->tint = look.pupaTexture;
    flyMesh.Wear(look.flyTexture);
    flyImg->picture = flySprites.at(index);
  });
}

// ---- Growing ------------------------------------------------------------------------------------

void FlyController::HandleGrowFlyTap(int tappedInx) {
  ShowStage(tappedInx);
  larva->Grow(tappedInx);
  if (StageAt(tappedInx) == GrowthStage::Pupa) CrackPupa(tappedInx);
  ShowGrowth(tappedInx);

  zooming_.Cancel();
  // Starts from the present zoom rather than the last tap's target, so quick taps don't make the
  // picture jump.
  zooming_ = TweenValue(this, flyCam->fieldOfView, ZoomAt(tappedInx), kZoomTime,
                        [this](float degrees) { SetZoom(degrees); });
}

void FlyController::ShowStage(int taps) {
  const GrowthStage stage = StageAt(taps);
  larva->TakeForm(taps);
  SetShown(eggObj, stage == GrowthStage::Egg);
  SetShown(larva->larvaObj, stage == GrowthStage::Larva);
  SetShown(pupaObj, stage == GrowthStage::Pupa);
  SetShown(flyObj, stage == GrowthStage::Pupa);
}

void FlyController::CrackPupa(int taps) {
  // Taps 40 to 49 play cracks 1 to 10.
  const int crack = taps - kLastLarvaTap;
  Play(*pupaObj, fmt::format("{}{}", pupaGrow, crack));
  const Seconds length = Play(*flyObj, fmt::format("{}{}", flyGrow, crack));
  if (IsRipe()) PlaySound(AudioType::FlyCome);
  // Without this, the timer of an earlier crack would switch the animators off in the middle of
  // the new one.
  cracking_.Cancel();
  cracking_ = After(length, [this] {
    pupaObj->SetEnabled(false);
    flyObj->SetEnabled(false);
    if (IsRipe()) HandleCompleteFly();
  });
}

void FlyController::HandleCompleteFly() {
  auto& vm = VariableManager::Instance();
  cracking_.Cancel();
  // `BaseFlyHandler` takes this one back when a fly's life runs out; the total is not lowered
  // there.
  vm.CurrentFlyNo += 1;
  vm.TotalFlyNo += 1;
  vm.GrowFlyCoolingTimer = static_cast<float>(Constant::Get().growFlyCoolingTimer);
  vm.GrowFlyTapped = 0;
  vm.IsGrowingFly = false;
  Hide(flyUpgradeHandler, handTutorial, handTutorialText);
  Show(flyPopUp);
  AnalyticsController::Instance().LogEvent("FlyGenerated");
}

// ---- Progress, cameras and the hint -------------------------------------------------------------

void FlyController::ShowGrowth(int taps) {
  flyProgressFillBar->fillAmount = static_cast<float>(taps) / kLastGrowTap;
  // Whole-number division rounds down: 24 taps show 2400 / 49 = 48%, and 100% appears only at tap
  // 49.
  flyProgressText->SetText(fmt::format("{}%", 100 * taps / kLastGrowTap));
}

void FlyController::SetZoom(float degrees) {
  // Both cameras need the same angle, or the creatures would no longer fit the scene they are
  // drawn over.
  flyCam->fieldOfView = flyMaggotCam->fieldOfView = degrees;
}

void FlyController::SwoopCamera(bool swoops) {
  Animator& swoop = *flyCam->GetNode().Get<Animator>();
  // The animator is stopped before the camera is put back, so that a swoop cut short leaves no
  // offset behind.
  swoop.SetEnabled(false);
  swoop.GetNode().SetLocalPosition(Vec3{0});
  swoop.SetEnabled(swoops);
}

void FlyController::PutHintAway() {
  timer = 0;
  Hide(handTutorial, handTutorialText);
}

void FlyController::Update() {
  if (!GameData::Instance().isFlyScreen || !VariableManager::Instance().IsGrowingFly) return;
  // The wait runs only on the fly screen with an egg laid, and `timer` stops rising once the hand
  // is due.
  if (timer < kHintDelay.count()) {
    timer += DeltaTime();
  } else {
    Show(handTutorial);
  }
}

}  // namespace wrigglet
