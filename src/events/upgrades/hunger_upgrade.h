// The upgrade that makes the maggots eat faster, and one more part on each trip. Every animal and
// food has a hunger level of its own, but the price carries on from one to the next.
#pragma once

#include "events/upgrades/level_upgrade_handler.h"

namespace wrigglet {

class HungerUpgrade : public LevelUpgradeHandler {
 public:
  struct Row;

 protected:
  explicit HungerUpgrade(const Row& row);

 private:
  int Level() const override;
  IdleCurrency Price() const override;
  void Advance() override;
  void ShortenBites(int level) const;

  const Row& hunger_;
};

struct HungerUpgradeHandler : HungerUpgrade {
  HungerUpgradeHandler();

  void RewardHungerTap() { RewardTap(); }
  void PrestigeHungerTap() { PrestigeTap(); }

 private:
  /// Out of reach before the reward tutorial is over, the button keeps the face that it has.
  void PutRewardFaceAway(UpgradeState state) override;
};

struct FruitMaggotHungerUpgradeMultiplier : HungerUpgrade {
  FruitMaggotHungerUpgradeMultiplier();

  void RewardFruitHungerTap() { RewardTap(); }
  void PrestigeFruitHungerTap() { PrestigeTap(); }
};

}  // namespace wrigglet
