/*
 * Supplies the functions that the player's stored values call through pointers: scopes that form
 * keys, computed defaults, mends applied to what was read, and hooks around reads and writes. Many
 * of them read other stored values of the same player, so one read can set off several more. A
 * hook must therefore not read the value it serves in a way that calls the hook again without end.
 */
#include "core/state/stored_rules.h"

#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/outside/flurry_controller.h"
#include "core/state/list_text.h"
#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

/// The player levels that get an analytics event of their own.
constexpr std::array kMilestoneLevels{12, 35, 50};

VariableManager& Player() { return VariableManager::Instance(); }
const LevelObject* CurrentObject() { return GameData::Instance().curBaseDecay.Get(); }

const AnimalEarning& AnimalRow() {
  return Constant::Get().AnimalEarning.At(Player().CurPlayedLevel);
}
const FruitEarning& FoodRow() { return Constant::Get().FruitEarning.At(Player().CurFruitsPlayed); }

// With no current object both this and IsOnFood are false, so neither can stand for the negation
// of the other.
bool IsOnAnimal() { return CurrentObject() != nullptr && !CurrentObject()->IsFood(); }
bool IsOnFood() { return CurrentObject() != nullptr && CurrentObject()->IsFood(); }

float HungerRate(const HungerDetailsList& table, const std::vector<int>& upgrades, int level) {
  const HungerDetails& row = table.At(level);
  return row.baseTime * std::pow(row.multiplier, static_cast<float>(NearestRow(upgrades, level)));
}

/// Until the scene has listed its levels, an index is held to the most there can be.
void WithinLevels(int& index, std::size_t listed, std::size_t most) {
  // With 12 listed, 20 becomes 11 and -3 becomes 0. `most` must be above zero, or the upper bound
  // would fall below the lower one.
  index = std::clamp(index, 0, static_cast<int>(listed > 0 ? listed : most) - 1);
}

void PadCounts(std::vector<int>& counts, std::size_t size) {
  // The list grows but never shrinks, and old entries are clamped too: {4, -2} padded to three
  // becomes {4, 0, 0}.
  if (counts.size() < size) counts.resize(size);
  std::ranges::for_each(counts, Within<0, kMostCounted>);
}

}  // namespace

// CurPlayedEnv has no mend, so a stored 7 gives keys that end in 7.
KeyAffixes PerEnvironment() { return {.suffix = Player().CurPlayedEnv.Get()}; }
KeyAffixes PerEnvironmentOnAnimals() { return IsOnAnimal() ? PerEnvironment() : KeyAffixes(); }
KeyAffixes PerAnimalRow() { return {.prefix = NameOf(AnimalRow().animalType)}; }
KeyAffixes PerFoodRow() { return {.prefix = NameOf(FoodRow().fruitType)}; }

KeyAffixes PerCurrentObject() {
  if (const LevelObject* object = CurrentObject()) return {.prefix = object->KindName()};
  const auto& animals = GameData::Instance().baseDecayObjHandler;
  // Until the scene has listed its animals, the earning table supplies the kind.
  if (animals.empty()) return PerAnimalRow();
  return {.prefix = animals.at(Player().CurPlayedLevel)->KindName()};
}

const DefaultEnvCost* EnvironmentRow(const DefaultEnvCostList& table) {
  const int environment = Player().CurPlayedEnv;
  return environment >= 0 && environment < kEnvironmentCount ? &table.At(environment) : nullptr;
}

int NoneLostInKnownEnvironments() {
  const int environment = Player().CurPlayedEnv;
  return environment >= 0 && environment < kEnvironmentCount ? 0 : 1;
}

// A default built on this is computed anew at each read, so such an end time moves along with the
// clock until one is written.
LocalTime SecondsFromNow(double seconds) {
  return World::Current().Now() + LocalTime::duration(seconds);
}

IdleCurrency FirstAnimalEarning() { return AnimalRow().earning; }
IdleCurrency FirstFoodEarning() { return FoodRow().earning; }

