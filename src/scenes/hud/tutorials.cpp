// The hands and hints that teach the game. None of them stops a tap.

#include "engine/world/animator.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/kit/motions.h"

namespace wrigglet {
namespace {

/// Where a hand comes from.
constexpr float kFromAbove = 160;
constexpr float kFromBelowRight = 55;

constexpr Seconds kHurryHintLength = 8s;

Node& PointAt(Node& parent, std::string name, const Place& target, Vec2 offset, float angle) {
  return AddHand(parent, std::move(name), target.at + offset, target.anchor, angle);
}

// This and the next lie on the HUD itself, since the first level may be an animal or a food.
void BuildUpgradeTutorial(UIData& ui) {
  ui.tutorialObj = AddHidden(ui.canvasRect->GetNode(), "tutorialObj");
  AddHint(*ui.tutorialObj, "", {{0, 580}, {700, 130}, Anchor::kBottom}, "Tap to add more maggots!");
  constexpr Vec2 kOffset{40, 142};
  ui.hand1 = PointAt(*ui.tutorialObj, "hand1", kNumberUpgrade, kOffset, kFromAbove);
  ui.hand2 = PointAt(*ui.tutorialObj, "hand2", UpgradeSlot(-1), kOffset, kFromAbove);
  ui.hand3 = PointAt(*ui.tutorialObj, "hand3", UpgradeSlot(1), kOffset, kFromAbove);
}

void BuildHurryTutorial(UIData& ui) {
  ui.maggotTutorial = AddHidden(ui.canvasRect->GetNode(), "maggotTutorial");
  ui.maggotTutorial->Add<Animator>(Animator::Clips{{.name = "Hint", .length = kHurryHintLength}});
  AddHint(*ui.maggotTutorial, "", {{0, -430}, {600, 160}, Anchor::kTop},
          "Keep tapping the ground to hurry them up!");
  ui.handMaggotTutorial = AddHand(ui.canvasRect->GetNode(), "handMaggotTutorial", {220, -220});
  ui.handMaggotTutorial->Hide();
}

/// A smaller hand for a button that can wait, which comes back now and then until it is heeded.
Node& AddSignpost(Node& parent, std::string name, const Place& target, Vec2 offset, float angle) {
  Node& hand = PointAt(parent, std::move(name), target, offset, angle);
  hand.SetLocalScale(0.72F);
  hand.Add<Reminder>();
  return hand;
}

void BuildSignposts(UIData& ui) {
  ui.envTutorial = AddSignpost(*ui.topObj, "envTutorial", kMapButton, {70, -40}, kFromBelowRight);
  ui.fruitTutorial =
      AddSignpost(*ui.topObj, "fruitTutorial", kModeButton, {-70, -40}, -kFromBelowRight);
  ui.growTutorial =
      AddSignpost(*ui.bottomCommon, "growTutorial", kGrowFlyButton, {62, 98}, kFromAbove);
  ui.rvTutorial = AddHand(*ui.bottomCommon, "rvTutorial", {30, -30});
  Hide(ui.envTutorial, ui.fruitTutorial, ui.growTutorial, ui.rvTutorial);
}

}  // namespace

void BuildTutorials(UIData& ui) {
  BuildUpgradeTutorial(ui);
  BuildHurryTutorial(ui);
  BuildSignposts(ui);
}

}  // namespace wrigglet
