// The panel that opens when the roaming bubble is burst.
#include "scenes/kit/motions.h"
#include "scenes/panels/panel_parts.h"
#include "scenes/panels/panels.h"

namespace wrigglet {

// Builds the free cash panel around a heap of coins, with the prize and the claim button below it,
// and leaves the nodes that change later in `UIData`.
void BuildFreeRewardPanel(const SceneContext& scene) {
  constexpr Vec2 kHeapAt{0, 160};
  UIData& ui = scene.ui;
  const KitPanel panel =
      AddPanel(scene.popUps, "timeTravelScreen", {860, 980}, "Free Cash!", Palette::kOrange);
  Node& card = panel.card;
  ui.timeTravelScreen = panel.root;

  AddSunburst(scene, card, kHeapAt, 500);
  AddIcon(card, "coins", kHeapAt + Vec2{-130, -40}, 220);
  AddIcon(card, "coins", kHeapAt + Vec2{130, -40}, 220);
  AddIcon(card, "coin", kHeapAt + Vec2{0, 20}, 250).GetNode().Add<Bob>().tilt = 6;
  AddSparkles(card, "", kHeapAt);

  ui.timeTravelText = AddPrize(card, "timeTravelText", {0, -140});
  AddClaimButton(card, "Claim", {0, -340}, Calls(&UIController::Claim));
  // Uses the heap's own position without an offset, as the card is not moved here.
  ui.coinAddrv = AddCoinBurst(scene, "coinAddrv", kHeapAt);
}

}  // namespace wrigglet
