#include "maggots/routed_maggot.h"

#include <utility>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/world/tween.h"
#include "game/feedback/audio_controller.h"
#include "game/game_controller.h"
#include "game/ui_data.h"
#include "maggots/decay/base_decay_obj_handler.h"
#include "maggots/eating/coin.h"
#include "maggots/eating/parts.h"
#include "maggots/motion/maggot_body.h"
#include "maggots/motion/walker.h"
#include "maggots/routes/path_controller.h"

namespace wrigglet {
namespace {

constexpr float kJumpStartScale = 2.2F;
constexpr Seconds kJumpDelay = 0.1s;
constexpr Seconds kJumpTime = 2.9s;
constexpr Seconds kRestBetweenTrips = 1s;
constexpr Seconds kBonusMaggotLinger = 0.5s;
/// The runs between the entry path's end and an arm.
constexpr float kRunToArmTime = 10;
constexpr float kRunBackFromArmTime = 5;
constexpr int kEliteAppetite = 3;

constexpr std::string_view kWalkTag = "maggot_walk_catch";

/// The bonus wave is over when its last maggot has gone.
void LeaveBonusWave(const Component& maggot) {
  GameData& data = GameData::Instance();
  std::erase_if(data.specialMaggots, [&](const auto& one) { return !one || one.Get() == &maggot; });
  if (!data.specialMaggots.empty()) return;
  data.bonus_Time = 0;
  data.bonus_Rv = false;
  data.bonusMagApplied = false;
}

}  // namespace

// ---- The trip -----------------------------------------------------------------------------------

Routine RoutedMaggot::Trip(const PathPoints& entry) {
  co_await SendInitialTarget(entry);
  body->GetOn(Meal());
  co_await BodyEntryPath();
  do {
    co_await SendToDecayObj();
    co_await HandleMaggotEat();
  } while (ClaimAnotherPart());
  co_await HandleNextEat();

  SetDepth(route_.toiletDepth);
  if (SendToToilet()) {
    body->GetOff();
    co_return;
  }
  co_await SendToExitTarget();
  co_await LoopTask();
}

Routine RoutedMaggot::SendInitialTarget(const PathPoints& entry) {
  tag_ = kWalkTag;
  PlayWalk();
  SetDepth(route_.entryDepth);
  co_await walker->MoveToNext(MoveVar(entry));
}

/// From the end of the entry path to wherever the held part is approached from.
Routine RoutedMaggot::BodyEntryPath() {
  const Band& band = HeldBand();
  if (band.deep || band.arm) SetDepth(Depth::Inside);
  if (band.arm) co_await Run(PathOf(*band.arm).front(), kRunToArmTime);
  for (const Climb& climb : band.climbs) {
    SetDepth(ranPos >= climb.firstHiddenRoute ? Depth::Inside : climb.depth);
    co_await Walk(MoveVar(PathOf(climb.path)), TiltOn(climb).up);
  }
}

Routine RoutedMaggot::SendToDecayObj() {
  tag_ = route_.tags.sendDecay;
  SetDepth(HeldBand().approachDepth);
  const Vec3 spot = Meal().TakeSpot(curDecayToEat, GetNode());
  co_await walker->MoveToTarget(spot, route_.approachTime);
  if (CreaturesWait()) co_await HoldEat();
}

Routine RoutedMaggot::HoldEat() {
  while (CreaturesWait()) co_await NextFrame();
}

Routine RoutedMaggot::HandleMaggotEat() {
  tag_ = route_.tags.handleEat;
  if (route_.levelsOutToEat) walker->Level();
  PlayEat();
  if (route_.chompsFirst) PlaySound(AudioType::MaggotEat);
  Meal().HideCurParts(curDecayToEat, nullptr);
  co_await Seconds(Meal().hideTime);

  holdsPart_ = false;
  Meal().LeaveSpot(GetNode());
  PlayWalk();
  if (!route_.chompsFirst) PlaySound(AudioType::MaggotEat);
  AddCoin(body->GetNode().Position());
  ++hasEat;
}

/// Swells with the meal and gets off the object, by the way that belongs to the last part eaten.
Routine RoutedMaggot::HandleNextEat() {
  tag_ = kWalkTag;
  hasEat = 0;
  GetNode().SetLocalScale(initialScale.x * Rng().Float(1.4F, 1.5F));
  if (route_.showsProgressOnLeaving) AdHandle(maggotAnimalType);

  co_await BodyExitPath();
  if (const float time = HeldBand().runOffTime; time > 0) {
    co_await Run(PathOf(route_.exit).front(), time);
  }
}

Routine RoutedMaggot::BodyExitPath() {
  const Band& band = HeldBand();
  if (band.arm) {
    co_await Run(PathOf(*band.arm).front(), kRunBackFromArmTime);
    SetDepth(Depth::Inside);
  }
  for (auto climb = band.climbs.rbegin(); climb != band.climbs.rend(); ++climb) {
    const Curve descent = MoveRevVar(PathOf(climb->path));
    if (climb->runBackTime > 0) co_await Run(descent.Start(), climb->runBackTime);
    if (ranPos >= climb->firstHiddenRoute) SetDepth(Depth::Inside);
    co_await Walk(descent, TiltOn(*climb).down);
  }
}

Routine RoutedMaggot::SendToExitTarget() {
  const Curve exit = MoveVar(PathOf(route_.exit));
  const auto& bandTimes = HeldBand().exitRunTime;
  const float runTime = bandTimes ? bandTimes->at(ranPos) : route_.exitRunTime;
  if (runTime > 0) co_await Run(exit.Start(), runTime);
  body->SinkInto(exit.End());
  co_await WalkExit(exit);
}

/// With nothing left to eat, the maggot walks an exit path and stays at its end.
Routine RoutedMaggot::ExitTargetPath() {
  tag_ = kWalkTag;
  PlayWalk();
  const Curve exit = MoveVar(PathOf(route_.exit));
  if (route_.exitRunTime > 0) co_await Run(exit.Start(), route_.exitRunTime);
  if (body->IsUnder()) RiseAt(exit);
  co_await WalkExit(exit);
}

/// Off the object at last: if the object has been lifted meanwhile, the maggot drops from it.
Routine RoutedMaggot::WalkExit(Curve exit) {
  body->GetOff();
  SetDepth(route_.exitDepth);
  co_await Walk(exit, route_.levelsOutOnExit ? std::optional(0.0F) : std::nullopt);
}

/// A bonus maggot makes a single trip. Any other rests under the ground and sets out again.
Routine RoutedMaggot::LoopTask() {
  if (maggotType == MaggotType::Special) {
    LeaveBonusWave(*this);
    co_await kBonusMaggotLinger;
    GetNode().Destroy();
    co_return;
  }
  GetNode().SetLocalScale(0);
  body->StayUnder();
  co_await kRestBetweenTrips;
  if (!GameData::Instance().isLevelComplete) GenerateMaggot(maggotType, false);
}

// ---- How a trip starts --------------------------------------------------------------------------

void RoutedMaggot::GenerateMaggot(MaggotType type, bool isFromToilet) {
  if (GameData::Instance().isLevelComplete && !route_.onFood) return;
  Begin(SetOut(type, isFromToilet), route_.tags.generate);
}

Routine RoutedMaggot::SetOut(MaggotType type, bool isFromToilet) {
  while (SitsOutFever()) co_await NextFrame();
  if (isFromToilet) {
    co_await WalkBackFromToilet();
    type = maggotType;  // A fever may have begun on the way.
  }
  GetNode().SetLocalScale(initialScale);
  Meal().SettleProps(GameData::Instance().curDecayInx);

  if (!PartRemains()) {
    WaitFarFrom(ChooseEntry(std::nullopt).front());
    co_await ExitTargetPath();
    co_return;
  }
  // The whole claim is made here, after any walk, so that no part is handed out twice.
  BaseMaggotHandler::GenerateMaggot(type, isFromToilet);
  ClaimPart();
  const PathPoints& entry = ChooseEntry(curDecayToEat);
  RiseAt(MoveVar(entry));
  co_await Trip(entry);
}

bool RoutedMaggot::SitsOutFever() const {
  return route_.sitsOutFever && maggotType == MaggotType::Normal &&
         GameData::Instance().specialMaggotEffectApplied;
}

/// Wanders off to somewhere on the diagonal through an entry hole, and digs itself in there.
Routine RoutedMaggot::WalkBackFromToilet() {
  const float shift = Rng().Float(-2, 2);
  const Vec3 place = ChooseEntry(std::nullopt).front() + Vec3{shift, 0, shift};
  PlayWalk();
  body->SinkInto(place);
  co_await walker->Stroll(place, Seconds(Rng().Float(7, 9)));
}

void RoutedMaggot::WaitFarFrom(Vec3 hole) {
  const float shift = Rng().Bool() ? Rng().Float(5, 5.51F) : Rng().Float(-5.5F, -5.1F);
  GetNode().SetLocalPosition(hole + Vec3{shift, 0, shift});
  body->StayUnder();
}

void RoutedMaggot::InitialGenerate(MaggotType /*type*/) {
  Begin(JumpIn(), route_.tags.initialGenerate);
}

/// A stand-in leaps from the button to a hole, where the maggot takes its place. The part is
/// claimed at once.
Routine RoutedMaggot::JumpIn() {
  const int colour = Rng().Index(Ui().maggotTextures.size());
  AssignTexture(colour);
  if (PartRemains()) ClaimPart();
  const PathPoints& entry = ChooseEntry(curDecayToEat);
  MakeJumper(entry.front());
  AssignJumpMaggotTexture(*jumper_, colour);

  co_await kJumpDelay;
  ScaleTo(jumper_, initialScale, kJumpTime);
  co_await MoveTo(jumper_, entry.front(), kJumpTime);

  walker->PlaceOn(MoveVar(entry));
  GetNode().SetLocalEuler(jumper_->LocalEuler());
  GetNode().SetLocalScale(initialScale);
  body->Surface();
  jumper_->Destroy();
  if (holdsPart_) {
    co_await Trip(entry);
  } else {
    co_await ExitTargetPath();
  }
}

void RoutedMaggot::MakeJumper(Vec3 hole) {
  const UIData& ui = Ui();
  jumper_ = Instantiate(ui.jumpMaggot, ui.itemGenerationParent);
  jumper_->SetLocalScale(kJumpStartScale);
  jumper_->LookAt({hole.x, jumper_->Position().y, hole.z});
}

void RoutedMaggot::InitiateCheckOnToilet() {
  if (!route_.onFood) BaseMaggotHandler::InitiateCheckOnToilet();
}

// ---- One trip at a time -------------------------------------------------------------------------

void RoutedMaggot::Begin(Routine life, std::string_view tag) {
  DropTrip();
  tag_ = tag;
  life_ = StartRoutine(Tagged(std::move(life)));
}

/// A step that fails is logged under its own tag, and the maggot stays where it is.
Routine RoutedMaggot::Tagged(Routine life) {
  try {
    co_await std::move(life);
  } catch (const std::exception&) {
    Guard(tag_, [] { throw; });
  }
}

/// Nobody else will come for a part that has been handed out, so it goes with the trip, unpaid.
void RoutedMaggot::DropTrip() {
  life_.Cancel();
  LeaveToilet();
  if (jumper_) jumper_->Destroy();
  if (std::exchange(holdsPart_, false)) {
    Meal().HideCurPartsImmediate(curDecayToEat);
    Meal().LeaveSpot(GetNode());
  }
  hasEat = 0;
}

void RoutedMaggot::CompleteForReplace() {
  DropTrip();
  std::erase(Ui().instantiatedNormalMaggots, Ref<Maggot>(this));
  GetNode().Destroy();
}

// ---- Parts and paths ----------------------------------------------------------------------------

void RoutedMaggot::ClaimPart() {
  curDecayToEat = TakePart();
  holdsPart_ = true;
  ShowProgress();
  Game().PlayerLevelUp();
}

void RoutedMaggot::ShowProgress() {
  AdHandle(maggotAnimalType);
  Meal().LoosenProps(GameData::Instance().curDecayInx);
}

bool RoutedMaggot::ClaimAnotherPart() {
  mCanEat = Allowance();
  if (hasEat >= mCanEat || !PartRemains()) return false;
  ClaimPart();
  if (HeldBand().deep && route_.divesBetweenBites) SetDepth(Depth::Inside);
  return true;
}

/// Asked after every bite, so that an upgrade counts at once.
int RoutedMaggot::Allowance() const {
  if (route_.appetite == Appetite::Stored) return VariableManager::Instance().CanEat;
  if (route_.appetite == Appetite::Food) return FoodHungerTaps() + 1;
  const bool tripled =
      route_.appetite == Appetite::AnimalTripledForElite && maggotType > MaggotType::Robot;
  return (AnimalHungerTaps() + 1) * (tripled ? kEliteAppetite : 1);
}

/// Draws the trip's route number, among those that lead to `part`, and returns its entry path.
const PathPoints& RoutedMaggot::ChooseEntry(std::optional<int> part) {
  const RouteLimit* limit = part ? route_.LimitOf(*part) : nullptr;
  if (limit == nullptr) {
    ranPos = Rng().Index(PathController::Instance().RouteCount(route_));
  } else if (limit->routes) {
    ranPos = Rng().Int(limit->routes->first, limit->routes->last);
  }
  return PathOf(part ? route_.BandOf(*part).entry.value_or(route_.entry) : route_.entry);
}

const PathPoints& RoutedMaggot::PathOf(const PathChoice& choice) const {
  return PathController::Instance().Choose(choice, ranPos);
}

Tilt RoutedMaggot::TiltOn(const Climb& climb) const {
  return ranPos == 1 ? climb.routeOneTilt.value_or(climb.tilt) : climb.tilt;
}

Routine RoutedMaggot::Walk(const Curve& curve, std::optional<float> tilt) {
  walker->FaceStartOf(curve);
  if (tilt) walker->Tilt(*tilt);
  return walker->MoveToNext(curve);
}

Routine RoutedMaggot::Run(Vec3 target, float time) { return walker->MoveToTarget(target, time); }

void RoutedMaggot::SetDepth(std::optional<Depth> depth) {
  if (depth) ChangeLayer(static_cast<int>(*depth));
}

void RoutedMaggot::RiseAt(const Curve& curve) {
  walker->PlaceOn(curve);
  body->RiseFrom(curve.Start());
}

}  // namespace wrigglet
