/*
 * Moves an amount from offered_ to owed_ on a press, and from owed_ to the player's balance in
 * Pay. Each move empties its source, so neither a second press nor a second call of Pay can pay
 * the same money again.
 */
#include "game/rewards/reward.h"

#include <utility>

#include "core/variable_manager.h"
#include "engine/ui/button.h"
#include "game/feedback/coin_holder.h"
#include "game/ui_data.h"

namespace wrigglet {

void ShowButtonsSpent(const Node& panel, bool spent) {
  for (const Ref<Button>& button : panel.GetAll<Button>(true)) button->spent = spent;
}

bool Reward::Collect(Payout payout, Node& coins, std::function<void()> close) {
  if (!offered_ || IsCollecting()) return false;
  // Settles an earlier claim before owed_ is overwritten, as a panel may close before its money is
  // paid.
  Pay();
  owed_ = Paid(*std::exchange(offered_, std::nullopt), payout);
  // Hidden first, so that a burst that two panels share starts afresh.
  coins.Hide();
  coins.Show();
  const Ref<CoinHolder> burst = coins.Get<CoinHolder>();
  coinsArrive_ = burst ? burst->TimeToArrive() : 0s;

  if (timing_.payAfter > 0s) {
    // If the coins take 2 seconds and payment comes at 1.6, the roll gets the remaining 0.4.
    After(timing_.payAfter, [this] { Pay(coinsArrive_ - timing_.payAfter); });
  } else {
    Pay(coinsArrive_);
  }
  closing_ = After(timing_.closeAfter, [burst = Ref<Node>(coins), close = std::move(close)] {
    burst->Hide();
    close();
    Ui().PopUpClosed();
  });
  return true;
}

void Reward::OnPause(bool paused) {
  if (paused) Pay();
}

void Reward::Pay(Seconds rollEnd) {
  if (!owed_) return;
  VariableManager& player = VariableManager::Instance();
  player.PlayerCurrency += *std::exchange(owed_, std::nullopt);
  player.EndRollIn(rollEnd);
}

}  // namespace wrigglet
