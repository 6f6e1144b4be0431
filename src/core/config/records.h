// The tables of the remote configuration. Fields are spelled as in the tables' JSON.
#pragma once

#include <algorithm>
#include <vector>

#include "core/idle_currency.h"
#include "core/kinds.h"

namespace wrigglet {

/// The row at `index`, or the nearest one: indexes come from the save, which may be damaged. A
/// table without rows yields a row of zeros.
template <class Row>
const Row& NearestRow(const std::vector<Row>& rows, int index) {
  static constexpr Row kZeros{};
  if (rows.empty()) return kZeros;
  return rows[std::clamp(index, 0, static_cast<int>(rows.size()) - 1)];
}

/// A flag that is missing from a short list is false.
inline bool FlagAt(const std::vector<bool>& flags, std::size_t index) {
  return index < flags.size() && flags[index];
}

/// What an upgrade costs at first in one environment, and the factor between successive costs.
struct DefaultEnvCost {
  int envInx = 0;
  IdleCurrency cost;
  float costMultiplier = 0;
};

struct DefaultEnvCostList {
  std::vector<DefaultEnvCost> Costs;

  void AddCost(const DefaultEnvCost& row) { Costs.push_back(row); }
  const DefaultEnvCost& At(int environment) const { return NearestRow(Costs, environment); }
};

/// Seconds to eat one part of a level, and the factor that each hunger upgrade applies to them.
struct HungerDetails {
  float baseTime = 0;
  float multiplier = 0;
  int tappedInx = 0;
};

struct HungerDetailsList {
  std::vector<HungerDetails> HungerTimes;

  void AddHunger(const HungerDetails& row) { HungerTimes.push_back(row); }
  const HungerDetails& At(int level) const { return NearestRow(HungerTimes, level); }
};

/// What the first part of an animal earns, and the per cent by which that grows with every bite.
struct AnimalEarning {
  AnimalType animalType{};
  IdleCurrency earning;
  float multiplier = 0;
};

struct AnimalEarningList {
  std::vector<AnimalEarning> AnimalEarnings;

  void AddEarning(const AnimalEarning& row) { AnimalEarnings.push_back(row); }
  const AnimalEarning& At(int level) const { return NearestRow(AnimalEarnings, level); }
};

/// The same for a food.
struct FruitEarning {
  FruitType fruitType{};
  IdleCurrency earning;
  float multiplier = 0;
};

struct FruitEarningList {
  std::vector<FruitEarning> FruitEarnings;

  void AddEarning(const FruitEarning& row) { FruitEarnings.push_back(row); }
  const FruitEarning& At(int level) const { return NearestRow(FruitEarnings, level); }
};

/// How often an upgrade can be bought in one environment before its prestige step.
struct UpgradeButtonData {
  int envInx = 0;
  int maxTap = 0;
  float prestigeMultiplier = 0;
};

struct UpgradeButtonDataList {
  std::vector<UpgradeButtonData> UpgradeButtons;

  void AddUpgradeData(const UpgradeButtonData& row) { UpgradeButtons.push_back(row); }
  const UpgradeButtonData& At(int environment) const {
    return NearestRow(UpgradeButtons, environment);
  }
};

}  // namespace wrigglet
