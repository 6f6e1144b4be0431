// The panels that follow a finished animal, food or event level. Each shows the reward, pays it
// once or tenfold, and leads on to the next screen.
#pragma once

#include "engine/world/component.h"
#include "game/rewards/reward.h"

namespace wrigglet {

class CompletionPanels : public Component {
 public:
  void LevelCompleted();
  void FruitCompleted();
  void TleLevelComplete();

  /// Each returns whether the press counted: a panel pays once.
  bool CollectAnimal(Payout payout);
  bool CollectFood(Payout payout);
  bool CollectEvent(Payout payout);

 private:
  void Awake() override;
  void Open();
  bool Collect(NodeArg panel, Payout payout, NodeArg coins, std::function<void()> close);
  Routine ClimbRanking();
  Routine PlayHaptic();

  Ref<Reward> reward_;
};

}  // namespace wrigglet
