#include "game/rewards/reward.h"

#include <utility>

#include "core/variable_manager.h"
#include "game/ui_data.h"

namespace wrigglet {

bool Reward::Collect(Payout payout, Node& coins, std::function<void()> close) {
  if (!offered_ || IsCollecting()) return false;
  Pay();
  owed_ = Paid(*std::exchange(offered_, std::nullopt), payout);
  // Hidden first, so that a burst that two panels share starts afresh.
  coins.Hide();
  coins.Show();

  if (timing_.payAfter > 0s) {
    After(timing_.payAfter, [this] { Pay(); });
  } else {
    Pay();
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

void Reward::Pay() {
  if (owed_) VariableManager::Instance().PlayerCurrency += *std::exchange(owed_, std::nullopt);
}

}  // namespace wrigglet
