// The panel at the end of an animal or an event level: a card drops in from above, and the collect
// buttons rise from below.
#include "game/game_new_logic_controller.h"
#include "game/level/sliding_panel.h"
#include "game/roles/decay_object.h"
#include "scenes/kit/motions.h"
#include "scenes/panels/panel_parts.h"
#include "scenes/panels/panels.h"

namespace wrigglet {
namespace {

// Builds the completion panels for animals and for events, both hidden at first. `AddCompletion`
// makes the frame they share, and a `SlidingPanel` of pointers to members tells it which fields of
// `UIData` to fill. Each builder then hangs its texts and buttons on the nodes found in those
// fields, so `AddCompletion` has to run first. Pictures are set later, when a level is entered.
constexpr Vec2 kCardSize{880, 900};
constexpr Vec2 kCardAt{0, 210};
constexpr Vec2 kButtonsSize{640, 400};
constexpr Vec2 kButtonsAt{0, -640};
constexpr Vec2 kPrizeAt{0, -310};
constexpr Vec2 kTenfoldAt{0, 90};
constexpr Vec2 kOnceAt{0, -110};

/// Makes a part of the panel, and marks the two places that it slides between.
Node& AddSlider(Node& root, Vec2 size, Vec2 at, Vec2 edge, Ref<Node>& start, Ref<Node>& end) {
  // `edge` is both the anchor and the direction of the offset, which grows with the part's height:
  // 900 + 300 = 1200 for the card and 400 + 300 = 700 for the buttons. A taller part so starts
  // further out.
  start = AddRect(root, "", {edge * (size.y + 300), {}, edge});
  end = AddRect(root, "", {.at = at});
  // The part is built at its resting place, beside its two markers under the same parent, so their
  // positions can be compared directly.
  return AddRect(root, "", {at, size});
}

/// The object as it was before the maggots came.
void AddPortrait(const SceneContext& scene, Node& card) {
  constexpr Vec2 kAt{0, 40};
  AddSunburst(scene, card, kAt, 640);
  Image& portrait = AddPicture(card, "", {kAt, {500, 500}}, {});
  portrait.GetNode().Add<Bob>().tilt = 3;
  // The object is looked up at each entry, not while building, because the one being played
  // changes from level to level.
  scene.game.LevelEntered.Subscribe(
      portrait, [&portrait] { portrait.picture = CurrentObject()->playedItemIcon; });
  AddIcon(card, "trophy", {310, -110}, 170).GetNode().SetLocalEuler({0, 0, -12});
}

/// Fills in the panel's nodes in `UIData`.
void AddCompletion(const SceneContext& scene, const SlidingPanel& panel, std::string name,
                   std::string title, Color ribbon) {
  UIData& ui = scene.ui;
  Node& root = AddHidden(scene.completion, std::move(name));
  AddDimmer(root, 0.6F);
  // The member access binds before `.*`, so this reads as `ui.*(panel.confetti)`: the panel names
  // the field and `ui` holds it.
  ui.*panel.confetti = AddConfetti(root, "");
  // Holds both sliding parts but neither the dimmer nor the confetti, so it can be handled apart
  // from them.
  Node& content = AddRect(root, "");
  Node& card = AddSlider(content, kCardSize, kCardAt, Anchor::kTop, ui.*panel.upperStart,
                         ui.*panel.upperEnd);
  ui.*panel.root = root;
  ui.*panel.upper = card;
  ui.*panel.lower = AddSlider(content, kButtonsSize, kButtonsAt, Anchor::kBottom,
                              ui.*panel.lowerStart, ui.*panel.lowerEnd);

  AddSlab(card, "", kWholeParent, Palette::kPaper, 64).shape.shade = {1, 0.97F, 0.92F, 1};
  AddPortrait(scene, card);
  AddRibbon(card, {{0, -10}, {720, 150}, Anchor::kTop}, std::move(title), ribbon);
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
  // `AddSlab` hands back the face, which is only the inner part. The parent is returned so that
  // the caller gets the whole button.
  return *face.Parent();
}

void BuildAnimalCompletion(const SceneContext& scene) {
  UIData& ui = scene.ui;
  AddCompletion(scene, kAnimalPanel, "levelComplete", "Level Complete!", Palette::kPurple);
  ui.lcCurrency = AddBalance(*ui.levelComplete, "lcCurrency");
  ui.curLcLevelText = AddLevelName(*ui.upperPartLc, "curLcLevelText");
  ui.lcEarnedMoney = AddPrize(*ui.upperPartLc, "lcEarnedMoney", kPrizeAt);
  ui.nextItemLcText = AddUnlockLine(*ui.upperPartLc);
  ui.lcExtraMoney = AddTenfoldButton(scene, *ui.lowerPartLc, "Collect10Xlc", "lcExtraMoney",
                                     kTenfoldAt, Calls(&UIController::Collect10Xlc))
                        .amount;
  AddCollectButton(*ui.lowerPartLc, "CloseLevelCompletePopUp", kOnceAt,
                   Calls(&UIController::CloseLevelCompletePopUp));
  // The prize is placed relative to the card but the burst is not, so the card's offset is added:
  // 210 - 310 puts the coins at -100.
  ui.lcCoin = AddCoinBurst(scene, "lcCoin", kCardAt + kPrizeAt);
  // The controller must already be set in the scene's game when the panels are built, as it is
  // used here at once.
  scene.game.gameNewLogicController->CrosspromoGO = AddCrossPromo(*ui.levelComplete);
}

void BuildEventCompletion(const SceneContext& scene) {
  UIData& ui = scene.ui;
  AddCompletion(scene, kEventPanel, "fruitLevelComplete", "Event Complete!", Palette::kPink);
  // The card's parent is the `content` node of `AddCompletion`, which groups the card with the
  // buttons.
  ui.squidComplete = ui.upperPartFLc->Parent();
  ui.flcCurrency = AddBalance(*ui.fruitLevelComplete, "flcCurrency");
  ui.curFLcLevelText = AddLevelName(*ui.upperPartFLc, "curFLcLevelText");
  ui.flcEarnedMoney = AddPrize(*ui.upperPartFLc, "flcEarnedMoney", kPrizeAt);
  ui.flcExtraMoney = AddTenfoldButton(scene, *ui.lowerPartFLc, "Collect10XSlc", "flcExtraMoney",
                                      kTenfoldAt, Calls(&UIController::Collect10XSlc))
                         .amount;
  AddCollectButton(*ui.lowerPartFLc, "SquidLevelComplete", kOnceAt,
                   Calls(&UIController::SquidLevelComplete));
  ui.squidLcCoin = AddCoinBurst(scene, "squidLcCoin", kCardAt + kPrizeAt);
}

}  // namespace

void BuildCompletionPanels(const SceneContext& scene) {
  BuildAnimalCompletion(scene);
  BuildEventCompletion(scene);
}

}  // namespace wrigglet
