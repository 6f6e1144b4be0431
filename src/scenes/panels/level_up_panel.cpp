// The panel of a new player level, with its gift.
#include "scenes/kit/motions.h"
#include "scenes/panels/panel_parts.h"
#include "scenes/panels/panels.h"

namespace wrigglet {

// The badge starts empty and both sums start at "0", so whoever shows the panel writes them
// through the references kept in `ui`.
void BuildLevelUpPanel(const SceneContext& scene) {
  constexpr Vec2 kGiftAt{0, 330};
  UIData& ui = scene.ui;
  const KitPanel panel = AddPanel(scene.popUps, "playerLevelUp", {880, 1320}, "Level Up!");
  Node& card = panel.card;
  ui.playerLevelUp = panel.root;

  // The sunburst comes before the stars and the gift because what is built later lies on top.
  AddSunburst(scene, card, kGiftAt, 520);
  for (const float side : {-1.F, 1.F}) {
    Node& star = AddIcon(card, "star", {side * 265, 300}, 150).GetNode();
    // The tilt mirrors the place: the star at x = -265 turns by 16, the one at 265 by -16.
    star.SetLocalEuler({0, 0, side * -16});
    star.Add<Pulse>();
  }
  AddIcon(card, "gift", kGiftAt, 310).GetNode().Add<Bob>().tilt = 5;
  AddSparkles(card, "", kGiftAt);

  ui.pluLevelNo = AddBadge(card, "pluLevelNo", {{0, 100}, {420, 116}}, "", Palette::kPurple);
  ui.pluEarnedCash = AddPrize(card, "pluEarnedCash", {0, -70});
  ui.pluExtraCash = AddTenfoldButton(scene, card, "PluEarnedCash", "pluExtraCash", {0, -300},
                                     Calls(&UIController::PluEarnedCash))
                        .amount;
  AddCollectButton(card, "PluNoThanks", {0, -520}, Calls(&UIController::PluNoThanks));
}

}  // namespace wrigglet
