// The upgrade that makes the maggots crawl faster.
#pragma once

#include "events/upgrades/level_upgrade_handler.h"

namespace wrigglet {

class SpeedUpgrade : public LevelUpgradeHandler {
 public:
  struct Row;

 protected:
  explicit SpeedUpgrade(const Row& row);

  // Protected, unlike the other overrides, because `SpeedUpgradeHandler::Tap` logs it.
  int Level() const override;

 private:
  IdleCurrency Price() const override;
  void Advance() override;
  void OnAdvanced() override;
  void RaiseSpeed(int level) const;

  // Only a reference, so the row has to outlive the button; both rows are constants in the .cpp
  // file. The base class refers to the `button` part of the same row.
  const Row& speed_;
};

struct SpeedUpgradeHandler : SpeedUpgrade {
  SpeedUpgradeHandler();

  void RewardSpeedTap() { RewardTap(); }
  void PrestigeSpeedTap() { PrestigeTap(); }
  void RVFunc() { RvFunc(); }
  void Tap() override;
};

struct FruitMaggotSpeedUpgradeMultiplier : SpeedUpgrade {
  FruitMaggotSpeedUpgradeMultiplier();

  void RewardSpeedTap() { RewardTap(); }
  void PrestigeFruitSpeedTap() { PrestigeTap(); }

 private:
  void ShowPrestigeFace(UpgradeState state) override;
};

}  // namespace wrigglet