// Between levels IsOnFood is false, so the animal table and the animal upgrades apply.
float FirstHungerRate() {
  const VariableManager& player = Player();
  const Constant& constant = Constant::Get();
  return IsOnFood() ? HungerRate(constant.FruitHungerDetails, player.SavedFruitHungerTaps,
                                 player.CurFruitsPlayed)
                    : HungerRate(constant.AnimalHungerDetails, player.SavedAnimalHungerTaps,
                                 player.CurPlayedLevel);
}

std::vector<int> EveryFoodIndex() {
  std::vector<int> indexes(GameData::Instance().allFruitNames.size());
  std::iota(indexes.begin(), indexes.end(), 0);
  return indexes;
}

void WithinAnimals(int& index) {
  WithinLevels(index, GameData::Instance().allAnimalNames.size(), kAnimalsInSceneOrder.size());
}

void WithinFoods(int& index) {
  WithinLevels(index, GameData::Instance().allFruitNames.size(), kFoodsInSceneOrder.size());
}

void OneForEachAnimal(std::vector<int>& counts) {
  PadCounts(counts, GameData::Instance().allAnimalNames.size());
}

void OneForEachFood(std::vector<int>& counts) {
  PadCounts(counts, GameData::Instance().allFruitNames.size());
}

void MendColony(IdleCurrency& maggots) {
  if (maggots.RealValue() > kMostMaggots) maggots = kMostMaggots;
}

void MendSpeed(float& speed) {
  if (speed <= 0) speed = Constant::Get().maggotDefaultSpeed;
}

void MendFlyCount(int& flies) {
  // Unlike the other mends, this one also writes to the store. The write raises DisplayChanged
  // before the read is over, but a handler that reads the count then finds 0, so the repair does
  // not repeat itself.
  if (flies < 0) Player().CurrentFlyNo = 0;
  Within<0, kMostOfOneKind>(flies);
}

void RefreshDisplay() { Player().DisplayChanged.Raise(); }

void MoveOlderEarning() {
  auto& older = Player().olderEarning_;
  // The old key has no prefix, so its amount goes to one animal: the one in the current row when
  // CurrencyPerItem is first read.
  if (!older.Exists()) return;
  // Written straight to the key, so that the display is not refreshed in the midst of a read.
  IdleCurrency::SetIdleCurrency(fmt::format("{}currencyPerItem", PerAnimalRow().prefix), older);
  // Deleted last, because `older` would otherwise read as its default of 5 and that would be moved
  // instead.
  older.Delete();
}

void MoveOlderHungerRate() {
  auto& older = Player().olderHungerRate_;
  // On food the old rate stays where it is, since CurHungerRate would then write it under the
  // food's key.
  if (!IsOnAnimal() || !older.Exists()) return;
  // A write does not run beforeRead, so this does not call the function again.
  Player().CurHungerRate = older.Get();
  LogInfo("{}beforeHungerRate{}", CurrentObject()->KindName(), older.Get());
  older.Delete();
}

void ScaleGainAndRollCounters(IdleCurrency& balance) {
  VariableManager& player = Player();
  // This runs before the write, so PlayerCurrency still gives the old balance.
  const IdleCurrency before = player.PlayerCurrency;
  // Going from 100 to 150 with a multiplier of 2.3 adds 50 * 1.3 = 65, which stores 215. A lower
  // balance is kept as given, so spending is not scaled.
  if (balance >= before) balance += (balance - before) * (player.CurrentCashMultiplier() - 1);
  // Replaces any roll under way and its wait; the new one starts from the old stored balance, not
  // from the figure on show.
  player.roll_ = {.from = before, .to = balance};
}

void ReportPlayerLevel(int& level) {
  FlurryController* analytics = FlurryController::Instance();
  if (analytics == nullptr) return;
  // A milestone is logged twice: level 35 sends "LevelCompleted_35" and then the general event.
  if (std::ranges::count(kMilestoneLevels, level) > 0) {
    analytics->LogEvent(fmt::format("LevelCompleted_{}", level));
  }
  analytics->LogEvent("LevelCompleted", "levelName", std::to_string(level));
}

void ReportItemsEaten(std::vector<int>& counts) { LogError("****{}", ParsedDataInt(counts)); }

}  // namespace wrigglet
