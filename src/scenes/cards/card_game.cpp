/*
 * Sets up the card game so that a visit to it is built on demand. At first just a canvas and a
 * hidden node with IntegrationDemo are made; the gameTemplate given to it builds the whole game
 * under the node it receives. In a visit, ZudGameController is the hub that holds the scene
 * manager, the effects and the sounds. It also gets the pop-up screens, as functions to call later
 * and not as finished nodes.
 */
#include "scenes/cards/card_game.h"

#include <array>

#include "art/sound/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_particles.h"
#include "game/ui_data.h"
#include "minigame/board/fx_manager.h"
#include "minigame/board/play_game_controller.h"
#include "minigame/config.h"
#include "minigame/integration_demo.h"
#include "minigame/scene_manager.h"
#include "minigame/zud_game_controller.h"
#include "scenes/cards/card_board.h"
#include "scenes/cards/card_panels.h"
#include "scenes/cards/card_tiles.h"
#include "scenes/kit/kit.h"
#include "scenes/scene_context.h"

namespace wrigglet {
namespace {

/// Over the main game's pop-ups.
constexpr int kCanvasOrder = 20;

/// In the order of `SoundIngame`.
constexpr std::array kSounds{"cards_flip",  "cards_match",    "cards_joker", "cards_star",
                             "cards_popup", "cards_no_match", "cards_win",   "cards_lose",
                             "cards_click", "cards_bonus",    "cards_daily", "cards_power"};

/// A gingham picnic cloth, large enough for any screen.
void AddCloth(Node& root) {
  constexpr float kCheck = 135;
  constexpr int kStripesEachSide = 5;
  constexpr Color kStripe = Faded(kWhite, 0.09F);

  Image& cloth =
      AddBox(root, "cloth", kWholeParent, Rgb(0x4cc3b4), {.shade = {0.66F, 0.76F, 0.92F, 1}});
  // The cloth fills its parent and counts as a target, so a touch that misses the buttons stops
  // here instead of reaching the main game below.
  cloth.raycastTarget = true;
  for (int stripe = -kStripesEachSide; stripe <= kStripesEachSide; ++stripe) {
    // Stripes 135 wide repeat every 270, from -1350 to 1350 on both axes, which spans 2835 units.
    // Where two cross, their faint whites add up and give the gingham its third tone.
    const float offset = 2 * kCheck * static_cast<float>(stripe);
    AddBox(cloth.GetNode(), "", {.at{offset, 0}, .size{kCheck, 0}, .stretch{0, 1}}, kStripe);
    AddBox(cloth.GetNode(), "", {.at{0, offset}, .size{0, kCheck}, .stretch{1, 0}}, kStripe);
  }
}

Ref<Node> BuildBurst(Node& root) {
  UiParticles& sparkles = *AddSparkles(root, "").Get<UiParticles>();
  sparkles.count = 9;
  sparkles.lifetime = 0.6F;

  auto& crumbs = AddRect(root, "", {}).Add<UiParticles>();
  crumbs.count = 12;
  crumbs.size = {18, 26};
  crumbs.spread = 150;
  crumbs.speed = 1000;
  crumbs.gravity = 1800;
  crumbs.flutter = true;
  crumbs.colors = {Palette::kPink, Palette::kGold, Palette::kPaper, Palette::kOrange};
  return root;
}

FxManager& AddEffects(Node& root) {
  Node& node = root.AddChild("effects");
  auto& effects = node.Add<FxManager>();
  effects.cardCollectFxTemplate = BuildBurst;
  effects.cardCollectSound = node.Add<AudioSource>(LoadSound("cards_collect"));
  return effects;
}

void AddSounds(ZudGameController& hub) {
  Node& node = hub.GetNode().AddChild("sounds");
  // AllSound is filled by position, so a sound added or moved in kSounds needs the same change in
  // SoundIngame; cards_lose, for one, is at index 7.
  for (const char* sound : kSounds)
    hub.AllSound.emplace_back(node.Add<AudioSource>(LoadSound(sound)));
  hub.BgMusic = node.Add<AudioSource>(LoadSound("cards_music"));
  hub.BgMusic->loop = true;
}

void SetTemplates(ZudGameController& hub, const CardFaces& faces) {
  hub.gameWinScreenTemplate = BuildWinScreen;
  hub.gameFailScreenTemplate = BuildOutOfSpaceScreen;
  hub.comingSoonScreenTemplate = BuildComingSoonScreen;
  hub.powerPopups[Power::Hint] = BuildHintPopup;
  hub.powerPopups[Power::Shuffle] = BuildShufflePopup;
  hub.powerPopups[Power::Undo] = BuildUndoPopup;
  for (const CardSprite& face : faces.special) {
    // The face is copied into the builder, which can then run after this call without relying on
    // faces.
    hub.specialCardsDummy.emplace_back([face](Node& root) { return BuildStillCard(root, face); });
  }
}

Ref<Node> BuildVisit(Node& root, const CardFaces& faces) {
  root.name = "cardGame";
  auto& hub = root.Add<ZudGameController>();
  auto& config = root.Add<Config>();
  config.MaxLevel = kCardLevels;

  // Goes in before the board, which would otherwise end up behind this full-size cloth.
  AddCloth(root);
  const CardBoard board = AddCardBoard(root, faces);
  hub.sceneManager = root.Add<SceneManager>();
  hub.sceneManager->config = config;
  hub.sceneManager->board = board.controller;
  // The board has to exist by now, since its ribbon node is the target.
  hub.targetPos = board.specialCardGoal;
  hub.fxManager = AddEffects(root);
  AddSounds(hub);
  SetTemplates(hub, faces);
  return root;
}

}  // namespace

void BuildCardGame(const SceneContext& scene) {
  UIData& ui = scene.ui;
  ui.zudGameParent = AddCanvas(scene.root, "zudGameParent", kCanvasOrder);
  ui.zudIntegrationObj = scene.root.AddChild("zudIntegrationObj");
  // Hidden first, because IntegrationDemo is still without its gameTemplate when it is added.
  ui.zudIntegrationObj->Hide();
  ui.zudIntegrationObj->Add<IntegrationDemo>().gameTemplate = [](Node& visit) {
    // The card faces are asked for when a visit is built, not during set-up.
    return BuildVisit(visit, GetCardFaces());
  };
}

}  // namespace wrigglet
