// The upgrade that adds a maggot to the colony. Maggots lost to the birds can be bought again.
#pragma once

#include "events/upgrades/level_upgrade_handler.h"

namespace wrigglet {

class NumberUpgrade : public LevelUpgradeHandler {
 public:
  struct Row;

  /// Also refreshes the texts, since a bird can lower the level at any time.
  void CheckStatus() override;

 protected:
  explicit NumberUpgrade(const Row& row);

 private:
  int Level() const override;
  bool IsOpen() const override;
  IdleCurrency Price() const override;
  void Advance() override;
  void OnAdvanced() override;
  void PlayPressEffect() const override;

  bool HasRoom() const;
  void AddMaggots(int count) const;
  void ShowMaggotTutorial();

  const Row& number_;
};

struct ItemNoUpgradeHandler : NumberUpgrade {
  ItemNoUpgradeHandler();

  void RewardItemNoTap() { RewardTap(); }
  void PrestigeNumberTap() { PrestigeTap(); }
  void RVFunc() { RvFunc(); }
};

struct FruitMaggotNoUpgradeHandler : NumberUpgrade {
  FruitMaggotNoUpgradeHandler();

  void RewardItemNoTap() { RewardTap(); }
  void PrestigeFruitNumberTap() { PrestigeTap(); }

 private:
  /// At the end it changes its picture, and keeps its tint.
  void ShowIcon(UpgradeState state) override;
};

}  // namespace wrigglet
