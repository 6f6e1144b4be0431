// The money on a panel. It is paid once for each opening, however often the panel's buttons are
// pressed: coins burst, the balance rises, and the panel closes.
#pragma once

#include <functional>
#include <optional>

#include "core/idle_currency.h"
#include "engine/world/node.h"

namespace wrigglet {

enum class Payout { Once = 1, Tenfold = 10 };

inline IdleCurrency Paid(IdleCurrency amount, Payout payout) {
  return amount * static_cast<double>(payout);
}

/// Both count from the press.
struct RewardTiming {
  Seconds payAfter;
  Seconds closeAfter;
};

/// Dulls the buttons of a panel from the press until it closes, since another press pays nothing.
void ShowButtonsSpent(const Node& panel, bool spent);

class Reward : public Component {
 public:
  explicit Reward(RewardTiming timing) : timing_(timing) {}

  /// The panel has opened.
  void Offer(IdleCurrency amount) { offered_ = amount; }
  void Withdraw() { offered_.reset(); }
  bool IsOffered() const { return offered_.has_value(); }

  /// Returns false, and does nothing, unless it is on offer. `close` closes the panel.
  bool Collect(Payout payout, Node& coins, std::function<void()> close);
  /// From the press until the panel has closed.
  bool IsCollecting() const { return closing_.Running(); }

 private:
  /// The game may never resume, so what is on its way is paid at once.
  void OnPause(bool paused) override;
  /// The counters' roll ends in `rollEnd`.
  void Pay(Seconds rollEnd = 0s);

  RewardTiming timing_;
  std::optional<IdleCurrency> offered_;
  std::optional<IdleCurrency> owed_;
  /// From the press until the coins of the burst reach the counter.
  Seconds coinsArrive_{0};
  Task closing_;
};

}  // namespace wrigglet
