/*
 * Leads from the last eaten part to the completion panel. LoadNewObj sets isLevelComplete, which
 * turns away repeated calls, saves the level as uncollected, clears the screen and starts
 * Celebrate. That routine waits, brings on the dance, lifts and turns the remains, and opens the
 * panel for the kind of level. LevelEntry::Begin clears the flag for the next one.
 */
#include "game/level/level_end.h"

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "engine/world/animator.h"
#include "engine/world/tween.h"
#include "game/game_controller.h"
#include "game/game_new_logic_controller.h"
#include "game/hud/hud.h"
#include "game/level/event_levels.h"
#include "game/level/level_record.h"
#include "game/rewards/mid_level_reward.h"
#include "game/rewards/player_level.h"
#include "game/roles/decay_object.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr Seconds kDanceStart = 2s;
constexpr Seconds kLiftStart = 4.1s;
constexpr float kLiftHeight = 0.5F;

void ClearTheStage(const DecayObject& object) {
  for (const Ref<Node>& part : object.allDecayParts) part->Hide();
  HideLevelHud();
  Game().playerLevel->PutPanelAside();
  Hide(Ui().flyCoolDownPopUp);
  Ui().PopUpClosed();
}

Routine LiftAndTurn(Ref<DecayObject> object) {
  const Vec3 rest = object->GetNode().Position();
  co_await MoveTo(object, rest + kUp * kLiftHeight, 1s).IgnoringTimeScale();

  const Ref<Animator> turn = object->animalRot;
  turn->SetEnabled(true);
  co_await turn->Clip(0).length;
  // The animator is switched off before the rotation is restored, since while running it could
  // overwrite it.
  turn->SetEnabled(false);
  turn->GetNode().SetLocalEuler(object->objRotation);
  // Not awaited, so the panel opens while the remains are still settling.
  MoveTo(object, rest, 0.3s).IgnoringTimeScale();
}

void OpenCompletionPanel(const DecayObject& object) {
  GameNewLogicController& flow = *Game().gameNewLogicController;
  flow.midLevel->Dismiss();
  // Food is ruled out first, so animalType is consulted only for animals and events.
  if (object.IsFood()) {
    Game().FruitComplete();
  } else if (EventLevelOf(object.animalType) != nullptr) {
    flow.TleLevelComplete();
  } else {
    Game().LevelComplete();
  }
}

}  // namespace

void LevelEnd::LoadNewObj(DecayObject& animal) {
  GameData& data = GameData::Instance();
  if (data.isLevelComplete) return;
  LogInfo("Level complete");
  data.isLevelComplete = true;
  MarkUncollected(animal);
  ClearTheStage(animal);
  StartRoutine(Celebrate(animal));
}

Routine LevelEnd::Celebrate(Ref<DecayObject> object) {
  co_await kDanceStart;
  Game().gameNewLogicController->HandleGameComplete();
  // Both times count from the start of the routine, so this waits another 4.1 - 2 = 2.1 s.
  co_await (kLiftStart - kDanceStart);
  co_await LiftAndTurn(object);
  VariableManager::Instance().CurDecayedInx = 0;
  OpenCompletionPanel(*object);
}

}  // namespace wrigglet
