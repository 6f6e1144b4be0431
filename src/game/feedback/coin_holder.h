// A burst of coins. Whenever its node is shown they spring out in a ring; if it has a destination
// they then fly there and the burst hides itself.
#pragma once

#include <vector>

#include "engine/world/component.h"

namespace wrigglet {

class CoinHolder : public Component {
 public:
  static constexpr int kCoins = 9;

  /// At least `kCoins` children. The ring's radius is 15 to 20 and a coin's scale 1.5, so the
  /// burst's own scale sets its size.
  std::vector<Ref<Node>> coins;
  Ref<Node> endPoint;
  bool hasDes = false;
  Seconds moveTime{0.5F};

  /// `angle` is from straight up toward the right.
  Routine SpreadCoin(Ref<Node> coin, float angle);
  /// Sends a trail of coins to `endPoint`, one after another.
  Routine CollectCoin();
  /// From the burst until its coins reach `endPoint`; nothing if they have nowhere to go.
  Seconds TimeToArrive() const;

 private:
  void OnEnable() override;
};

}  // namespace wrigglet
