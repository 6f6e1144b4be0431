// What flies over the HUD: earned coins on their way to the balance, and the ripple of a tap.

#include <algorithm>
#include <vector>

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

/// A coin that is still in the air when its level is left flies on unseen.
class SeenOnlyInLevel : public Widget {
 public:
  void Affect(Appearance& appearance) const override {
    if (!Ui().gameEnv->IsActiveSelf()) appearance.tint.a = 0;
  }
};

/// Keeps the labels of a swarm of coins readable: of two that meet, the later one goes.
class CoinLabels : public Component {
 public:
  std::vector<Ref<Node>> onShow;

 private:
  void LateUpdate() override {
    constexpr Vec2 kRoom{190, 48};
    auto kept = onShow.begin();
    for (const Ref<Node>& label : onShow) {
      if (!label) continue;
      const Vec3 coin = label->Parent()->LocalPosition();
      const auto isInTheWay = [&](const Ref<Node>& other) {
        const Vec3 gap = glm::abs(other->Parent()->LocalPosition() - coin);
        return gap.x < kRoom.x && gap.y < kRoom.y;
      };
      if (std::any_of(onShow.begin(), kept, isInTheWay)) {
        label->Hide();
      } else {
        *kept++ = label;
      }
    }
    onShow.erase(kept, onShow.end());
  }
};

Ref<Node> BuildCoin(Node& root, CoinLabels& labels) {
  root.Add<RectTransform>().SetPlace({.size{54, 54}});
  root.Add<SeenOnlyInLevel>();
  root.Add<Image>().picture = Icon("coin");
  Text& gain = AddLabel(root, "", {{142, 0}, {220, 52}}, "", 44, Palette::kGold);
  gain.style.align = Align::Left;
  gain.GetNode().Add<FadeBelowHeader>();
  labels.onShow.emplace_back(gain.GetNode());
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
  ui.coinAdd = [&labels = ui.animParent->Add<CoinLabels>()](Node& root) {
    return BuildCoin(root, labels);
  };
  ui.buttonTapAnim = BuildTapEffect;
}

}  // namespace wrigglet
