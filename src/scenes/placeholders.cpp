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
#include "game/game_new_logic_controller.h"
#include "game/level/level_complete_maggot_handler.h"
#include "game/map/organism_click_handler.h"
#include "game/offline_controller.h"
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
  fill(ui.topObj, ui.bottomObj, ui.topCommon, ui.bottomCommon);
  fill(ui.playerCurrencyText, ui.cashMultiplierObj, ui.maggotNoText, ui.flyNoGameText);
  fill(ui.curLevelText, ui.curProgressText);
  fill(ui.curProgressFillBar);
  fill(ui.settingsPopUp);
  fill(ui.animParent);
  fill(ui.coinTarget);
  fill(ui.speedBtn, ui.hungerBtn, ui.itemNoBtn);
  fill(ui.doubleProfit, ui.doubleSpeed, ui.bonusMaggot);
  fill(ui.dbProfitFillBar, ui.dbSpeedFillBar, ui.bonusMaggotFillBar);
  fill(ui.dbProfitAddTime, ui.dbProfitRemainingTime, ui.dbProfitTimeText);
  fill(ui.dbSpeedAddTime, ui.dbSpeedRemainingTime, ui.bonusMaggotText);
  fill(ui.rvNormal, ui.rvForced, ui.rvTutorial);
  fill(ui.timeTravelScreen, ui.coinAddrv);
  fill(ui.timeTravelText);
  fill(ui.mainScreenCam);
  fill(ui.defaultCamPos);
  fill(ui.animalMainScreen, ui.fruitMainScreen, ui.mainScreenCommonBG);
  fill(ui.animalMainBtn, ui.fruitMainBtn, ui.animalMainBackBtn, ui.fruitMainBackBtn);
  fill(ui.moreScreen, ui.level1Msg);
  fill(ui.rippleEffectPrefab);
  fill(ui.tutorialObj, ui.hand1, ui.maggotTutorial, ui.handMaggotTutorial);
  fill(ui.envTutorial, ui.fruitTutorial, ui.growTutorial);
  fill(ui.levelComplete, ui.lcConfetti, ui.lcCoin);
  fill(ui.upperPartLc, ui.upperPartLcStartPos, ui.upperPartLcDesPos);
  fill(ui.lowerPartLc, ui.lowerPartLcStartPos, ui.lowerPartLcDesPos);
  fill(ui.curLcLevelText, ui.lcCurrency, ui.nextItemLcText, ui.lcEarnedMoney, ui.lcExtraMoney);
  fill(ui.fruitUI, ui.fruitTopUI, ui.fruitBottomUI, ui.fruitLoad);
  fill(ui.fruitCurrency, ui.fruitMaggotNo, ui.curFruitProgressText);
  fill(ui.fruitFillBar);
  fill(ui.newFruitLc, ui.newFlcCoin, ui.flcCoin, ui.flcClaimBtn);
  fill(ui.flcContent);
  fill(ui.flcContentOrgPos, ui.flcPlayerObj, ui.pObjOrgPos, ui.pObjComPos);
  fill(ui.fruitRewardText, ui.rankPercentage);
  fill(ui.fruitLevelComplete, ui.squidComplete, ui.flcConfetti, ui.squidLcCoin);
  fill(ui.upperPartFLc, ui.upperPartFLcStartPos, ui.upperPartFLcDesPos);
  fill(ui.lowerPartFLc, ui.lowerPartFLcStartPos, ui.lowerPartFLcDesPos);
  fill(ui.curFLcLevelText, ui.flcEarnedMoney, ui.flcExtraMoney);
  fill(ui.levelInterPopUp, ui.soil_forestImg, ui.oceanImg);
  fill(ui.interCoin);
  fill(ui.animalName, ui.animalCompletion, ui.currencyEarned);
  fill(ui.animalImg, ui.levelInterImg);
  fill(ui.playerLevelUp, ui.pluGift);
  fill(ui.pluEarnedCash, ui.pluExtraCash, ui.pluLevelNo, ui.pluLevelNoGP);
  fill(ui.pluFillBar);
  fill(ui.growFlyBtn, ui.growFlyVipIcon, ui.flyCoolDownProgress, ui.flyCoolDownPopUp);
  fill(ui.flyCoolDownFillBar);
  fill(ui.coolDownFlyText, ui.playerCurrencyFlyText, ui.flyNoText, ui.flyPopUpNoText);
  fill(ui.toiletObjs);
  fill(ui.squidBtn, ui.squidVipIcon, ui.honeyCombBtn, ui.honeyCombVipIcon, ui.squidUI);
  fill(ui.squidTimer, ui.honeyCombTimer, ui.squidCash, ui.squidProgress, ui.squidMagNo);
  fill(ui.squidFillBar);
  fill(ui.rateUsPopUp, ui.thanksPopUp);
  fill(scene.game.gameNewLogicController->CrosspromoGO);
  OfflineController& off = *scene.game.offlineCon;
  fill(off.offlinePanel, off.maxOfflineTime, off.maxOfflineEarning, off.offlineTimeTxt,
       off.currencyEarned, off.currencyEarnedExtraText, off.playerCurrency, off.offlineParticle,
       off.welcomeTxt, off.youEarnedTxt, off.maggot, off.magSpeech, off.videoBtn, off.noThanksBtn,
       off.magStart, off.magEnd);

  const GameData& data = GameData::Instance();
  const std::size_t animals = data.allAnimalNames.size();
  fill.List(ui.mainScreenOrganisms, animals);
  fill.List(ui.allAnimalCamPos, animals);
  fill.List(ui.canPlayBtn, animals);
  fill.List(ui.objTutorial, animals);
  fill.List(ui.fruitClickHandler, data.allFruitNames.size());
  fill.List(ui.cloudEnv, kEnvironmentCount);
  fill.List(ui.rvPaths, 4);
  fill.List(ui.stars, 5);
  if (ui.levelInterPopUpColor.empty()) ui.levelInterPopUpColor.assign(3, kWhite);
  if (ui.camPanXVal.empty()) ui.camPanXVal = {0};
  if (!ui.dustParticle) {
    ui.dustParticle = [](Node& root) -> Ref<ParticleSystem> { return root.Add<ParticleSystem>(); };
  }
}

}  // namespace wrigglet
