/*
 * Turns changes in the eaten percentage into progress, and full progress into a level and a gift.
 * LevelUp opens the gift panel at once if MayInterrupt allows it, and otherwise shows pluGift on
 * the HUD. Collect pays through Reward, while PutPanelAside turns an open offer back into that HUD
 * gift.
 */
#include "game/rewards/player_level.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/levels.h"
#include "game/rewards/offer_timers.h"
#include "game/rewards/prices.h"
#include "game/roles/decay_object.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

// With no delay the money is added at the press, and just the closing of the panel waits.
constexpr RewardTiming kTiming{.payAfter = 0s, .closeAfter = 1.6s};
constexpr float kFullProgress = 100;
/// Seconds since the last reward before the panel may open by itself.
constexpr float kQuietTime = 15;

bool MayInterrupt() {
  const GameData& data = GameData::Instance();
  return IsLevelRunning() && !data.isPopUp && !data.isZudGame &&
         data.gameInterstitialFrequency >= kQuietTime && data.gameRewardedFrequency >= kQuietTime;
}

void ShowProgressBar() {
  const float share = VariableManager::Instance().PlayerLevelProgress / kFullProgress;
  Ui().pluFillBar->fillAmount = std::min(share, 1.F);
}

void ShowLevelNumber() {
  // Levels are stored from 0, so a stored 0 reads "Level 1".
  const std::string level = fmt::format("Level {}", VariableManager::Instance().PlayerLevel + 1);
  Ui().pluLevelNo->SetText(level);
  Ui().pluLevelNoGP->SetText(level);
}

}  // namespace

void PlayerLevel::Awake() { reward_ = GetNode().Add<Reward>(kTiming); }

void PlayerLevel::PlayerLevelUp() {
  if (!CurrentObject()) return;
  const int percent = EatenPercent();
  // Records the new percentage and stops if it is unchanged. A jump from 3 to 6 counts as one
  // step, not three.
  if (std::exchange(playerLevelProgress, percent) == percent) return;

  auto& progress = VariableManager::Instance().PlayerLevelProgress;
  progress += Constant::Get().playerLevelUpIncreaseVal;
  // At a new level the bar stays full until the next per cent.
  ShowProgressBar();
  if (progress >= kFullProgress) LevelUp();
}

void PlayerLevel::LevelUp() {
  auto& vm = VariableManager::Instance();
  // Progress beyond 100 is dropped: 104 becomes 0, not 4.
  vm.PlayerLevelProgress = 0;
  vm.PlayerLevel += 1;
  ShowLevelNumber();
  if (MayInterrupt()) {
    SetAndShowPlayerLevelUp();
  } else {
    Show(Ui().pluGift);
  }
}

void PlayerLevel::ShowStatus() {
  ShowProgressBar();
  ShowLevelNumber();
}

void PlayerLevel::SetAndShowPlayerLevelUp() {
  // The close of a running claim would hide a panel opened now.
  if (reward_->IsCollecting()) return;
  GameData& data = GameData::Instance();
  const UIData& ui = Ui();
  data.isPopUp = true;
  data.pluCurrency = NextMaggotPrice() * Constant::Get().playerLevelUpCurrencyMultiplier;
  reward_->Offer(data.pluCurrency);
  // The last collect left the buttons dulled.
  ShowButtonsSpent(*ui.playerLevelUp, false);
  ui.pluEarnedCash->SetText(data.pluCurrency.ToShortString());
  // Goes through Paid, as the payment does, so the label and the money agree.
  ui.pluExtraCash->SetText(Paid(data.pluCurrency, Payout::Tenfold).ToShortString());
  Show(ui.playerLevelUp);
}

bool PlayerLevel::Collect(Payout payout) {
  const bool counts = reward_->Collect(payout, *Ui().interCoin, [] {
    GameData& data = GameData::Instance();
    data.gameInterstitialFrequency = data.gameRewardedFrequency = 0;
    Hide(Ui().playerLevelUp);
  });
  if (!counts) return false;
  ShowButtonsSpent(*Ui().playerLevelUp, true);
  // Now, so that a gift earned while the panel closes stays.
  Hide(Ui().pluGift);
  // The tenfold collect also lowers canShowAd and restarts the clocks now. The single one leaves
  // that flag alone and zeroes the clocks at the close.
  if (payout == Payout::Tenfold) OfferTimers::RestartPacing();
  return true;
}

void PlayerLevel::PutPanelAside() {
  // Has to be asked before Withdraw, which empties the offer. After a collect nothing is on offer,
  // so no gift comes back.
  if (reward_->IsOffered()) Show(Ui().pluGift);
  reward_->Withdraw();
  Hide(Ui().playerLevelUp);
}

}  // namespace wrigglet
