/*
 * Lays out the HUD in two layers: one under gameEnv that goes with the level, and a canvas of
 * groups that are shown and hidden separately. BuildHud first makes the groups, then the slots
 * inside them, and then lets the headers, offers, tutorials and effects fill in the rest through
 * the shared UIData. The slots are returned so that other features can build in them later.
 */
#include "scenes/hud/hud.h"

#include "engine/ui/labels_on_top.h"
#include "maggots/screen_tap_speed_upgrader.h"
#include "scenes/hud/hud_parts.h"

namespace wrigglet {
namespace {

/// What lies between the level and the HUD, and comes and goes with the level.
void BuildLevelLayer(UIData& ui) {
  Node& canvas = AddCanvas(*ui.gameEnv, "LevelLayer", kLevelOrder);
  Node& tapArea = AddRect(canvas, "tapArea");
  tapArea.Add<PointerArea>().yieldsToColliders = true;
  tapArea.Add<ScreenTapSpeedUpgrader>();
  ui.flyCanvasParent = AddRect(canvas, "flyCanvasParent");
  ui.flyCanvasParent->Add<LabelsOnTop>();
}

void BuildGroups(Node& canvas, UIData& ui) {
  ui.bottomCommon = AddHidden(canvas, "bottomCommon");
  ui.topObj = AddHidden(canvas, "topObj");
  ui.fruitUI = AddHidden(canvas, "fruitUI");
  // Hidden in its own right inside a hidden parent, so both it and fruitUI must be shown before it
  // appears.
  ui.fruitTopUI = AddHidden(*ui.fruitUI, "fruitTopUI");
  ui.fruitBottomUI = AddHidden(*ui.fruitUI, "fruitBottomUI");
  ui.squidUI = AddHidden(canvas, "squidUI");
  ui.topCommon = AddHidden(canvas, "topCommon");
  ui.bottomObj = AddHidden(canvas, "bottomObj");
}

UpgradeSlots AddUpgradeSlots(Node& group) {
  // Centres 348 units apart and 330 wide, so 18 units lie between neighbours.
  return {.speed = AddRect(group, "speedSlot", UpgradeSlot(-1)),
          .number = AddRect(group, "numberSlot", kNumberUpgrade),
          .hunger = AddRect(group, "hungerSlot", UpgradeSlot(1))};
}

}  // namespace

HudSlots BuildHud(Node& scene, UIData& ui) {
  BuildLevelLayer(ui);
  Node& canvas = AddCanvas(scene, "Hud");
  ui.canvasRect = canvas.Get<RectTransform>();
  // Must come before the slots and the builders below, which dereference these groups.
  BuildGroups(canvas, ui);

  const HudSlots slots{.animalUpgrades = AddUpgradeSlots(*ui.bottomObj),
                       .foodUpgrades = AddUpgradeSlots(*ui.fruitBottomUI),
                       .leaderboardCorner = AddRect(*ui.fruitTopUI, "leaderboardCorner",
                                                    {{156, -496}, {291, 375}, Anchor::kTopLeft})};
  BuildHeaders(ui);
  BuildOffers(ui);
  BuildTutorials(ui);
  BuildEffects(scene, ui);
  BuildSmallPopUps(scene, ui);
  return slots;
}

}  // namespace wrigglet
