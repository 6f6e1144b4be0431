/*
 * Offers a fever once its timer is full, turns the live normal maggots special while a countdown
 * runs, and then turns them back. From the offer to the end isIdleRVMove stays true, which keeps
 * Update from counting toward another. A refusal, the end of the countdown, a completed level and
 * leaving the level all meet in HidePrompts, which cleans up for an offer and a fever alike.
 */
#include "events/offers/rv_special_maggot_handler.h"

#include <fmt/core.h>

#include "core/constant.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "game/roles/maggot.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr int kLeastColony = 10;

/// Half of a colony turns robot, and about a sixth each super, ninja and wizard.
MaggotType FeverKind(int place, int colony) {
  // With 20 maggots there are 10 robots, 3 ninjas and (10 - 3) / 2 = 3 supers. Places 0 to 2 turn
  // super, 3 to 12 robot, 13 to 15 ninja, and the 4 left over wizard, who also take what the
  // divisions round away.
  const int robots = colony / 2;
  const int ninjas = colony / 6;
  const int supers = (robots - ninjas) / 2;
  if (place < supers) return MaggotType::Super;
  if (place < supers + robots) return MaggotType::Robot;
  return place < supers + robots + ninjas ? MaggotType::Ninja : MaggotType::Wizard;
}

void InfectColony() {
  // HidePrompts goes by this flag to tell a running fever from a mere offer.
  GameData::Instance().specialMaggotEffectApplied = true;
  const auto& colony = Ui().instantiatedNormalMaggots;
  const int size = static_cast<int>(colony.size());
  for (int place = 0; place < size; ++place) {
    colony[place]->TurnToSpecialMaggots(MaggotType::Normal, FeverKind(place, size));
  }
}

void CureColony() {
  for (const Ref<Maggot>& maggot : Ui().instantiatedNormalMaggots) {
    maggot->TurnToSpecialMaggots(maggot->maggotType, MaggotType::Normal);
  }
  GameData::Instance().specialMaggotEffectApplied = false;
  LogInfo("FeverCompleted");
}

}  // namespace

void RVSpecialMaggotHandler::Start() {
  Game().LevelLeft.Subscribe(this, [this] { HidePrompts(); });
}

void RVSpecialMaggotHandler::Update() {
  GameData& data = GameData::Instance();
  if (data.isLevelComplete) HidePrompts();
  if (isIdleRVMove || !MayInterrupt() || ColonySize() < kLeastColony) return;

  // Near the end the time already counted is dropped, so it does not bring an offer early in the
  // next level.
  if (IsLevelNearItsEnd()) {
    data.gameWriggletRVFrequency = 0;
  } else if (CountToward(data.gameWriggletRVFrequency,
                         VariableManager::Instance().RvFeverModeFrequency)) {
    RVIdleBubbleMaggot();
  }
}

void RVSpecialMaggotHandler::RVIdleBubbleMaggot() {
  isIdleRVMove = true;
  Show(feverPopUp);
  hold_.Take(*this);
}

void RVSpecialMaggotHandler::RVIdleSpecialMaggot() {
  // The pop-up is hidden once accepted, so a second tap cannot start a second countdown.
  if (feverPopUp->IsActiveSelf()) RVIdleSpecialMaggotReward();
}

void RVSpecialMaggotHandler::RVIdleSpecialMaggotReward() {
  Ui().RvButtonPressEffect();
  InfectColony();
  // Only the pop-up goes. The hold on the screen taken with the offer lasts until HidePrompts.
  Hide(feverPopUp);
  countdown_ = StartRoutine(RVIdleActiveTimer());
}

void RVSpecialMaggotHandler::CloseFever() {
  Ui().ButtonPressEffect();
  HidePrompts();
}

Routine RVSpecialMaggotHandler::RVIdleActiveTimer() {
  Show(feverModeAlert);
  for (float left = Constant::Get().feverModeActiveTime; left >= 0; co_await NextFrame()) {
    left -= DeltaTime();
    // Cut to whole seconds: 75.9 left reads 01:15. The last pass can fall just below zero, and
    // still reads 00:00.
    const int seconds = static_cast<int>(left);
    feverTimer->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  }
  HidePrompts();
}

void RVSpecialMaggotHandler::HidePrompts() {
  // Update calls this in every frame of a completed level, so without the check the timer would be
  // zeroed each time.
  if (!isIdleRVMove) return;
  countdown_.Cancel();
  if (GameData::Instance().specialMaggotEffectApplied) CureColony();
  Hide(feverPopUp, feverModeAlert);
  hold_.Release();
  RVIdleMoveComplete();
}

void RVSpecialMaggotHandler::RVIdleMoveComplete() {
  GameData::Instance().gameWriggletRVFrequency = 0;
  isIdleRVMove = false;
}

}  // namespace wrigglet
