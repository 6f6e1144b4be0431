// What flies over the HUD: earned coins on their way to the balance, and the ripple of a tap.

#include "core/constant.h"
#include "engine/ui/labels_on_top.h"
#include "engine/world/animator.h"
#include "engine/world/tween.h"
#include "scenes/hud/hud_parts.h"

namespace wrigglet {
namespace {

/// Fades a coin's label on its way up, so that a stream of them never hides the counters.
class FadeBelowHeader : public Widget {
 public:
  void Affect(Appearance& appearance) const override {
    constexpr float kGoneAt = 280;  // Units from the top of the screen.
    constexpr float kWholeAt = 460;
    appearance.tint.a *=
        glm::smoothstep(kGoneAt, kWholeAt, Canvas::Size().y / 2 - appearance.place.position.y);
  }
};

Ref<Node> BuildCoin(Node& root) {
  root.Add<RectTransform>().SetPlace({.size{54, 54}});
  root.Add<Image>().picture = Icon("coin");
  Text& gain = AddLabel(root, "", {{128, 0}, {200, 44}}, "", 36, Palette::kGold);
  gain.style.align = Align::Left;
  gain.style.drop = 0;  // There may be a hundred of them.
  gain.GetNode().Add<FadeBelowHeader>();
  return root;
}

Ref<Node> BuildTapEffect(Node& root) {
  root.Add<RectTransform>();
  const Ref<Image> ring =
      AddBox(root, "", {.size{300, 300}}, kWhite, {.radius = BoxShape::kRound, .ring = 18});
  AddSparkles(root, "");
  const auto spread = [ring](Node&, float phase) {
    ring->GetNode().SetLocalScale(ApplyEase(Ease::OutCubic, phase));
    ring->color.a = 1 - ApplyEase(Ease::OutQuad, phase);
  };
  root.Add<Animator>(
      Animator::Clips{{.name = std::string(Constant::BtnTapAnim), .length = 0.8s, .pose = spread}});
  return root;
}

}  // namespace

void BuildEffects(Node& scene, UIData& ui) {
  Node& canvas = AddCanvas(scene, "Effects", kEffectsOrder);
  const Vec2 balanceIcon = kBalance.at + Vec2(kBalance.size.y * 0.4F - kBalance.size.x / 2, 0);
  ui.coinTarget = AddRect(canvas, "coinTarget", {.at = balanceIcon, .anchor = kBalance.anchor});
  ui.animParent = AddRect(canvas, "animParent");
  ui.animParent->Add<LabelsOnTop>();
  ui.coinAdd = BuildCoin;
  ui.buttonTapAnim = BuildTapEffect;
}

}  // namespace wrigglet
