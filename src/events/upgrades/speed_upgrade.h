// The upgrade that makes the maggots crawl faster.
#pragma once

#include "events/upgrades/level_upgrade_handler.h"

namespace wrigglet {

class SpeedUpgrade : public LevelUpgradeHandler {
 public:
  struct Row;

 protected:
  explicit SpeedUpgrade(const Row& row);

 private:
  int Level() const override;
  IdleCurrency Price() const override;
  void Advance() override;
  void RaiseSpeed(int level) const;

  const Row& speed_;
};

struct SpeedUpgradeHandler : SpeedUpgrade {
  SpeedUpgradeHandler();
};

struct FruitMaggotSpeedUpgradeMultiplier : SpeedUpgrade {
  FruitMaggotSpeedUpgradeMultiplier();
};

}  // namespace wrigglet
