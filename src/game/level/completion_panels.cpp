/*
 * Opens the panel of a finished level, brings it in with its animation, and pays the reward when a
 * collect press is accepted. The three openers share Open, which works out the amount, keeps it in
 * lcRewardVal and offers it to reward_. The slide and the food ranking then show that stored
 * amount. The collect methods share Collect, which hands the reward a closing callback; that
 * callback hides the panel and leads on to the next screen. CurrentObject must still be the
 * finished level while a panel opens, because its name, reward and record are taken from it.
 */
#include "game/level/completion_panels.h"

#include <string>

#include "core/analytics_controller.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "engine/world/tween.h"
#include "game/feedback/audio_controller.h"
#include "game/feedback/haptic_controller.h"
#include "game/game_controller.h"
#include "game/game_new_logic_controller.h"
#include "game/level/cross_promo.h"
#include "game/level/food_ranking.h"
#include "game/level/level_record.h"
#include "game/level/levels.h"
#include "game/level/sliding_panel.h"
#include "game/level/ways_out.h"
#include "game/roles/decay_object.h"
#include "game/roles/features.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr RewardTiming kTiming{.payAfter = 0s, .closeAfter = 1.6s};
constexpr Seconds kSlideTime = 0.3s;
constexpr float kClimbingRowScale = 1.1F;
constexpr int kFoodPulses = 6;

void ShowWhatComesNext() {
  const auto& vm = VariableManager::Instance();
  UIData& ui = Ui();
  Node& line = *ui.nextItemLcText->GetNode().Parent();
  // With 10 names, a level number of 10 or more gets the closing message and returns before
  // LastUnlockedIndex is used.
  if (vm.CurLevelNo() >= std::ssize(ui.levelItemNames)) {
    ui.nextItemLcText->SetText("More Will Come Soon");
    line.Show();
    return;
  }
  ui.nextItemLcText->SetText(ui.levelItemNames.at(vm.LastUnlockedIndex) + "\nUnlocked");
  // The text is set either way, but the line is on show only if the flag at the same index is set.
  line.SetActive(FlagAt(vm.HasRvAnimals, vm.LastUnlockedIndex));
}

// Besides hiding the parts, puts both moving pieces back at their start points, so that the next
// slide has its full way to go.
void Close(const SlidingPanel& panel) {
  const UIData& ui = Ui();
  Hide(ui.*panel.root, ui.*panel.confetti, ui.*panel.upper, ui.*panel.lower);
  (ui.*panel.upper)->SetPosition((ui.*panel.upperStart)->Position());
  (ui.*panel.lower)->SetPosition((ui.*panel.lowerStart)->Position());
}

// The upper part comes in first and the lower one follows a second after it lands. With a 0.3 s
// slide, the lower part sets off at about 1.3 s and arrives at about 1.6 s.
Routine SlideIn(const SlidingPanel* panel) {
  const UIData& ui = Ui();
  const IdleCurrency reward = GameData::Instance().lcRewardVal;
  (ui.*panel->earned)->SetText(reward.ToShortString());
  (ui.*panel->tenfold)->SetText(Paid(reward, Payout::Tenfold).ToShortString());
  Close(*panel);
  Show(ui.*panel->root, ui.*panel->confetti, ui.*panel->upper);

  co_await MoveTo(ui.*panel->upper, (ui.*panel->upperEnd)->Position(), kSlideTime);
  Show(ui.*panel->lower);
  co_await 1s;
  MoveTo(ui.*panel->lower, (ui.*panel->lowerEnd)->Position(), kSlideTime);
}

void LevelCompleteCloseHandle() { Close(kAnimalPanel); }

void SquidLevelCompleteCloseHandle() {
  Close(kEventPanel);
  Hide(Ui().squidComplete);
}

// Undoes what ClimbRanking left behind: the resting rows give way to the animated ones, and the
// player's row goes back to its origin.
void FruitLevelCompleteCloseHandler() {
  UIData& ui = Ui();
  Hide(ui.newFruitLc, ui.flcClaimBtn, ui.flcContentOrgPos);
  Show(ui.flcContent);
  ui.flcPlayerObj->SetPosition(ui.pObjOrgPos->Position());
  Game().leaderboard->ResetRows();

  // If no food is unfinished, the index becomes the size of the list, one past the last food.
  // LevelEntry::LoadFruitGame searches again from there and falls back to 0.
  const Levels& foods = GameData::Instance().fruitDecayObjHandler;
  VariableManager::Instance().CurFruitsPlayed =
      FirstUnfinished(foods).value_or(static_cast<int>(foods.size()));
}

}  // namespace

void CompletionPanels::Awake() { reward_ = GetNode().Add<Reward>(kTiming); }

