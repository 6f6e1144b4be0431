/*
 * Prices a free reward, puts it on offer through the shared Reward and shows it on the time travel
 * screen. Claim collects it, and the wait for the next bubble starts over when that screen closes.
 */
#include "game/rewards/free_reward.h"

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "game/level/level_record.h"
#include "game/rewards/roaming_bubble.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr RewardTiming kTiming{.payAfter = 1.3s, .closeAfter = 1.3s};
constexpr double kTutorialReward = 500;
constexpr double kMaggotsWorth = 5;

IdleCurrency Amount() {
  const auto& vm = VariableManager::Instance();
  if (!vm.IsRvTutorialOver) return kTutorialReward;
  const IdleCurrency animalPrice = vm.NumberTotalCost;
  LogInfo("{}", animalPrice.ToShortString());
  return kMaggotsWorth * (GameData::Instance().isFruitScreen ? FoodMaggotPrice() : animalPrice);
}

}  // namespace

void FreeReward::Awake() { reward_ = GetNode().Add<Reward>(kTiming); }

void FreeReward::ExtraEarning() {
  UIData& ui = Ui();
  // Must come before IsRvTutorialOver is set below, since Amount reads that flag to choose the
  // fixed tutorial sum of 500 over five times the price.
  const IdleCurrency amount = Amount();
  reward_->Offer(amount);
  ui.timeTravelText->SetText(amount.ToShortString());
  Show(ui.timeTravelScreen);
  VariableManager::Instance().IsRvTutorialOver = true;
  ui.SetUpgradesInteractable(true);
  ui.RvButtonPressEffect();
  GameData::Instance().isPopUp = true;
}

void FreeReward::Claim() {
  const bool counts = reward_->Collect(Payout::Once, *Ui().coinAddrv, [] {
    Hide(Ui().timeTravelScreen, Ui().rvTutorial);
    RoamingBubble::StartWaitOver();
  });
  // A repeated press during a claim gets no effect.
  if (counts) Ui().CollectEffect();
}

}  // namespace wrigglet
