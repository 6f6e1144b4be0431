/*
 * Builds the object of a level and then sends in the maggots and flies over time. One of the two
 * object generators has to run first, because it sets the current object, from which StartMaggot
 * takes its template, and restores the eating progress. The colony, fly and bonus routines then
 * add creatures at intervals, while owned and extra special maggots start in one go. Since a level
 * can end during a wait, the routines ask IsLevelRunning again before each creature.
 */
#include "game/level/spawner.h"

#include <algorithm>
#include <map>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/store/stored_settings.h"
#include "game/level/levels.h"
#include "game/level/special_kinds.h"
#include "game/roles/decay_object.h"
#include "game/roles/features.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr Seconds kSpawnInterval = 0.2s;
constexpr Seconds kBonusInterval = 0.1s;
constexpr int kPartsPerInterstitial = 10;

void GenerateObject(const Ref<LevelObject>& kind) {
  GameData& data = GameData::Instance();
  DecayObject& object = kind.As<DecayObject>()->CreateLevelObject(*Ui().itemGenerationParent);
  data.curBaseDecay = object;
  Show(object);

  // Before any eater exists, or the first would take part 0 and overwrite the stored progress.
  data.curDecayInx = object.ItemsEaten();
  VariableManager::Instance().CurDecayedInx = data.curDecayInx;
  object.ShowParts(data.curDecayInx);
}

const SpecialKind& SpecialKindOf(MaggotType type) {
  // The type has to be one listed in kSpecialMaggots, so neither Normal nor Special, because the
  // search result is dereferenced directly.
  return *std::ranges::find(kSpecialMaggots, type, &SpecialKind::type);
}

void StartMaggots(MaggotType type, int count) {
  // Asked before each maggot, so that none is started once the level is complete.
  for (int i = 0; i < count && IsLevelRunning(); ++i) Spawner::StartMaggot(type);
}

void StartOwned(MaggotType type) {
  StartMaggots(type, VariableManager::Instance().*SpecialKindOf(type).owned);
}

void StartExtra(MaggotType type) {
  StartMaggots(type, VariableManager::Instance().*SpecialKindOf(type).extra);
}

std::map<MaggotType, int> Replacements() {
  std::map<MaggotType, int> counts;
  for (const SpecialKind& kind : kSpecialMaggots) {
    // Copies the number out of the store, so later changes to the stored count do not alter this
    // map.
    counts[kind.type] = VariableManager::Instance().*kind.replaced;
  }
  return counts;
}

/// Counts those on the field, since a maggot that is bought meanwhile arrives by itself.
bool IsColonyShort() {
  const auto& vm = VariableManager::Instance();
  // A food level has its own colony size, a plain integer, which is converted so that both cases
  // compare as IdleCurrency.
  const IdleCurrency size = GameData::Instance().isFruitScreen
                                ? IdleCurrency(vm.CurrentFruitMaggot.Get())
                                : vm.CurrentMaggotNo.Get();
  return IsLevelRunning() &&
         IdleCurrency(static_cast<double>(Ui().instantiatedNormalMaggots.size())) < size;
}

Routine AwaitTurn() {
  const GameData& data = GameData::Instance();
  while (data.isOfflinePopUp || data.isZudGame) co_await NextFrame();
  // The interval starts only after the pop-up or side game has gone. Callers must check the level
  // again afterwards, as it may have ended meanwhile.
  co_await kSpawnInterval;
}

/// The living flies are the newest, and fly 0 keeps its key.
void ForgetDeadFlies() {
  const auto& vm = VariableManager::Instance();
  auto& store = World::Current().Service<StoredSettings>();
  // With 10 flies in total and 3 living, the living are 7, 8 and 9, so this deletes the keys of 6
  // down to 1.
  for (int dead = vm.TotalFlyNo - vm.CurrentFlyNo - 1; dead > 0; --dead)
    store.DeleteKey(Fly::LifeKey(dead));
}

/// Looks are listed in the order in which the eggs were laid, as flies are numbered.
int LookOfFly(int number) {
  const std::vector<int>& looks = VariableManager::Instance().UnlockedFlyTexture;
  // Looks repeat when there are more flies than looks: with 3 looks, fly 7 gets the one at index
  // 1. With no looks or a negative number the answer is 0.
  return looks.empty() || number < 0 ? 0 : looks[number % looks.size()];
}

}  // namespace

