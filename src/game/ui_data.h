// Everything on screen that the game's code shows, hides or writes to, and the routines that keep
// the HUD up to date. The game scene fills in the references. A `Node` whose name ends in "Pos"
// only marks a position.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/picture.h"
#include "engine/world/templates.h"

namespace wrigglet {

class Animator;
class Button;
class Camera;
class Fly;
class Image;
class LevelCompleteMaggotHandler;
class Maggot;
class MapTile;
class OrganismClickHandler;
class ParticleSystem;
class RectTransform;
class ScreenBlur;
class Text;
class ToiletButton;
class UpgradeButton;
struct PlayOrder;

class UIData : public Component {
 public:
  using Nodes = std::vector<Ref<Node>>;
  using Texts = std::vector<Ref<Text>>;
  using Images = std::vector<Ref<Image>>;

  // The level. Both parents are emptied when the player leaves it.
  Ref<Node> itemGenerationParent;                      ///< Of the object and every creature.
  Ref<Node> flyCanvasParent;                           ///< Of the flies' life bars.
  std::vector<Ref<Maggot>> instantiatedNormalMaggots;  ///< In the order in which they came.
  std::vector<Color> maggotTextures;                   ///< The colours that a maggot comes in.
  Template<Node> jumpMaggot;
  Template<Fly> flyHandlerPrefab;
  Template<Node> flyCanvas;

  // The level's HUD. An animal level shows all four groups, a food level only the common ones, and
  // an event level only `bottomObj`.
  Ref<Node> topObj, bottomObj, topCommon, bottomCommon;
  Ref<Text> playerCurrencyText, cashMultiplierObj, maggotNoText, flyNoGameText;
  Ref<Text> curLevelText, curProgressText;
  Ref<Image> curProgressFillBar;
  Ref<Node> settingsPopUp;
  /// The sunbursts behind the panels' pictures, which keep turning.
  Nodes circles;
  /// Pop-ups of other features that hold `GameData::isPopUp` while they are on show.
  Nodes otherPopUps;

  // Feedback.
  Ref<Camera> viewCam1;  ///< The level's camera.
  Ref<RectTransform> canvasRect;
  Ref<Node> animParent;  ///< Of flying coins and tap effects.
  Ref<Node> coinTarget;
  Template<Node> coinAdd;  ///< Its first child carries the label.
  Template<Node> buttonTapAnim;

  // Upgrade buttons.
  std::vector<Ref<UpgradeButton>> allUpgradeHandlers, fruitUpgradeHandlers;
  Ref<Button> speedBtn, hungerBtn, itemNoBtn;
  Ref<Button> fruitSpeedBtn, fruitHungerBtn, fruitItemNoBtn;

  // Boosts and the bonus wave. Each animator shares its node with a `Button`.
  Ref<Animator> doubleProfit, doubleSpeed, bonusMaggot;
  Ref<Image> dbProfitFillBar, dbSpeedFillBar, bonusMaggotFillBar;
  Ref<Text> dbProfitAddTime, dbProfitRemainingTime, dbProfitTimeText;
  Ref<Text> dbSpeedAddTime, dbSpeedRemainingTime, bonusMaggotText;

  // The roaming bubble and its reward.
  Ref<Node> rvNormal, rvForced, rvTutorial;
  Nodes rvPaths;  ///< It flies from one of the four to its opposite: 0 and 3, 1 and 2.
  Ref<Node> timeTravelScreen, coinAddrv;
  Ref<Text> timeTravelText;

  // The screens' roots.
  Ref<Node> mainEnv, gameEnv, flyEnv;
  Ref<ScreenBlur> blurImg;
  Nodes environment;  ///< A backdrop for each place in the play order.

  // The maps.
  Ref<Camera> mainScreenCam;  ///< Its node's parent is what moves.
  Ref<Node> defaultCamPos;
  std::vector<float> camPanXVal;  ///< The first is the camera rig's z on the food map.
  Ref<Node> animalMainScreen, fruitMainScreen, mainScreenCommonBG;
  Ref<Node> animalMainBtn, fruitMainBtn, animalMainBackBtn, fruitMainBackBtn;
  Ref<Node> moreScreen;
  Nodes cloudEnv;                          ///< One for each environment.
  Ref<ParticleSystem> rippleEffectPrefab;  ///< The marker on the next animal.
  Color defaultColor = kWhite;             ///< Of the marker.
  Template<ParticleSystem> dustParticle;

  // One entry for each level. The scene fills these in scene order, and set-up puts them in play
  // order. The map lays its tiles out after that.
  std::vector<std::string> levelItemNames;
  std::vector<Ref<OrganismClickHandler>> mainScreenOrganisms;
  Nodes allAnimalCamPos, canPlayBtn, objTutorial;
  std::vector<Ref<MapTile>> fruitClickHandler;

  // Tutorials.
  Ref<Node> tutorialObj, maggotTutorial, handMaggotTutorial;
  Ref<Node> hand1, hand2, hand3;  ///< At the number, the speed and the hunger upgrade.
  Ref<Node> envTutorial, fruitTutorial, growTutorial;

