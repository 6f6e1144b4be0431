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
#include "game/map/organism_click_handler.h"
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
    if constexpr (std::is_base_of_v<MapTile, T>) (*this)(ref->rippleEffect, ref->vipIcon);
    if constexpr (std::is_same_v<T, Camera>) node.Hide();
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
  fill(ui.mainScreenCam);
  fill(ui.defaultCamPos);
  fill(ui.animalMainScreen, ui.fruitMainScreen, ui.mainScreenCommonBG);
  fill(ui.animalMainBtn, ui.fruitMainBtn, ui.animalMainBackBtn, ui.fruitMainBackBtn);
  fill(ui.moreScreen, ui.level1Msg);
  fill(ui.rippleEffectPrefab);
  fill(ui.newFruitLc, ui.newFlcCoin, ui.flcCoin, ui.flcClaimBtn);
  fill(ui.flcContent);
  fill(ui.flcContentOrgPos, ui.flcPlayerObj, ui.pObjOrgPos, ui.pObjComPos);
  fill(ui.fruitRewardText, ui.rankPercentage);
  fill(ui.playerCurrencyFlyText, ui.flyNoText);
  fill(ui.toiletObjs);

  const GameData& data = GameData::Instance();
  const std::size_t animals = data.allAnimalNames.size();
  fill.List(ui.mainScreenOrganisms, animals);
  fill.List(ui.allAnimalCamPos, animals);
  fill.List(ui.canPlayBtn, animals);
  fill.List(ui.objTutorial, animals);
  fill.List(ui.fruitClickHandler, data.allFruitNames.size());
  for (auto* list : {&ui.playerNames, &ui.playerRanks, &ui.playerEarnedMoney, &ui.playerDummyNames,
                     &ui.playerDummyRanks, &ui.playerDummyEarnedMoney})
    fill.List(*list, 4);
  for (auto* list : {&ui.playerCountries, &ui.playerDummyCountries}) fill.List(*list, 4);
  fill.List(ui.cloudEnv, kEnvironmentCount);
  if (ui.camPanXVal.empty()) ui.camPanXVal = {0};
  if (!ui.dustParticle) {
    ui.dustParticle = [](Node& root) -> Ref<ParticleSystem> { return root.Add<ParticleSystem>(); };
  }
}

}  // namespace wrigglet
