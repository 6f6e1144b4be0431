// The scopes, defaults and rules from which `VariableManager` declares its stored values.
#pragma once

#include <algorithm>
#include <vector>

#include "core/constant.h"
#include "core/stored.h"

namespace wrigglet {

// Scopes.

/// The key ends in `CurPlayedEnv`.
KeyAffixes PerEnvironment();
/// The same while an animal is being eaten; otherwise the plain key.
KeyAffixes PerEnvironmentOnAnimals();
/// The key begins with the kind of the object being eaten; between levels, with the animal last
/// played.
KeyAffixes PerCurrentObject();
/// The key begins with the kind in the current level's row of the earning table.
KeyAffixes PerAnimalRow();
KeyAffixes PerFoodRow();

// Defaults.

/// The current environment's row; none when the save names an environment that does not exist.
const DefaultEnvCost* EnvironmentRow(const DefaultEnvCostList& table);

template <DefaultEnvCostList Constant::*Table, int kElsewhere>
IdleCurrency FirstCost() {
  const DefaultEnvCost* row = EnvironmentRow(Constant::Get().*Table);
  return row ? row->cost : kElsewhere;
}

template <DefaultEnvCostList Constant::*Table>
float CostGrowth() {
  constexpr float kElsewhere = 5;
  const DefaultEnvCost* row = EnvironmentRow(Constant::Get().*Table);
  return row ? row->costMultiplier : kElsewhere;
}

template <DefaultEnvCostList Constant::*Table>
IdleCurrency FirstFoodCost() {
  return (Constant::Get().*Table).At(0).cost;
}

template <auto Field, class T>
T Tunable() {
  return static_cast<T>(Constant::Get().*Field);
}

LocalTime SecondsFromNow(double seconds);

template <float Constant::*Wait, float Constant::*Length>
LocalTime EndAfter() {
  return SecondsFromNow(double{Constant::Get().*Wait} + Constant::Get().*Length);
}

int NoneLostInKnownEnvironments();
IdleCurrency FirstAnimalEarning();
IdleCurrency FirstFoodEarning();
float FirstHungerRate();
std::vector<int> EveryFoodIndex();

// Mending. A save can hold anything, so whatever indexes a list or bounds a loop is kept within
// limits that lie far beyond play.

inline constexpr int kMostMaggots = 10'000;
inline constexpr int kMostOfOneKind = 1'000;
inline constexpr int kMostCounted = 1'000'000;
inline constexpr int kFlyLooks = 6;
inline constexpr int kSpecialKinds = 4;

template <int kLeast, int kMost>
void Within(int& value) {
  value = std::clamp(value, kLeast, kMost);
}

template <int kCount>
void KeepIndexesBelow(std::vector<int>& list) {
  std::erase_if(list, [](int index) { return index < 0 || index >= kCount; });
}

void WithinAnimals(int& index);
void WithinFoods(int& index);
/// Pads a list of counts with zeros.
void OneForEachAnimal(std::vector<int>& counts);
void OneForEachFood(std::vector<int>& counts);
void MendColony(IdleCurrency& maggots);
void MendSpeed(float& speed);
void MendFlyCount(int& flies);

// What else happens on a read or a write.

void RefreshDisplay();
void MoveOlderEarning();
void MoveOlderHungerRate();
void ScaleGainAndRollCounters(IdleCurrency& balance);
void ReportPlayerLevel(int& level);
void ReportItemsEaten(std::vector<int>& counts);

inline constexpr Stored<int>::Rules kTally{.mend = Within<0, kMostCounted>};
inline constexpr Stored<int>::Rules kSpecialMaggotCount{.mend = Within<0, kMostOfOneKind>,
                                                        .afterWrite = RefreshDisplay};
inline constexpr Stored<int>::Rules kStartingMaggotCount{.mend = Within<0, kMostOfOneKind>};

}  // namespace wrigglet
