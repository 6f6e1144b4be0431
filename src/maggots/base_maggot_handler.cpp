/*
 * Keeps a maggot's kind, speed and look in step, and walks it to a toilet's queue and back to
 * work. Kind changes set `maggotType` first, because the speed, the rate, the model and the tint
 * are all chosen from it. Movement asks for the rate as it goes, so boosts and upgrades act in
 * mid-walk. A toilet visit runs from `SendToToilet` through `WalkToQueue` to waiting, and the
 * periodic check ends the wait once no queue holds the maggot.
 */
#include "maggots/base_maggot_handler.h"

#include <algorithm>

#include "core/constant.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/draw/creature_renderer.h"
#include "engine/world/tween.h"
#include "game/game_controller.h"
#include "game/ui_data.h"
#include "maggots/animation_instancing.h"
#include "maggots/motion/walker.h"
#include "maggots/toilets.h"

namespace wrigglet {
namespace {

/// Of a bonus maggot, and of a normal one under a boost.
constexpr float kTopSpeed = 50;
constexpr float kSuperSpeed = 100;
constexpr float kBonusFactor = 1.2F;
constexpr float kWizardFactor = 2;
constexpr float kDoubleSpeedFactor = 2;
constexpr float kTapFactor = 1.1F;
constexpr Color kBonusBlue{0, 0, 1, 1};

/// A maggot fills up on its way to the toilet.
constexpr float kFullSize = 1.5F;
constexpr Seconds kFillingTime = 20s;
constexpr Seconds kQueueCheckInterval = 1s;

float CurSpeed() { return VariableManager::Instance().CurSpeed; }

bool AreColourful() { return GameData::Instance().isMagColorful == 1; }

Ref<Toilets> ToiletsInUse() { return World::Current().Service<OpenToilets>().toilets; }

}  // namespace

void BaseMaggotHandler::Awake() {
  // The walker is given a callback and not a number, so that it can read the speed and boosts of
  // the moment.
  walker->rate = [this] { return Rate(); };
  DrawSpeed();
  ShowKind();
  Instancing().Disabled.Subscribe(this, [this] { DisableAnimationInstance(); });
  // The event is raised only once, so a maggot that wakes after it has to look at the state
  // instead.
  if (!Instancing().IsInUse()) DisableAnimationInstance();
}

void BaseMaggotHandler::OnEnable() {
  Game().SpeedDataUpdate.Subscribe(this, [this] { UpdateMaggotSpeed(); });
}

void BaseMaggotHandler::OnDisable() {
  Game().SpeedDataUpdate.Unsubscribe(this);
  // Or, in the frame in which its level is left, it could set out for a part of the next one.
  queueCheck_.Cancel();
}

// ---- Kind, speed and look -----------------------------------------------------------------------

void BaseMaggotHandler::GenerateMaggot(MaggotType type, bool isFromToilet) {
  Guard("basemaggothandler_generatemaggot_catch", [&] {
    DestroyEatenParts();
    maggotType = type;
    // The parts are gone and the kind is set by now, but the speed, colour and body stay as they
    // were.
    if (type == MaggotType::AllSpecial) return;
    DrawSpeed();
    if (type == MaggotType::Normal && !isFromToilet && AreColourful()) {
      texAssigned = Rng().Index(Ui().maggotTextures.size());
    }
    ShowKind();
  });
}

void BaseMaggotHandler::TurnToSpecialMaggots(MaggotType /*oldType*/, MaggotType curType) {
  maggotType = curType;
  // `UpdateMaggotSpeed` passes over this kind, so its speed has to be set here. A maggot that
  // turns `Special` keeps the speed it had.
  if (curType == MaggotType::Super) speed = kSuperSpeed;
  UpdateMaggotSpeed();
  // Neither of these two has a body that a maggot could turn into.
  if (curType == MaggotType::Special || curType == MaggotType::AllSpecial) {
    bodyMesh->SetEnabled(false);
  } else {
    ShowKind();
  }
}

void BaseMaggotHandler::UpdateMaggotSpeed() {
  using enum MaggotType;
  // An upgrade sets the plain speed, without the random slack of `DrawSpeed`. The bonus and super
  // kinds keep the speed they drew.
  if (maggotType == Normal || maggotType == Robot || maggotType == Ninja) speed = CurSpeed();
  if (maggotType == Wizard) speed = kWizardFactor * CurSpeed();
}

void BaseMaggotHandler::DrawSpeed() {
  switch (maggotType) {
    case MaggotType::Normal:
    case MaggotType::Robot:
    case MaggotType::Ninja:
      // Some go a little slower, so that a colony does not march in step, but none stands still.
      speed = std::max(CurSpeed() + static_cast<float>(Rng().Int(-1, 0)), CurSpeed() / 2);
      break;
    case MaggotType::Special:
      // A current speed of 30 gives 36, while 45 would give 54 and is cut to 50.
      speed = std::min(kBonusFactor * CurSpeed(), kTopSpeed);
      break;
    case MaggotType::Super:
      speed = kSuperSpeed;
      break;
    case MaggotType::Wizard:
      speed = kWizardFactor * CurSpeed();
      break;
    case MaggotType::AllSpecial:
      break;
  }
}

float BaseMaggotHandler::RateAt(float pace) const {
  if (maggotType != MaggotType::Normal) return isPressed ? kTapFactor * speed : speed;
  // Double speed takes the place of the tap boost, and the two do not multiply. A pace of 20
  // becomes 22 under taps and 40 under double speed, with or without taps. Twice anything above 25
  // would pass 50, so the rate stops there.
  const bool doubled = GameData::Instance().doubleSpeed;
  if (!doubled && !isPressed) return pace;
  if (pace > kTopSpeed / kDoubleSpeedFactor) return kTopSpeed;
  return pace * (doubled ? kDoubleSpeedFactor : kTapFactor);
}

void BaseMaggotHandler::AssignTexture(int randTex) {
  if (maggotType != MaggotType::Normal) return;
  // A crowd comes in colours even when colourful maggots are switched off.
  if (bodyMesh->instanced || AreColourful()) texAssigned = randTex;
  ShowKind();
}

void BaseMaggotHandler::AssignJumpMaggotTexture(Node& jumpMag, int randTex) {
  if (!AreColourful()) return;
  jumpMag.GetInChildren<CreatureRenderer>()->tint = Ui().maggotTextures.at(randTex);
}

void BaseMaggotHandler::DisableAnimationInstance() {
  bodyMesh->instanced = false;
  // The index is reset before `ShowKind` reads it for the tint.
  texAssigned = 0;
  ShowKind();
  if (IsOnTrip()) GenerateMaggot(maggotType, false);
}

void BaseMaggotHandler::ShowKind() {
  // A bonus maggot has no model of its own: it borrows the normal body and is told apart by the
  // blue tint.
  bodyMesh->model = modelOf(IsElite() ? maggotType : MaggotType::Normal);
  if (maggotType == MaggotType::Normal) {
    bodyMesh->tint = Ui().maggotTextures.at(texAssigned);
  } else {
    bodyMesh->tint = IsElite() ? kWhite : kBonusBlue;
  }
  bodyMesh->SetEnabled(true);
}

void BaseMaggotHandler::PlayWalk() {
  maggotAnim->Play(IsElite() ? Constant::IAPMaggotWalkAnim : Constant::MaggotWalkAnim);
}

void BaseMaggotHandler::PlayEat() {
  maggotAnim->Play(IsElite() ? Constant::IAPMaggotEatAnim : Constant::MaggotEatAnim);
}

void BaseMaggotHandler::ShowSmiley() {
  constexpr int kOneAngryIn = 8;
  constexpr Seconds kSmileyTime = 2s;
  MakeSmileyOff();
  Show(Rng().Index(kOneAngryIn) == 0 ? g_AngrySmiley : g_HappySmiley);
  // The timer of an earlier smiley would otherwise hide this one before its two seconds are up.
  smileyEnd_.Cancel();
  smileyEnd_ = After(kSmileyTime, [this] { MakeSmileyOff(); });
}

void BaseMaggotHandler::DisableParts(Node& part, Seconds time) {
  ScaleTo(part, 0, time).Eased(Ease::Linear).OnComplete(part, [&part] { part.Destroy(); });
}

// ---- The toilet ---------------------------------------------------------------------------------

bool BaseMaggotHandler::SendToToilet() {
  const Ref<Toilets> toilets = ToiletsInUse();
  if (!toilets || maggotType != MaggotType::Normal) return false;
  const Ref<Toilet> toilet = toilets->SelectRandomToilet();
  if (!toilet) return false;

  // The place in the queue is taken before the walk begins, so it is held while the maggot is
  // still on its way.
  const Vec3 place = toilet->GetRandomPointAndAddToList(*this);
  walker->Face(toilet->Place());
  walker->Tilt(0);
  toiletWalk_ = StartRoutine(WalkToQueue(place));
  return true;
}

Routine BaseMaggotHandler::WalkToQueue(Vec3 place) {
  Node& node = GetNode();
  node.SetLocalScale(initialScale);
  ScaleTo(node, kFullSize * initialScale, kFillingTime);

  // It ambles at a pace of its own.
  const auto time = static_cast<float>(Rng().Int(35, 69));
  // The walk lasts `time / pace` seconds without boosts: 35 at pace 5 takes 7 seconds, and 69 at
  // pace 3 takes 23.
  const float pace = Rng().Float(3, 5);
  // A maggot that sets off from the top of the object comes down to wait on the ground.
  place.y = 0;
  co_await Move(place, time, pace);
  IsWaitingForToilet = true;
  // Stops the filling, which can outlast a short walk; the maggot keeps the size it has reached.
  CancelTweens(node);
}

Routine BaseMaggotHandler::Move(Vec3 target, float time, float pace) {
  const Vec3 start = GetNode().LocalPosition();
  for (float clock = 0; clock < time; co_await NextFrame()) {
    // The rate is read afresh each frame, so a boost shortens only what is left of the walk. The
    // last step may overshoot `time`, and the clamp below then lands it exactly on `target`.
    clock += RateAt(pace) * DeltaTime();
    walker->StepTo(glm::mix(start, target, std::min(1.0F, clock / time)));
  }
}

void BaseMaggotHandler::LeaveToilet() {
  toiletWalk_.Cancel();
  CancelTweens(GetNode());
}

void BaseMaggotHandler::InitiateCheckOnToilet() {
  // Without this a second call would leave two checks running, and only the newer could be
  // cancelled.
  queueCheck_.Cancel();
  queueCheck_ =
      Every(kQueueCheckInterval, kQueueCheckInterval, [this] { CheckEndBaseMaggotOnPath(); });
}

void BaseMaggotHandler::CheckEndBaseMaggotOnPath() {
  const Ref<Toilets> toilets = ToiletsInUse();
  // With no toilets in use, a waiting maggot counts as dropped too.
  if (!IsWaitingForToilet || (toilets && toilets->IsQueued(*this))) return;
  // The flag and the check are cleared before the new start, so this wait cannot end twice.
  IsWaitingForToilet = false;
  queueCheck_.Cancel();
  GenerateMaggot(maggotType, false);
}

}  // namespace wrigglet
