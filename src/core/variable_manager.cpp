/*
 * Works out figures that follow from the stored progress, and animates the balance counters. A
 * write to PlayerCurrency sets `roll_`; Update then counts down its wait, advances it and raises
 * CounterRolled until the roll is cleared, after which ShownBalance is the stored balance.
 */
#include "core/variable_manager.h"

#include <algorithm>

#include "core/game_data.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

constexpr float kCashPerFly = 0.1F;
constexpr float kCounterRollSeconds = 0.5F;

}  // namespace

float VariableManager::CurrentCashMultiplier() const {
  const float base = GameData::Instance().doubleProfit ? 2 : 1;
  return base + static_cast<float>(CurrentFlyNo) * kCashPerFly;
}

int VariableManager::CurOriginalLevelNo() const {
  return static_cast<int>(
      std::ranges::count_if(GameData::Instance().baseDecayObjHandler,
                            [](const Ref<LevelObject>& animal) { return animal->IsFinished(); }));
}

int VariableManager::CurLevelNo() const {
  const auto& animals = GameData::Instance().baseDecayObjHandler;
  const auto playable = std::ranges::find_if(animals, [](const Ref<LevelObject>& animal) {
    return !animal->IsFinished() && animal->IsUnlocked();
  });
  return static_cast<int>(playable - animals.begin());
}

int VariableManager::CurrentEnv() const {
  const int finished = CurOriginalLevelNo();
  // The larger total is tested first: 0 to 5 finished animals give 0, 6 to 10 give 1, and 11 or
  // more give 2.
  if (finished >= TotalEnv1Animals + TotalEnv2Animals) return 2;
  return finished >= TotalEnv1Animals ? 1 : 0;
}

IdleCurrency VariableManager::ShownBalance() const {
  if (!roll_) return PlayerCurrency.Get();
  // Blended as amounts, because a balance outgrows every floating-point type.
  const float share = roll_->elapsed / kCounterRollSeconds;
  // At 0.125 of 0.5 seconds the share is 0.25, so a roll from 100 to 200 shows 125.
  return roll_->from * (1 - share) + roll_->to * share;
}

void VariableManager::EndRollIn(Seconds time) {
  // With 2 seconds the roll waits 1.5 and then runs for 0.5. Under half a second it starts at once
  // and still takes its full length.
  if (roll_) roll_->wait = std::max(0.0F, time.count() - kCounterRollSeconds);
}

void VariableManager::Update() {
  if (!roll_) return;
  if (roll_->wait > 0) {
    roll_->wait -= DeltaTime();
    CounterRolled.Raise(roll_->from.ToShortString());
    return;
  }
  roll_->elapsed += DeltaTime();
  // Cleared before the event is raised, so the last text is the stored balance and not a blend
  // past its end.
  if (roll_->elapsed >= kCounterRollSeconds) roll_.reset();
  CounterRolled.Raise(ShownBalance().ToShortString());
}

}  // namespace wrigglet
