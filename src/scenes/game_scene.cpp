/*
 * Builds the whole scene in one pass whose order matters. BuildFrame makes the controllers, the
 * environments, the HUD and the shared canvases, and gathers them in a SceneContext. ConnectCore
 * then ties the stored state and the set-up to the UI by subscriptions. The remaining builders
 * hang their parts on that context, and some write back into it, as BuildLeaderboard does with
 * game.leaderboard.
 */
#include "scenes/game_scene.h"

#include "core/data_save_load_controller.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "game/feedback/audio_controller.h"
#include "game/level/event_levels.h"
#include "scenes/cards/card_game.h"
#include "scenes/creatures/maggot_templates.h"
#include "scenes/events/level_events.h"
#include "scenes/flies/fly_screen.h"
#include "scenes/flies/fly_templates.h"
#include "scenes/hud/leaderboard.h"
#include "scenes/hud/upgrade_buttons.h"
#include "scenes/kit/kit.h"
#include "scenes/level_objects.h"
#include "scenes/level_stage.h"
#include "scenes/map/maps.h"
#include "scenes/next_levels.h"
#include "scenes/panels/panels.h"
#include "scenes/scene_context.h"

namespace wrigglet {
namespace {

SceneContext BuildFrame(Node& root) {
  auto& game = root.AddChild("Controllers").Add<GameController>();
  game.AddControllers();

  UIData& ui = *game.uiData;
  // BuildHud hangs its level layer on gameEnv, so this must be set before the context below is
  // filled in.
  ui.gameEnv = root.AddChild("gameEnv");
  ui.mainEnv = root.AddChild("mainEnv");
  ui.flyEnv = root.AddChild("flyEnv");
  Hide(ui.gameEnv, ui.mainEnv, ui.flyEnv);

  return {.root = root,
          .game = game,
          .ui = ui,
          .slots = BuildHud(root, ui),
          .popUps = AddCanvas(root, "RewardPopUps", kPopUpOrder),
          .completion = AddCanvas(root, "Completion", kCompletionOrder),
          .offline = AddCanvas(root, "Offline", kOfflineOrder),
          .bursts = AddCanvas(root, "Bursts", kBurstOrder)};
}

/// Lets the player's stored state and the set-up reach the screen.
void ConnectCore(const SceneContext& scene) {
  UIData& ui = scene.ui;
  auto& vm = VariableManager::Instance();
  // ui is itself a reference, so the handlers bind to the UIData and not to this function's local
  // or the short-lived SceneContext.
  vm.DisplayChanged.Subscribe(ui, [&ui] { ui.ShowUIData(); });
  vm.CounterRolled.Subscribe(ui, [&ui](const std::string& balance) { ui.ShowBalance(balance); });
  for (const EventLevel* event : kEventLevels) {
    // The event holds a pointer to member that picks its own countdown out of the VariableManager.
    // The handlers copy the event pointer, because the loop variable is gone when they run.
    EventCountdown& countdown = vm.*event->countdown;
    countdown.Open.Subscribe(ui, [event](const std::string& left) { event->ShowButton(left); });
    countdown.Closed.Subscribe(ui, [event] { event->HideButton(); });
  }

  DataSaveLoadController& setup = *scene.game.dataSaveCon;
  setup.AnimalsOrdered.Subscribe(ui, [&ui](const PlayOrder& order) { ui.ArrangeAnimals(order); });
  setup.FoodsOrdered.Subscribe(ui, [&ui](const PlayOrder& order) { ui.ArrangeFoods(order); });
  setup.MusicDue.Subscribe(ui, [] { Game().audioCon->PlayMusic(); });
}

}  // namespace

void BuildGameScene(Node& root) {
  const SceneContext scene = BuildFrame(root);
  ConnectCore(scene);

  BuildLevelStage(scene);
  BuildLevelObjects(root);
  PreloadNextLevels(root);
  BuildMaggots(root, scene.ui);
  scene.ui.levelItemNames = GameData::Instance().allAnimalNames;
  // The slots were made by BuildHud, so BuildFrame must have run.
  BuildUpgradeButtons(scene.slots, scene.ui);
  BuildMaps(scene);
  BuildLeaderboard(scene);
  BuildLevelEvents(scene);
  BuildFlies(scene);
  BuildFlyScreen(scene);
  BuildCardGame(scene);

  BuildMidLevelPanel(scene);
  BuildLevelUpPanel(scene);
  BuildFreeRewardPanel(scene);
  BuildCompletionPanels(scene);
  BuildFoodCompletionPanel(scene);
  BuildOfflinePanel(scene);
}

}  // namespace wrigglet
