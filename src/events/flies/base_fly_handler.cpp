/*
 * Runs one adult fly through repeated trips while its stored life ticks down. `GenerateFly` puts
 * it on a random entry path and starts `Trip`, which claims a part, flies in, bites, claims again
 * until its quota or the parts run out, and leaves; `LoopTask` then calls `GenerateFly` again
 * after a rest. A separate one-second tick runs beside the trip and destroys the node at zero. A
 * part is claimed before the fly sets off for it, so the tick hides that part if the fly dies
 * during a trip.
 */
#include "events/flies/base_fly_handler.h"

#include <algorithm>

#include "core/constant.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/guard.h"
#include "game/feedback/audio_controller.h"
#include "game/game_controller.h"
#include "game/ui_data.h"
#include "maggots/decay/base_decay_obj_handler.h"
#include "maggots/eating/coin.h"
#include "maggots/eating/parts.h"
#include "maggots/eating/progress.h"
#include "maggots/routes/path_controller.h"

namespace wrigglet {
namespace {

constexpr std::string_view kEntryPaths = "flyEntryPaths";
constexpr std::string_view kExitPaths = "flyExitPaths";

/// A fly is this many times as fast and as hungry as a maggot.
constexpr int kTimesAMaggot = 2;
constexpr float kBoostFactor = 2;
constexpr float kTapFactor = 1.1F;
constexpr float kTopBoostedSpeed = 50;
/// Of a straight flight, on the walker's clock.
constexpr float kApproachTime = 30;
constexpr Seconds kRestBetweenTrips = 1s;
constexpr Seconds kLifeTick = 1s;
constexpr float kLifeBarHeight = 0.17F;
/// Neighbouring parts lie closer together than flies are wide, so each fly keeps to its own side.
constexpr float kPerchDistance = 0.05F;
// Multiplied by `flyInx`, this puts flies 0 to 4 at 0, 137.5, 275, 52.5 and 190 degrees round a
// part.
constexpr float kDegreesBetweenPerches = 137.5F;

int FullLife() { return VariableManager::Instance().GrowFlyActiveTimer; }

// With hunger taps of 3, a trip takes 2 * (3 + 1) = 8 parts.
int PartsPerTrip() {
  return kTimesAMaggot * ((Meal().IsFood() ? FoodHungerTaps() : AnimalHungerTaps()) + 1);
}

/// Unlike a maggot, a fly opens the mid-level reward up to the last part, and never on a food.
void AdHandle() {
  const GameData& data = GameData::Instance();
  if (!Meal().IsFood() && data.canShowAd && !data.isPopUp && EatenPercent() >= 1) {
    Game().ShowLevelInterPopUp();
  }
  ReportHalves();
}

void ShowProgress() {
  AdHandle();
  LogInfo("{}", EatenPercent());
  Ui().ShowProgress();
}

}  // namespace

void BaseFlyHandler::Awake() {
  walker->rate = [this] { return Rate(); };
  flyCanvas = Instantiate(Ui().flyCanvas, Ui().flyCanvasParent);
  flyFill = flyCanvas->Child(0).Child(0).Get<Image>();
}

void BaseFlyHandler::OnEnable() {
  Game().SpeedDataUpdate.Subscribe(this, [this] { UpdateMaggotSpeed(); });
  lifeTicks_ = Every(kLifeTick, kLifeTick, [this] { OperatePerSeconds(); });
}

void BaseFlyHandler::OnDisable() {
  Game().SpeedDataUpdate.Unsubscribe(this);
  lifeTicks_.Cancel();
  nextTrip_.Cancel();
}

// ---- Life ---------------------------------------------------------------------------------------

void BaseFlyHandler::LateUpdate() {
  const Node& fly = GetNode();
  // The bar hangs under a parent of its own, so it doesn't shrink with the fly and has to be
  // hidden while `LoopTask` keeps the fly at scale 0.
  flyCanvas->SetActive(fly.LocalScale() != Vec3{0});
  flyCanvas->SetPosition(Canvas::FromWorld(*Ui().viewCam1, fly.Position() + kUp * kLifeBarHeight));
}

void BaseFlyHandler::OperatePerSeconds() {
  // There is no count before the first `GenerateFly`. Later, a stored 0 also ends the fly: max(0,
  // 1) - 1 stays 0 and never goes negative.
  if (!Timer) return;
  *Timer = std::max(Timer->Get(), 1) - 1;
  ShowLife();
  if (Timer->Get() > 0) return;

  // Nobody else will come for a part that has been handed out.
  if (trip_.Running()) Meal().HideCurPartsImmediate(curDecayToEat);
  VariableManager::Instance().CurrentFlyNo -= 1;
  flyCanvas->Destroy();
  GetNode().Hide();
  GetNode().Destroy();
}

void BaseFlyHandler::ShowLife() {
  flyFill->fillAmount =
      static_cast<float>(Timer->Get()) / static_cast<float>(std::max(FullLife(), 1));
}

// ---- The trip -----------------------------------------------------------------------------------

void BaseFlyHandler::GenerateFly(int meshInx, int flyIndex) {
  // On a completed level nothing further is scheduled, so the loop of trips stops here until the
  // next outside call.
  if (GameData::Instance().isLevelComplete) return;
  meshIndex = meshInx;
  flyInx = flyIndex;
  // The key depends on `flyInx` alone, so the trips of one fly share one stored life.
  Timer.emplace(LifeKey(flyInx), [] { return FullLife(); });
  ShowLife();
  flyMesh.Wear(kLooksOfFlies.at(meshIndex).flyTexture);
  PlaySound(AudioType::FlyCome);
  UpdateMaggotSpeed();

  ranPos = Rng().Index(PathController::Instance().Paths(kEntryPaths).size());
  walker->PlaceOn(PathOf(kEntryPaths));
  GetNode().SetLocalScale(initialScale);
  trip_.Cancel();
  if (PartRemains()) {
    trip_ = StartRoutine(Trip());
  } else {
    // With nothing left to eat, the fly only passes through. This routine isn't kept in `trip_`,
    // so a death during it hides no part, and no next trip follows.
    StartRoutine(ExitTargetPath());
  }
}

Routine BaseFlyHandler::Trip() {
  hasEat = 0;
  ClaimPart();
  co_await SendInitialTarget(PathOf(kEntryPaths));
  do {
    co_await SendToDecayObj();
    co_await HoldEat();
    // A false from `Guard` ends the trip on the spot, without the exit flight or a next trip.
    if (!HandleMaggotEat()) co_return;
    co_await Seconds(Meal().hideTime);
    if (!Guard("FlyEatcatch", [this] { FinishBite(); })) co_return;
  } while (ClaimAnotherPart());
  co_await SendToExitTarget();
}

Routine BaseFlyHandler::SendInitialTarget(Curve path) {
  flyAnim->Play(Constant::FlyWalkAnim);
  co_await Follow(path);
}

Routine BaseFlyHandler::SendToDecayObj() {
  const Vec3 part = Meal().Part(curDecayToEat).LocalPosition();
  const float side = kDegreesBetweenPerches * static_cast<float>(flyInx);
  const Vec3 perch = part + FromEuler({0, side, 0}) * kForward * kPerchDistance;
  // Runs beside the flight and waits for exact equality, so the fly turns to its part only once
  // the walker has set these very coordinates.
  StartRoutine(TurnOnArrival(perch, part));
  co_await walker->MoveToTarget(perch, kApproachTime);
}

Routine BaseFlyHandler::TurnOnArrival(Vec3 perch, Vec3 part) {
  while (GetNode().LocalPosition() != perch) co_await NextFrame();
  walker->Face(part);
}

Routine BaseFlyHandler::HoldEat() {
  while (CreaturesWait()) co_await NextFrame();
}

bool BaseFlyHandler::HandleMaggotEat() {
  return Guard("baseflyhandler_handleeat_catch", [this] {
    walker->Level();
    flyAnim->Play(Constant::FlyEatAnim);
    PlaySound(AudioType::MaggotEat);
    Meal().HideCurParts(curDecayToEat, nullptr);
  });
}

void BaseFlyHandler::FinishBite() {
  flyAnim->Play(Constant::FlyWalkAnim);
  AddCoin(GetNode().Position());
  ++hasEat;
}

Routine BaseFlyHandler::SendToExitTarget() {
  co_await ExitTargetPath();
  LoopTask();
}

Routine BaseFlyHandler::ExitTargetPath() {
  const Curve exit = PathOf(kExitPaths);
  co_await walker->MoveToTarget(exit.Start(), kApproachTime);
  walker->Tilt(0);
  co_await Follow(exit);
}

void BaseFlyHandler::LoopTask() {
  // Shrunk rather than disabled, because `OnDisable` would cancel both the life tick and the next
  // trip.
  GetNode().SetLocalScale(0);
  nextTrip_ = After(kRestBetweenTrips, [this] { GenerateFly(meshIndex, flyInx); });
}

// ---- Parts, paths and speed ---------------------------------------------------------------------

void BaseFlyHandler::ClaimPart() {
  curDecayToEat = TakePart();
  Game().PlayerLevelUp();
  ShowProgress();
}

bool BaseFlyHandler::ClaimAnotherPart() {
  if (hasEat >= PartsPerTrip() || !PartRemains()) return false;
  ClaimPart();
  return true;
}

Curve BaseFlyHandler::PathOf(std::string_view list) const {
  // `ranPos` is drawn from the number of entry paths but indexes both lists, so there must be at
  // least as many exit paths.
  return MoveVar(PathController::Instance().Paths(list).at(ranPos));
}

Routine BaseFlyHandler::Follow(Curve path) {
  onPath_ = true;
  co_await walker->MoveToNext(path);
  onPath_ = false;
}

void BaseFlyHandler::UpdateMaggotSpeed() {
  speed = kTimesAMaggot * VariableManager::Instance().CurSpeed.Get();
}

// Boosts don't stack. At a speed of 20, a press gives 40 on a path and 22 on a straight flight,
// while `doubleSpeed` gives 40 on both. At 30 either boost gives the cap of 50, since 2 * 30
// exceeds it.
float BaseFlyHandler::Rate() const {
  const bool doubled = GameData::Instance().doubleSpeed;
  if (!doubled && !isPressed) return speed;
  if (kBoostFactor * speed > kTopBoostedSpeed) return kTopBoostedSpeed;
  return speed * (doubled || onPath_ ? kBoostFactor : kTapFactor);
}

}  // namespace wrigglet
