#include "scenes/placeholders.h"

#include <type_traits>

#include "core/constant.h"
#include "core/game_data.h"
#include "engine/draw/camera.h"
#include "engine/draw/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "scenes/scene_context.h"

namespace wrigglet {
namespace {

Animator& AddAnimator(Node& node) {
  Animator::Clips clips;
  for (const std::string_view name :
       {Constant::doubleProfitPos, Constant::doubleProfitScl, Constant::doubleSpeedPos,
        Constant::doubleSpeedScl, Constant::MaggotDanceAnim, Constant::MaggotDanceLoopAnim,
        std::string_view("FruitContentAnim")}) {
    clips.push_back({.name = std::string(name)});
  }
  node.Add<Button>();
  return node.Add<Animator>(clips);
}

struct Filler {
  Node& parent;

  template <class... Refs>
  void operator()(Refs&... refs) const {
    (One(refs), ...);
  }

  template <class T>
  void One(Ref<T>& ref) const {
    if (ref) return;
    Node& node = parent.AddChild().AddChild();
    if constexpr (std::is_same_v<T, Node>) {
      ref = node;
      node.Hide();
    } else if constexpr (std::is_same_v<T, Animator>) {
      ref = AddAnimator(node);
    } else {
      ref = node.Add<T>();
    }
  }

  template <class T>
  void List(std::vector<Ref<T>>& list, std::size_t size) const {
    if (!list.empty()) return;
    list.resize(size);
    for (Ref<T>& ref : list) One(ref);
  }
};

}  // namespace

void FillPlaceholders(const SceneContext& scene) {
  UIData& ui = scene.ui;
  const Filler fill{scene.root.AddChild("Placeholders")};
  fill(ui.playerCurrencyFlyText, ui.flyNoText);
}

}  // namespace wrigglet
