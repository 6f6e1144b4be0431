// What flies over the HUD: earned coins on their way to the balance, the ripple of a tap, and the
// veil between two screens.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/constant.h"
#include "engine/ui/labels_on_top.h"
#include "engine/ui/ui_particles.h"
#include "engine/world/animator.h"
#include "engine/world/tween.h"
#include "game/roles/decay_object.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/kit/motions.h"

namespace wrigglet {
namespace {

/// From 0 in the header to 1 well below it.
float ClearOfHeader(const Appearance& appearance) {
  constexpr float kInHeader = 280;  // Units from the top of the screen.
  constexpr float kClear = 460;
  return glm::smoothstep(kInHeader, kClear, Canvas::Size().y / 2 - appearance.place.position.y);
}

/// Fades a coin's label on its way up, so that a stream of them never hides the counters.
class FadeBelowHeader : public Widget {
 public:
  void Affect(Appearance& appearance) const override {
    appearance.tint.a *= ClearOfHeader(appearance);
  }
};

/// It shrinks to slip past the header's words, and flies on unseen once its level is left.
class FlyingCoin : public Widget {
 public:
  void Affect(Appearance& appearance) const override {
    appearance.drawn.scale *= glm::mix(0.55F, 1.F, ClearOfHeader(appearance));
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
  root.Add<FlyingCoin>();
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
  AddSparkles(root, "").Get<UiParticles>()->count = 8;  // Quick taps must not bury a label.
  const auto spread = [ring](Node&, float phase) {
    ring->GetNode().SetLocalScale(ApplyEase(Ease::OutCubic, phase));
    ring->color.a = 1 - ApplyEase(Ease::OutQuad, phase);
  };
  root.Add<Animator>(
      Animator::Clips{{.name = std::string(Constant::BtnTapAnim), .length = 0.8s, .pose = spread}});
  return root;
}

/// What stands for the screen on show; empty between two levels.
Ref<Node> ScreenOnShow() {
  const UIData& ui = Ui();
  for (const Ref<Node>& screen : {ui.flyEnv, ui.animalMainScreen, ui.fruitMainScreen}) {
    if (screen->IsActive()) return screen;
  }
  if (const Ref<DecayObject> object = CurrentObject()) return object->GetNode();
  return nullptr;
}

/// Softens the cut from one screen to the next. It stops no taps.
void AddVeil(Node& canvas) {
  Node& veil = AddBox(canvas, "", kWholeParent, Faded(Palette::kInk, 0.6F)).GetNode();
  veil.Add<FadeAway>();
  veil.Hide();
  KeepUpToDate(canvas, [&veil, last = std::optional<Ref<Node>>()]() mutable {
    const Ref<Node> screen = ScreenOnShow();
    if (!screen || screen == last) return;
    veil.Hide();
    if (std::exchange(last, screen)) veil.Show();
  });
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
  AddVeil(canvas);
}

}  // namespace wrigglet