void Spawner::GenerateDecayedObj() {
  GameData& data = GameData::Instance();
  const auto& vm = VariableManager::Instance();
  GenerateObject(data.isTleScreen ? data.tleDecayObjHandler.at(vm.CurTleLevel)
                                  : data.baseDecayObjHandler.at(vm.CurPlayedLevel));
  // Integer division drops the remainder: 57 parts give 5, and fewer than 10 give 0. It reads the
  // current object, so it has to follow GenerateObject.
  data.interstitialCount =
      static_cast<int>(CurrentObject()->allDecayParts.size()) / kPartsPerInterstitial;
}

void Spawner::GenerateFruitDecayedObj() {
  GenerateObject(
      GameData::Instance().fruitDecayObjHandler.at(VariableManager::Instance().CurFruitsPlayed));
}

Ref<Maggot> Spawner::StartMaggot(MaggotType type) {
  const Ref<Maggot> maggot =
      Instantiate(CurrentObject()->TemplateFor(type), Ui().itemGenerationParent);
  Show(maggot);
  maggot->GenerateMaggot(type, false);
  return maggot;
}

void Spawner::GenerateSpecialMaggots() {
  GenerateSuperMaggot();
  GenerateRobotMaggot();
  GenerateNinjaMaggot();
  GenerateWizardMaggot();
  GenerateSpecialSuperMaggot();
  GenerateSpecialRobotMaggot();
  GenerateSpecialNinjaMaggot();
  GenerateSpecialWizardMaggot();
}

void Spawner::GenerateSuperMaggot() { StartOwned(MaggotType::Super); }
void Spawner::GenerateRobotMaggot() { StartOwned(MaggotType::Robot); }
void Spawner::GenerateNinjaMaggot() { StartOwned(MaggotType::Ninja); }
void Spawner::GenerateWizardMaggot() { StartOwned(MaggotType::Wizard); }
void Spawner::GenerateSpecialSuperMaggot() { StartExtra(MaggotType::Super); }
void Spawner::GenerateSpecialRobotMaggot() { StartExtra(MaggotType::Robot); }
void Spawner::GenerateSpecialNinjaMaggot() { StartExtra(MaggotType::Ninja); }
void Spawner::GenerateSpecialWizardMaggot() { StartExtra(MaggotType::Wizard); }

Routine Spawner::GenerateColony() {
  while (IsColonyShort()) {
    co_await AwaitTurn();
    // The wait may have seen the level end or another maggot join the colony, and starting one
    // regardless would overshoot its size.
    if (!IsColonyShort()) break;
    const Ref<Maggot> maggot = StartMaggot(MaggotType::Normal);
    // IsColonyShort measures this list, so without the entry the loop would not see the colony
    // grow.
    Ui().instantiatedNormalMaggots.push_back(maggot);
  }
}

Routine Spawner::GenerateMaggotCo() {
  // Listed first, since a replacement that is claimed meanwhile arrives by itself.
  const std::map<MaggotType, int> replacements = Replacements();
  co_await GenerateColony();
  // Runs even if the colony loop stopped early, but StartMaggots starts nothing once the level has
  // ended.
  for (const auto& [type, count] : replacements) StartMaggots(type, count);
}

Routine Spawner::GenerateFruitMaggot_FlyCo() {
  co_await GenerateMaggotCo();
  GenerateSpecialMaggots();
}

Routine Spawner::GenerateFlyCo() {
  const auto& vm = VariableManager::Instance();
  // Read once: a fly that dies meanwhile must not keep a later one from coming.
  const int living = vm.CurrentFlyNo;
  // Flies are numbered from 0, so the newest is one below the total.
  const int newest = vm.TotalFlyNo - 1;
  ForgetDeadFlies();
  for (int place = 0; place < living; ++place) {
    co_await AwaitTurn();
    if (!IsLevelRunning()) break;
    // Counts down from the newest: with 10 in total and 3 living, flies 9, 8 and 7 are made, the
    // same ones whose keys ForgetDeadFlies keeps.
    Instantiate(Ui().flyHandlerPrefab, Ui().itemGenerationParent)
        ->GenerateFly(LookOfFly(newest - place), newest - place);
  }
}

Routine Spawner::GenerateSpecialMaggotCo() {
  GameData& data = GameData::Instance();
  // The limit is read again on each pass, so a change to bonusMaggotNo during the wave changes its
  // length.
  for (int i = 0; i < data.bonusMaggotNo; ++i) {
    co_await kBonusInterval;
    if (!IsLevelRunning()) break;
    const Ref<Maggot> maggot = StartMaggot(MaggotType::Special);
    data.specialMaggots.emplace_back(maggot);
  }
}

}  // namespace wrigglet
