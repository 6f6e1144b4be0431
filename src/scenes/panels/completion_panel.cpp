// The panel at the end of an animal or an event level: a card drops in from above, and the collect
// buttons rise from below.
#include "game/game_new_logic_controller.h"
#include "game/roles/decay_object.h"
#include "scenes/kit/motions.h"
#include "scenes/panels/panel_parts.h"
#include "scenes/panels/panels.h"

namespace wrigglet {
namespace {

constexpr Vec2 kCardSize{880, 900};
constexpr Vec2 kCardAt{0, 210};
constexpr Vec2 kButtonsAt{0, -640};
constexpr Vec2 kPrizeAt{0, -310};
constexpr Vec2 kTenfoldAt{0, 90};
constexpr Vec2 kOnceAt{0, -110};

/// A part of the panel, and the two places that it slides between.
struct Slider {
  Node& part;
  Node& start;
  Node& end;
};

Slider AddSlider(Node& root, Vec2 size, Vec2 at, Vec2 edge) {
  const Place outside{edge * (size.y + 300), {}, edge};
  return {AddRect(root, "", {at, size}), AddRect(root, "", outside), AddRect(root, "", {.at = at})};
}

struct Completion {
  Node& root;
  Node& content;
  Node& confetti;
  Slider card;
  Slider buttons;
};

/// The object as it was before the maggots came.
void AddPortrait(const SceneContext& scene, Node& card) {
  constexpr Vec2 kAt{0, 40};
  AddSunburst(scene, card, kAt, 640);
  Image& portrait = AddPicture(card, "", {kAt, {500, 500}}, {});
  portrait.GetNode().Add<Bob>().tilt = 3;
  scene.game.LevelEntered.Subscribe(
      portrait, [&portrait] { portrait.picture = CurrentObject()->playedItemIcon; });
  AddIcon(card, "trophy", {310, -110}, 170).GetNode().SetLocalEuler({0, 0, -12});
}

Completion AddCompletion(const SceneContext& scene, std::string name, std::string title,
                         Color ribbon) {
  Node& root = AddHidden(scene.completion, std::move(name));
  AddDimmer(root, 0.6F);
  Node& content = AddRect(root, "");
  Node& confetti = AddConfetti(root, "");
  const Completion panel{root, content, confetti,
                         AddSlider(content, kCardSize, kCardAt, Anchor::kTop),
                         AddSlider(content, {640, 400}, kButtonsAt, Anchor::kBottom)};
  Node& card = panel.card.part;
  AddSlab(card, "", kWholeParent, Palette::kPaper, 64).shape.shade = {1, 0.97F, 0.92F, 1};
  AddPortrait(scene, card);
  AddRibbon(card, {{0, -10}, {720, 150}, Anchor::kTop}, std::move(title), ribbon);
  return panel;
}

Text& AddLevelName(Node& card, std::string name) {
  return AddLabel(card, std::move(name), {{0, 300}, {760, 100}}, "", 84);
}

/// A tag under the card.
Text& AddUnlockLine(Node& card) {
  Node& line = AddBox(card, "", {{0, -92}, {500, 140}, Anchor::kBottom}, Palette::kInk,
                      {.radius = BoxShape::kRound, .outline = 5, .outlineColor = Palette::kGold})
                   .GetNode();
  AddIcon(line, "paw", {84, 0}, 96, Anchor::kLeft);
  return AddLabel(line, "nextItemLcText", {{44, 2}, {330, 110}}, "", 46, Palette::kGold);
}

Node& AddCrossPromo(Node& root) {
  Node& face =
      AddSlab(root, "CrosspromoGO", {{104, 130}, {170, 200}, Anchor::kBottomLeft}, Palette::kPurple)
          .GetNode();
  AddIcon(face, "star", {0, 32}, 100);
  AddLabel(face, "", {{0, -50}, {140, 70}}, "More\nGames", 30);
  return *face.Parent();
}

void BuildAnimalCompletion(const SceneContext& scene) {
  UIData& ui = scene.ui;
  const Completion panel =
      AddCompletion(scene, "levelComplete", "Level Complete!", Palette::kPurple);
  ui.levelComplete = panel.root;
  ui.lcConfetti = panel.confetti;
  ui.upperPartLc = panel.card.part;
  ui.upperPartLcStartPos = panel.card.start;
  ui.upperPartLcDesPos = panel.card.end;
  ui.lowerPartLc = panel.buttons.part;
  ui.lowerPartLcStartPos = panel.buttons.start;
  ui.lowerPartLcDesPos = panel.buttons.end;

  ui.lcCurrency = AddBalance(panel.root, "lcCurrency");
  ui.curLcLevelText = AddLevelName(panel.card.part, "curLcLevelText");
  ui.lcEarnedMoney = AddPrize(panel.card.part, "lcEarnedMoney", kPrizeAt);
  ui.nextItemLcText = AddUnlockLine(panel.card.part);
  ui.lcExtraMoney = AddTenfoldButton(scene, panel.buttons.part, "Collect10Xlc", "lcExtraMoney",
                                     kTenfoldAt, Calls(&UIController::Collect10Xlc))
                        .amount;
  AddCollectButton(panel.buttons.part, "CloseLevelCompletePopUp", kOnceAt,
                   Calls(&UIController::CloseLevelCompletePopUp));
  ui.lcCoin = AddCoinBurst(scene, "lcCoin", kCardAt + kPrizeAt);
  scene.game.gameNewLogicController->CrosspromoGO = AddCrossPromo(panel.root);
}

void BuildEventCompletion(const SceneContext& scene) {
  UIData& ui = scene.ui;
  const Completion panel =
      AddCompletion(scene, "fruitLevelComplete", "Event Complete!", Palette::kPink);
  ui.fruitLevelComplete = panel.root;
  ui.squidComplete = panel.content;
  ui.flcConfetti = panel.confetti;
  ui.upperPartFLc = panel.card.part;
  ui.upperPartFLcStartPos = panel.card.start;
  ui.upperPartFLcDesPos = panel.card.end;
  ui.lowerPartFLc = panel.buttons.part;
  ui.lowerPartFLcStartPos = panel.buttons.start;
  ui.lowerPartFLcDesPos = panel.buttons.end;

  ui.flcCurrency = AddBalance(panel.root, "flcCurrency");
  ui.curFLcLevelText = AddLevelName(panel.card.part, "curFLcLevelText");
  ui.flcEarnedMoney = AddPrize(panel.card.part, "flcEarnedMoney", kPrizeAt);
  ui.flcExtraMoney = AddTenfoldButton(scene, panel.buttons.part, "Collect10XSlc", "flcExtraMoney",
                                      kTenfoldAt, Calls(&UIController::Collect10XSlc))
                         .amount;
  AddCollectButton(panel.buttons.part, "SquidLevelComplete", kOnceAt,
                   Calls(&UIController::SquidLevelComplete));
  ui.squidLcCoin = AddCoinBurst(scene, "squidLcCoin", kCardAt + kPrizeAt);
}

}  // namespace

void BuildCompletionPanels(const SceneContext& scene) {
  BuildAnimalCompletion(scene);
  BuildEventCompletion(scene);
}

}  // namespace wrigglet
