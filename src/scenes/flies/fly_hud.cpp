// The fly screen's interface: its header, the grow button with its hint, and the new-fly pop-up.
#include "core/constant.h"
#include "engine/draw/particle_system.h"
#include "events/flies/fly_upgrade_handler.h"
#include "events/flies/growth.h"
#include "scenes/flies/fly_screen.h"
#include "scenes/flies/fly_templates.h"
#include "scenes/kit/motions.h"
#include "scenes/panels/panel_parts.h"

namespace wrigglet {
namespace {

// The green button, the free one and the hint's hand are all placed from this, so moving it moves
// all three together.
constexpr Place kGrowButton{{0, 210}, {620, 220}, Anchor::kBottom};
/// Between the header and the grow button.
constexpr Place kStageArea{.at{0, 10}, .size{0, -680}, .stretch{1, 1}};

// Over its half second a sparkle climbs about 0.25, give or take the scatter, while it shrinks
// from 0.07 to 0.02.
constexpr ParticleEffect kTwinkle{.shape = SpriteShape::Sparkle,
                                  .count = 7,
                                  .lifetime = 0.5F,
                                  .spawnArea = {0.08F, 0.04F, 0.08F},
                                  .velocity = {0, 0.5F, 0},
                                  .scatter = {0.5F, 0.2F, 0.5F},
                                  .startSize = 0.07F,
                                  .endSize = 0.02F,
                                  .spin = 180};

// The balance and the counter are handed to `ui`, the rest to the controller. The back button
// hangs on the canvas and not on `top`, so it does not follow that group when it is shown or
// hidden.
void AddHeader(Node& canvas, UIData& ui, FlyController& screen) {
  Node& top = AddHidden(canvas, "flyEnvTop");
  screen.flyEnvTop = top;
  ui.playerCurrencyFlyText = AddBalance(top, "playerCurrencyFlyText");
  ui.flyNoText = AddCounter(top, "flyNoText", {{-140, -84}, {220, 88}, Anchor::kTopRight}, "fly");

  screen.flyProgressFillBar =
      AddBar(top, "flyProgressFillBar", {{0, -246}, {800, 78}, Anchor::kTop}, Palette::kGold);
  // The percentage and the icons go on the fill's parent, so that a change to the fill's own node
  // does not carry them along.
  Node& track = *screen.flyProgressFillBar->GetNode().Parent();
  screen.flyProgressText = AddLabel(track, "flyProgressText", {.size{220, 70}}, "0%", 48);
  AddIcon(track, "egg", {-14, 4}, 116, Anchor::kLeft);
  AddIcon(track, "fly", {14, 4}, 124, Anchor::kRight).GetNode().Add<Bob>().reach = {0, 5};

  screen.gameBtn =
      AddButton(canvas, "gameBtn", {{92, -90}, {144, 134}, Anchor::kTopLeft},
                {.color = Palette::kBlue, .icon = "back"}, [&screen] { screen.BackToGame(); })
          .node;
}

// `DestroyFlyRipple` goes on the same node that the shared tap animation is then built on.
Ref<Node> BuildRipple(Node& root) {
  root.Add<DestroyFlyRipple>();
  return Ui().buttonTapAnim(root);
}

// Lies exactly over the green button and starts hidden. Its tap goes straight to
// `RewardGrowFlyTap`, past the `tap` that the other two share, so it does not play the twinkle
// from here.
void AddRewardFace(FlyUpgradeHandler& handler) {
  Node& face =
      AddButton(handler.GetNode(), "specialFlyGrowBtn", kGrowButton,
                {Palette::kOrange, "fly", "FREE"}, [&handler] { handler.RewardGrowFlyTap(); })
          .node;
  face.Hide();
  handler.specialBtnTapAnim =
      face.Add<Animator>(Animator::Clips{{.name = std::string(Constant::BtnTapAnim)}});
}

/// A tap on the creature itself counts as well as one on the button.
void AddGrowButton(Node& canvas, FlyController& screen) {
  Node& group = AddHidden(canvas, "flyUpgradeHandler");
  auto& handler = group.Add<FlyUpgradeHandler>();
  handler.flyCon = screen;
  handler.maxTap = kLastGrowTap + 1;
  handler.tapRipple = BuildRipple;
  screen.flyUpgradeHandler = handler;

  // A sibling of the egg, not a child, so hiding or scaling the egg leaves the sparkles alone.
  // `eggObj` must be set by now, and `BuildFlyScreen` builds the brood first.
  Node& twinkler = screen.eggObj->Parent()->AddChild("twinkle", {0, 0.2F, 0});
  auto& twinkle = twinkler.Add<ParticleSystem>(kTwinkle, Rgb(0xfff6b0));
  // Holds both components by reference, so they must live as long as the buttons that carry a copy
  // of it.
  const auto tap = [&handler, &twinkle] {
    handler.Tap();
    twinkle.Play();
  };
  // The negative height is taken off the stretched one: a group 1920 high leaves an area 1240
  // high.
  MakeButton(AddRect(group, "growArea", kStageArea), tap);
  AddButton(group, "originalFlyGrowBtn", kGrowButton, {Palette::kGreen, "maggot", "GROW"}, tap)
      .node.Add<PopIn>();
  AddRewardFace(handler);
}

void AddGrowHint(Node& canvas, FlyController& screen) {
  screen.handTutorialText = AddHint(
      canvas, "handTutorialText", {{0, 420}, {720, 120}, Anchor::kBottom}, "Tap to grow your fly!");
  // Comes to {250, 200} from the button's own anchor, toward its right end, so that the hand does
  // not cover the label.
  screen.handTutorial =
      AddHand(canvas, "handTutorial", kGrowButton.at + Vec2{250, -10}, kGrowButton.anchor);
  Hide(screen.handTutorial, screen.handTutorialText);
}

void AddNewFlyPopUp(const SceneContext& scene, FlyController& screen) {
  const KitPanel panel = AddPanel(scene.popUps, "flyPopUp", {860, 1180}, "New Fly!");
  screen.flyPopUp = panel.root;
  Node& well = AddWell(panel.card, {{0, 215}, {700, 520}}).GetNode();
  AddSunburst(scene, well, {0, 10}, 500);
  // Left empty, since no look is chosen here.
  screen.flyImg = AddPicture(well, "flyImg", {{0, 20}, {520, 520}}, {});
  screen.flyImg->GetNode().Add<Bob>().tilt = 4;
  AddSparkles(well, "");
  scene.ui.flyPopUpNoText =
      AddCounter(well, "flyPopUpNoText", {{0, 0}, {220, 72}, Anchor::kBottom}, "fly");
  AddParagraph(panel.card, "", {{0, -200}, {740, 170}},
               "It eats with your maggots.\n+10% cash while it lives!");
  AddClaimButton(panel.card, "ClaimFly", {0, -435}, [&screen] { screen.ClaimFly(); });
  // Takes the card's place among its siblings and so pushes the card one further on. Left where it
  // was added, it would come after the card.
  AddConfetti(panel.root, "").SetSiblingIndex(panel.card.SiblingIndex());

  // Follows the order of `kLooksOfFlies`, so one index serves both lists. It appends without
  // clearing, so it must run once for each controller.
  for (const FlyLook& look : kLooksOfFlies)
    screen.flySprites.push_back(FlyPicture(look.flyTexture));
}

}  // namespace

// Needs `flyEnv` and the controller's `eggObj` to be set. The hint is added after the button that
// it points at, and the pop-up goes under `scene.popUps`, apart from this canvas.
void BuildFlyHud(const SceneContext& scene, FlyController& screen) {
  Node& canvas = AddCanvas(*scene.ui.flyEnv, "FlyHud");
  AddHeader(canvas, scene.ui, screen);
  AddGrowButton(canvas, screen);
  AddGrowHint(canvas, screen);
  AddNewFlyPopUp(scene, screen);
}

}  // namespace wrigglet
