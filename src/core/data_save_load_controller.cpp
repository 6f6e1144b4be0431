/*
 * Brings the scene's levels and the stored settings in line with the remote values. `Setup` deals
 * with the legacy save, copies values from `Constant` into `VariableManager`, then rearranges the
 * lists in `GameData`, raising an event after the animals and another after the foods. By then
 * `Constant` must be filled and the lists must be in scene order. `SetPlayerPrefsData` moves old
 * progress across, guarded by two stored flags.
 */
#include "core/data_save_load_controller.h"

#include <algorithm>
#include <numeric>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "engine/store/files.h"

namespace wrigglet {
namespace {

std::optional<std::size_t> IndexOf(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return found - names.begin();
}

}  // namespace

void DataSaveLoadController::Setup() {
  if (FileClass::FileExists()) {
    LoadLegacyFile();
  } else {
    // With no file there is nothing in `player` to take over, so the flag keeps
    // `SetPlayerPrefsData` from writing it over the store.
    VariableManager::Instance().IsDataSynced = 1;
  }
  SetRcData();
  MusicDue.Raise();
}

void DataSaveLoadController::LoadLegacyFile() {
  // Text that does not parse and a `FileError` both end in a warning with `player` unchanged, and
  // set-up goes on.
  try {
    const std::string text = FileClass::LoadData();
    if (const auto details = PlayerDetails::FromJson(text)) {
      player = *details;
      LogInfo("Load:{}", text);
    } else {
      LogWarning("{} is no player record and is skipped", FileClass::FilePath().string());
    }
  } catch (const FileError& error) {
    LogWarning("The legacy save is skipped: {}", error.what());
  }
}

void DataSaveLoadController::SetRcData() {
  VariableManager& stored = VariableManager::Instance();
  const Constant& remote = Constant::Get();
  stored.OfflineMultiplier = remote.offlineMultiplier;
  stored.RvMultiplier = remote.rvMultiplier;
  stored.LcMultiplier = remote.lcMultiplier;
  stored.OfflineMaxTime = remote.offlineMaxTime;
  stored.InterstitialStartTime = remote.interstitialStartTime;
  stored.InterstitialFrequency = remote.interstitialFrequency;
  stored.RewardedFrequency = remote.rewardedFrequency;
  stored.InterstitialClickNeeded = remote.interstitialClickNeeded;
  stored.IsTimerBasedInterstitial = remote.isTimerBasedInterstitial;
  stored.RvHungerRewardFrequency = remote.rvHungerRewardFrequency;
  stored.ItemEarningMultiplier = remote.itemEarningMultiplier;
  stored.RvSpeedRewardFrequency = remote.rvSpeedRewardFrequency;
  stored.RvNumberRewardFrequency = remote.rvNumberRewardFrequency;
  stored.RvGrowFlyRewardFrequency = remote.rvGrowFlyRewardFrequency;
  stored.HasRvAnimals = remote.hasRvAnimals;
  stored.HasRvFruits = remote.hasRvFruits;
  SetPlayableList();
}

void DataSaveLoadController::SetPlayableList() {
  OrderAnimals();
  OrderFoods();
}

void DataSaveLoadController::OrderAnimals() {
  GameData& data = GameData::Instance();
  const Constant& remote = Constant::Get();
  // The flags are in scene order, so they must be handed out before `Apply` moves the objects.
  for (std::size_t i = 0; i < data.baseDecayObjHandler.size(); ++i) {
    data.baseDecayObjHandler[i]->SetHasRV(FlagAt(remote.hasRvAnimals, i));
  }

  PlayOrder order{std::vector<std::size_t>(data.allAnimalNames.size())};
  std::iota(order.sceneIndexes.begin(), order.sceneIndexes.end(), 0);
  // The chosen animal moves to the front and the rest keep their order: with four animals and
  // `*first` at 2, the indexes become 2, 0, 1, 3. If the name is not found, scene order stays.
  if (const auto first = IndexOf(data.allAnimalNames, NameOf(remote.firstAnimalToPlay))) {
    std::stable_partition(order.sceneIndexes.begin(), order.sceneIndexes.end(),
                          [&](std::size_t i) { return i == *first; });
  }
  // Names and objects are matched by index, so both lists must take the same order before anyone
  // is told of it.
  order.Apply(data.allAnimalNames);
  order.Apply(data.baseDecayObjHandler);
  AnimalsOrdered.Raise(order);
}

void DataSaveLoadController::OrderFoods() {
  GameData& data = GameData::Instance();
  const Constant& remote = Constant::Get();
  // Scene foods A, B, C with the remote order C, X, A, C give the indexes 2, 0: X is unknown, the
  // second C is a repeat, and B drops out of both lists.
  PlayOrder order;
  for (std::size_t place = 0; place < remote.foodItemOrders.size(); ++place) {
    const auto index = IndexOf(data.allFruitNames, remote.foodItemOrders[place]);
    // A food listed twice could be finished only once, and the last level would never be reached.
    if (!index || std::ranges::count(order.sceneIndexes, *index) > 0) continue;
    order.sceneIndexes.push_back(*index);
    // The flags go by scene order, whatever the play order is.
    if (place < data.fruitDecayObjHandler.size()) {
      data.fruitDecayObjHandler[place]->SetHasRV(FlagAt(remote.hasRvFruits, place));
    }
  }
  order.Apply(data.allFruitNames);
  order.Apply(data.fruitDecayObjHandler);
  FoodsOrdered.Raise(order);
}

bool DataSaveLoadController::CheckExist(std::string_view name) {
  return IndexOf(GameData::Instance().allFruitNames, name).has_value();
}

Ref<LevelObject> DataSaveLoadController::GetFruit(std::string_view name) {
  const GameData& data = GameData::Instance();
  // The index found among the names also picks the object. A food that `OrderFoods` left out is no
  // longer found and gives null.
  const auto index = IndexOf(data.allFruitNames, name);
  return index ? data.fruitDecayObjHandler.at(*index) : nullptr;
}

void DataSaveLoadController::SaveData() const {
  FileClass::SaveData(player.ToJson());
  RefreshDisplay();
}

void DataSaveLoadController::SetPlayerPrefsData() const {
  VariableManager& stored = VariableManager::Instance();
  if (stored.IsDataSynced == 0) {
    player.CopyToStore();
    stored.IsDataSynced = 1;
  }
  if (stored.IsOldDataSynced == 0) {
    const std::vector<int> eaten = ItemsEaten;
    const auto& animals = GameData::Instance().baseDecayObjHandler;
    // Counts are matched by place in the list as it stands at this call, up to the end of the
    // shorter one.
    for (std::size_t i = 0; i < std::min(animals.size(), eaten.size()); ++i) {
      animals[i]->SetItemsEaten(eaten[i]);
    }
    stored.IsOldDataSynced = 1;
  }
}

}  // namespace wrigglet