// Fixes the amount before the openers reset or record anything, so those later steps cannot change
// what is shown and offered.
void CompletionPanels::Open() {
  GameData& data = GameData::Instance();
  const DecayObject& level = *CurrentObject();
  data.lcRewardVal = CompletionReward(level);
  reward_->Offer(data.lcRewardVal);
  data.isPopUp = true;
  PlaySound(AudioType::LevelComplete);
  Game().hapticCon->PlayHaptic(HapticType::MediumImpact);

  const std::string name = LevelName(level);
  AnalyticsController::Instance().SendProgressionAnalytics("Complete", name);
  AnalyticsController::Instance().LogEvent("Complete_" + name);
}

void CompletionPanels::LevelCompleted() {
  UIData& ui = Ui();
  Open();
  ui.curLcLevelText->SetText(LevelName(*CurrentObject()));
  ShowWhatComesNext();
  StartRoutine(SlideIn(&kAnimalPanel));

  Node& crossPromo = *Game().gameNewLogicController->CrosspromoGO;
  // CrossPromo toggles the box, so one left on show from an earlier panel would be hidden instead
  // of filled.
  crossPromo.Hide();
  if (Constant::Get().crossPromoOn > 0) CrossPromo(crossPromo);

  RecordCompletion(*CurrentObject());
  // Comes after the record, which can turn replaced special maggots back into normal ones and so
  // change the maggot count.
  Game().SetUpgradeHandlers();
}

// Serves both event levels, squid and honeycomb; the close handler hides squidComplete again.
void CompletionPanels::TleLevelComplete() {
  Open();
  Ui().curFLcLevelText->SetText(PanelName(*CurrentObject()));
  Show(Ui().squidComplete);
  StartRoutine(SlideIn(&kEventPanel));
  RecordCompletion(*CurrentObject());
}

void CompletionPanels::FruitCompleted() {
  Open();
  const IdleCurrency reward = GameData::Instance().lcRewardVal;
  Ui().fruitRewardText->SetText(reward.ToShortString());
  Ui().fruitExtraText->SetText(Paid(reward, Payout::Tenfold).ToShortString());
  // Drawn before RecordCompletion counts this food, so when the third food ends the bounds are
  // still looked up with 2 finished.
  ShowFoodRanking(*Game().leaderboard, reward);
  Game().gameNewLogicController->FruitCompletionDataReset();
  StartRoutine(ClimbRanking());
  StartRoutine(PlayHaptic());
  RecordCompletion(*CurrentObject());
}

Routine CompletionPanels::ClimbRanking() {
  const UIData& ui = Ui();
  ui.flcPlayerObj->SetPosition(ui.pObjOrgPos->Position());
  ui.flcPlayerObj->SetLocalScale(kClimbingRowScale);
  ui.flcContent->SetEnabled(true);
  Show(ui.newFruitLc);
  ui.flcContent->Restart("FruitContentAnim");
  co_await ui.flcContent->Clip(0).length;

  // The resting rows replace the moving ones 0.3 s into the 0.5 s climb, so they are in place
  // before the player's row lands.
  After(0.3s, [&ui] {
    Hide(ui.flcContent);
    Show(ui.flcContentOrgPos);
  });
  co_await MoveTo(ui.flcPlayerObj, ui.pObjComPos->Position(), 0.5s);
  ui.flcPlayerObj->SetLocalScale(1);
  Show(ui.flcClaimBtn);
}

// Six pulses one second apart, the last about 5 s after the first.
Routine CompletionPanels::PlayHaptic() {
  for (int pulse = 0; pulse < kFoodPulses; ++pulse) {
    Game().hapticCon->PlayHaptic(HapticType::HeavyImpact);
    co_await 1s;
  }
}

// A press on a hidden panel is turned down before it reaches the reward. The saved mark is cleared
// only once the reward has accepted the press, so that SettleUncollected does not pay the same
// level again.
bool CompletionPanels::Collect(NodeArg panel, Payout payout, NodeArg coins,
                               std::function<void()> close) {
  if (!panel->IsActiveSelf() || !reward_->Collect(payout, *coins, std::move(close))) return false;
  MarkCollected();
  return true;
}

bool CompletionPanels::CollectAnimal(Payout payout) {
  return Collect(Ui().levelComplete, payout, Ui().lcCoin, [] {
    LevelCompleteCloseHandle();
    Game().HandleDecayedObjGeneration();
  });
}

// Despite its name, fruitLevelComplete is the node tested for an event; the food panel is
// newFruitLc.
bool CompletionPanels::CollectEvent(Payout payout) {
  return Collect(Ui().fruitLevelComplete, payout, Ui().squidLcCoin, [] {
    SquidLevelCompleteCloseHandle();
    MoveToAnimal();
  });
}

// The payout also picks the next screen: tenfold leads back to the animal, a single payout to the
// map. The choice is captured by value because the callback may run after this call has returned.
bool CompletionPanels::CollectFood(Payout payout) {
  const bool isTenfold = payout == Payout::Tenfold;
  return Collect(Ui().newFruitLc, payout, isTenfold ? Ui().flcCoin : Ui().newFlcCoin, [isTenfold] {
    FruitLevelCompleteCloseHandler();
    if (isTenfold) {
      LeaveFoodForAnimal();
    } else {
      LeaveFoodForMap();
    }
  });
}

}  // namespace wrigglet
