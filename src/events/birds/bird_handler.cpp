/*
 * Runs a visit from the wait to the departure. `Update` counts the wait and calls `Move`, which
 * takes the screen hold and lets `Movement` send in one bird or two. Each bird then runs `Hunt`,
 * which ends in `Return`; a tap goes through `Shoo`, which drops the hunt and starts `Return` at
 * once. `Reset` closes the visit by freeing the hold and drawing the next wait, so every way out
 * has to reach it.
 */
#include "events/birds/bird_handler.h"

#include <algorithm>

#include "core/variable_manager.h"
#include "engine/draw/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/world/animator.h"
#include "engine/world/guard.h"
#include "events/birds/bird_kind.h"
#include "game/game_controller.h"
#include "game/level/levels.h"
#include "game/roles/decay_object.h"
#include "game/ui_data.h"
#include "maggots/eating/coin.h"

namespace wrigglet {
namespace {

constexpr int kVisitsPerPair = 10;
constexpr Seconds kCatchTime = 2s;
constexpr Seconds kLinger = 0.5s;

/// A number upgrade level can be taken back only if it was bought: maggots that came otherwise, as
/// a reward or with the save, take no level with them, and the level never goes below 0.
int LevelsTaken(int lost, int bought, int taken) { return std::clamp(bought - taken, 0, lost); }

/// A loss that takes the colony back within the number upgrade's limit can be bought again.
void LowerStoredColony(int lost) {
  auto& vm = VariableManager::Instance();
  const Constant& tuning = Constant::Get();
  if (GameData::Instance().isFruitScreen) {
    // The loss is applied first, because the limit is compared with what is left.
    vm.CurrentFruitMaggot -= lost;
    const int limit = tuning.upgradeFruitNumberButtonDataList.At(0).maxTap;
    if (vm.CurrentFruitMaggot <= limit) {
      // With 2 lost, 5 levels bought and 4 already taken back, only 1 more is taken.
      vm.FruitMagDecreased += LevelsTaken(lost, vm.FruitNumberTapped, vm.FruitMagDecreased);
    }
  } else {
    const int left = vm.CurrentMaggotNo.Get().ToInt() - lost;
    vm.CurrentMaggotNo = IdleCurrency(left);
    const int limit = tuning.upgradeNumberButtonDataList.At(vm.CurrentEnv()).maxTap;
    if (left <= limit) {
      vm.NormalMagDecreased += LevelsTaken(lost, vm.NumberTapped, vm.NormalMagDecreased);
    }
  }
}

/// Takes the oldest maggots, but never the colony's last. Returns how many it took.
int TakeMaggots(int wanted) {
  // A colony of 2 loses 1 even if 2 are wanted, and a colony of 1 loses none.
  const int lost = std::clamp(ColonySize().ToInt() - 1, 0, wanted);
  LowerStoredColony(lost);
  const auto& live = Ui().instantiatedNormalMaggots;
  // Fewer maggots may be live than are stored, hence the check for an empty list. Each pass reads
  // the front anew, so it relies on `CompleteForReplace` taking that maggot off the list.
  for (int i = 0; i < lost && !live.empty(); ++i) live.front()->CompleteForReplace();
  return lost;
}

void PayForShooing(const Node& bird, int reward) {
  const UIData& ui = Ui();
  // The collider's centre is local to the bird, so it goes to world space first and then to the
  // canvas.
  const Vec3 spot =
      Canvas::FromWorld(*ui.viewCam1, bird.Global().Apply(bird.Get<Collider>()->center));
  const Ref<Node> ripple = Instantiate(ui.buttonTapAnim, ui.animParent);
  ripple->SetPosition(spot);
  const Ref<Animator> spread = ripple->Get<Animator>();
  spread->After(spread->Clip(0).length, [ripple] { ripple->Destroy(); });
  // The currency rises only when `SendCoin` runs the callback. That holds the reward by value and
  // needs nothing from the bird.
  SendCoin(spot, reward, [reward] { VariableManager::Instance().PlayerCurrency += reward; });
}

}  // namespace

void BirdHandler::Start() {
  // The birds' routines end with the level, perhaps before `Return` has called `Reset`. Without
  // this the hold would stay taken and `isVisiting` set.
  Game().LevelLeft.Subscribe(this, [this] {
    if (isVisiting) Reset();
  });
}

void BirdHandler::GetRandTime() {
  const GameData& data = GameData::Instance();
  randTime = Rng().Float(data.*kind_.shortestWait, data.*kind_.longestWait);
}

void BirdHandler::Reset() {
  GameData::Instance().*kind_.timer = 0;
  GetRandTime();
  hold_.Release();
  isVisiting = false;
}

void BirdHandler::Update() {
  GameData& data = GameData::Instance();
  // While a visit is ruled out here, the timer keeps its value and does not start over.
  if (data.*kind_.isOn == 0 || isVisiting || !MayVisit()) return;
  // Near the end of a level the wait starts from zero again. A colony that is too small only
  // pauses it, since the `&&` below then skips `CountToward`.
  if (IsLevelNearItsEnd()) {
    data.*kind_.timer = 0;
  } else if (ColonySize() >= kind_.leastColony && CountToward(data.*kind_.timer, randTime)) {
    // Set before `Move`, whose `Reset` on failure must be able to clear it.
    isVisiting = true;
    Move();
  }
}

void BirdHandler::Move() {
  hold_.Take(*this);
  // If `Movement` throws, the visit is called off, so the hold is not kept for a bird that never
  // came.
  if (!Guard(kind_.failureTag, [this] { Movement(); })) Reset();
}

void BirdHandler::Movement() {
  // One visit in ten, on average, is a pair.
  if (Rng().Index(kVisitsPerPair) == 0) {
    HandleMultiple();
  } else {
    HandleBird(Rng().Bool());
  }
}

void BirdHandler::HandleMultiple() {
  HandleBird(false);
  HandleBird(true);
}

void BirdHandler::HandleBird(bool isRight) {
  BirdClicker& bird = Enter(isRight);
  bird.SetCanClick(true);
  bird.StartRoutine(Hunt(bird));
}

BirdClicker& BirdHandler::Enter(bool isRight) {
  const int place = Rng().Index(Starts(isRight).size());
  const Vec3 start = Starts(isRight)[place];
  BirdClicker& bird = *Instantiate(birdObj, Ui().itemGenerationParent);
  // The place is kept because `Return` picks the exit by the same index.
  bird.SetPos(place, isRight);
  bird.SetCanClick(false);
  bird.collider->onPress.Subscribe(bird, [this, &bird] { Shoo(bird); });
  bird.GetNode().SetPosition(start);
  bird.GetNode().SetLocalEuler({0, EulerFacing(midPos - start).y, 0});
  bird.birdAnim->Play(kind_.approachAnim);
  PlaySound(kind_.arrivalSound, bird.GetNode());
  return bird;
}

Routine BirdHandler::Hunt(Ref<BirdClicker> bird) {
  // The object's position is read once, at the start of the approach.
  const Vec3 prey = kind_.flies ? CurrentObject()->GetNode().Position() : midPos;
  co_await bird->GoFor(prey, inSpeed);
  // Taps end before any maggot is taken, so a bird that has fed can no longer be shooed for a
  // reward.
  bird->SetCanClick(false);
  // One that arrives after the last bite goes away hungry.
  if (IsLevelRunning()) {
    // The colony shrinks here, before the catch animation has played. `caught` can be less than
    // the appetite, even 0, and the beak shows just that many.
    const int caught = TakeMaggots(kind_.appetite);
    bird->birdAnim->Play(kind_.catchAnim);
    co_await kCatchTime;
    bird->ShowCatch(caught);
  }
  // It sets off slowly, so that the player sees what it has caught.
  co_await Return(bird, Ease::InCubic);
}

Routine BirdHandler::Return(Ref<BirdClicker> bird, Ease pace) {
  bird->SetCanClick(false);
  bird->birdAnim->speed = kind_.leaveAnimSpeed;
  bird->birdAnim->Play(kind_.leaveAnim);
  if (kind_.leaveSound) PlaySound(*kind_.leaveSound, bird->GetNode());
  // Called before the bird sets off, so the screen is free and the next wait runs while it is
  // still leaving.
  Reset();

  // A chicken has `flies` false and keeps its own side; for a crow the test flips it, so one from
  // the right leaves on the left. The index is used in either list, which is why both must be
  // equally long.
  const Vec3 exit = Starts(bird->isRight != kind_.flies).at(bird->posInx);
  co_await bird->Travel(exit, outSpeed, pace);
  co_await kLinger;
  bird->GetNode().Destroy();
}

void BirdHandler::Shoo(BirdClicker& bird) {
  OnShooed();
  // The hunt has to stop first, or two routines would move the bird at once.
  bird.StopAllRoutines();
  bird.StartRoutine(Return(bird, Ease::OutQuad));
  bird.feathers->Play();
  PayForShooing(bird.GetNode(), kind_.reward);
}

const std::vector<Vec3>& BirdHandler::Starts(bool isRight) const {
  return isRight ? rightStartPos : leftStartPos;
}

ChickenHandler::ChickenHandler() : BirdHandler(kChicken) {}

bool ChickenHandler::MayVisit() const {
  return MayInterrupt() && VariableManager::Instance().IsCrowTutorialOver >= 1;
}

}  // namespace wrigglet
