/*
 * Builds the pieces that reward panels share and ties them to the scene's common state. The pieces
 * go under the parent they are given, except for the coin burst, which hangs under `scene.bursts`.
 * Where a caller has to reach a node or a text later, it gets back a reference to it. The sunburst
 * and the tenfold button also enter themselves in lists in `scene.ui`.
 */
#include "scenes/panels/panel_parts.h"

#include "game/feedback/coin_holder.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/kit/motions.h"

namespace wrigglet {

Node& AddCoinBurst(const SceneContext& scene, std::string name, Vec2 at) {
  // `CoinHolder` works in small units: this makes its ring some 250 across and a coin 105.
  constexpr float kBurstScale = 14;
  constexpr float kCoinSize = 5;
  Node& burst = AddHidden(scene.bursts, std::move(name), {.at = at});
  burst.SetLocalScale(kBurstScale);
  auto& holder = burst.Add<CoinHolder>();
  for (int i = 0; i < CoinHolder::kCoins; ++i) {
    holder.coins.emplace_back(AddIcon(burst, "coin", {0, 0}, kCoinSize).GetNode());
  }
  // The target is read here, once, so `coinTarget` has to be set before any panel with a burst is
  // built.
  holder.endPoint = scene.ui.coinTarget;
  holder.hasDes = true;
  holder.moveTime = 0.6s;
  return burst;
}

Text& AddBalance(Node& panel, std::string name) {
  return AddCounter(panel, std::move(name), kBalance, "coin");
}

void AddSunburst(const SceneContext& scene, Node& parent, Vec2 at, float size) {
  scene.ui.circles.emplace_back(AddRays(parent, at, size));
}

Text& AddPrize(Node& parent, std::string name, Vec2 at) {
  Node& well = AddWell(parent, {at, {600, 150}}).GetNode();
  AddIcon(well, "coins", {86, 8}, 170, Anchor::kLeft);
  return AddLabel(well, std::move(name), {{76, 0}, {400, 130}}, "0", 96, Palette::kGold);
}

TenfoldButton AddTenfoldButton(const SceneContext& scene, Node& parent, std::string name,
                               std::string amountName, Vec2 at, std::function<void()> onClick) {
  // The style stays empty because the face gets two rows of its own: the caption at 42 and, at
  // -44, the coin with the amount.
  const KitButton made =
      AddButton(parent, std::move(name), {at, {640, 210}}, {}, std::move(onClick));
  made.node.Add<Pulse>().amount = 0.03F;
  Node& face = made.face.GetNode();
  AddLabel(face, "", {{0, 42}, {580, 84}}, "Collect x10", 68);
  AddIcon(face, "coin", {-140, -44}, 72);
  Text& amount =
      AddLabel(face, std::move(amountName), {{50, -44}, {280, 76}}, "0", 62, Palette::kGold);
  // The mark hangs on the button's node, not on its face, and is listed so that code walking
  // `allRvVipBtns` reaches it along with the others.
  scene.ui.allRvVipBtns.emplace_back(AddVipMark(made.node, ""));
  return {made.node, amount};
}

Node& AddCollectButton(Node& parent, std::string name, Vec2 at, std::function<void()> onClick) {
  return AddButton(parent, std::move(name), {at, {400, 130}},
                   {.color = Palette::kBlue, .label = "Collect"}, std::move(onClick))
      .node;
}

void AddClaimButton(Node& parent, std::string name, Vec2 at, std::function<void()> onClick) {
  Node& button =
      AddButton(parent, std::move(name), {at, {520, 170}}, {.label = "Claim"}, std::move(onClick))
          .node;
  button.Add<Pulse>().amount = 0.03F;
}

}  // namespace wrigglet