  // The animal completion panel.
  Ref<Node> levelComplete, lcConfetti, lcCoin;
  Ref<Node> upperPartLc, upperPartLcStartPos, upperPartLcDesPos;
  Ref<Node> lowerPartLc, lowerPartLcStartPos, lowerPartLcDesPos;
  Ref<Text> curLcLevelText, lcCurrency, nextItemLcText, lcEarnedMoney, lcExtraMoney;

  // The food HUD.
  Ref<Node> fruitUI, fruitTopUI, fruitBottomUI, fruitLoad;
  Ref<Text> fruitCurrency, fruitMaggotNo, curFruitProgressText;
  Ref<Image> fruitFillBar;

  // The food completion panel. The lists hold three rivals and then the player; the dummy lists
  // only the rivals. `flcCoin` bursts on the tenfold collect and `newFlcCoin` on the single one.
  Ref<Node> newFruitLc, newFlcCoin, flcCoin, flcClaimBtn;
  Ref<Animator> flcContent;  ///< Plays "FruitContentAnim", then gives way to `flcContentOrgPos`.
  Ref<Node> flcContentOrgPos, flcPlayerObj, pObjOrgPos, pObjComPos;
  Texts playerNames, playerRanks, playerEarnedMoney;
  Texts playerDummyNames, playerDummyRanks, playerDummyEarnedMoney;
  Images playerCountries, playerDummyCountries;
  Ref<Text> fruitLcCurrency, fruitRewardText, fruitExtraText, rankPercentage;

  // The event completion panel.
  Ref<Node> fruitLevelComplete, squidComplete, flcConfetti, squidLcCoin;
  Ref<Node> upperPartFLc, upperPartFLcStartPos, upperPartFLcDesPos;
  Ref<Node> lowerPartFLc, lowerPartFLcStartPos, lowerPartFLcDesPos;
  Ref<Text> curFLcLevelText, flcCurrency, flcEarnedMoney, flcExtraMoney;

  // The victory dance: where each half row starts, and its dancers' places.
  Template<LevelCompleteMaggotHandler> lcMaggotHandler;
  Ref<Node> row1LeftPos, row1RightPos, row2LeftPos, row2RightPos;
  Nodes row1MidLPos, row1MidRPos, row2MidLPos, row2MidRPos;

  // The mid-level reward.
  Ref<Node> levelInterPopUp, soil_forestImg, oceanImg;
  Ref<Node> interCoin;  ///< Also bursts for the player's level.
  Ref<Text> animalName, animalCompletion, currencyEarned;
  Ref<Image> animalImg, levelInterImg;
  std::vector<Color> levelInterPopUpColor;

  // The player's level.
  Ref<Node> playerLevelUp, pluGift;
  Ref<Text> pluEarnedCash, pluExtraCash, pluLevelNo, pluLevelNoGP;
  Ref<Image> pluFillBar;

  // Growing flies.
  Ref<Node> growFlyBtn, growFlyVipIcon, flyCoolDownProgress, flyCoolDownPopUp;
  Ref<Image> flyCoolDownFillBar;
  Ref<Text> coolDownFlyText, playerCurrencyFlyText, flyNoText, flyPopUpNoText;

  /// The badges that mark an offer as free. Rewards come at once, so nothing has a reward icon.
  Nodes allRvVipBtns;

  // Toilets.
  Ref<Node> toiletObjs;
  std::vector<Ref<ToiletButton>> toiletHandlers;

  // Event levels. Both use `squidUI`.
  Ref<Node> squidBtn, squidVipIcon, honeyCombBtn, honeyCombVipIcon, squidUI;
  Ref<Text> squidTimer, honeyCombTimer, squidCash, squidProgress, squidMagNo;
  Ref<Image> squidFillBar;

  // The rate-us pop-up.
  Ref<Node> rateUsPopUp, thanksPopUp;
  Images stars;
  Picture pressed;  ///< A lit star.

  // The card game, which opens when the first of these is shown.
  Ref<Node> zudIntegrationObj, zudGameParent;

  /// Refreshes the counters and the grow-fly button.
  void ShowUIData();
  /// Writes a text into every balance counter.
  void ShowBalance(const std::string& balance);
  /// Fills every progress bar and percentage from the object being played.
  void ShowProgress();

  /// The upgrade tutorial: `HideTutorial` follows every tap on an upgrade button.
  void ShowTutorial();
  void HideTutorial();
  void SetUpgradesInteractable(bool isInteractable);

  /// Each counts a click, plays its sound and pulses.
  void ButtonPressEffect();
  void RvButtonPressEffect();
  void UpgradeButtonPressEffect();
  void NumberUpgradePressEffect();
  void CollectEffect();
  void UserClickCount();

  void ShowRewardIcons();
  void ShowSquidRvIcons();
  void ShowHoneyCombRvIcons();

  /// Call after hiding a pop-up: clears `GameData::isPopUp` unless another is still on show.
  void PopUpClosed();

  void ArrangeAnimals(const PlayOrder& order);
  void ArrangeFoods(const PlayOrder& order);

 private:
  void Update() override;
  void ShowCashMultiplier();
  void ShowGrowFlyButton();

  float shownMultiplier_ = 0;
};

/// The game scene's `UIData`.
UIData& Ui();

}  // namespace wrigglet
