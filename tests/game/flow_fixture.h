// Shortcuts for the tests of the game's flow.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "game/game_controller.h"
#include "game/game_new_logic_controller.h"
#include "game/roles/decay_object.h"
#include "game/ui_controller.h"
#include "game/ui_data.h"
#include "services/analytics.h"
#include "support/test_game.h"

namespace wrigglet {

inline VariableManager& Vm() { return VariableManager::Instance(); }
inline GameData& Data() { return GameData::Instance(); }
inline UIController& Buttons() { return UIController::Instance(); }
inline GameNewLogicController& Flow() { return *Game().gameNewLogicController; }

inline double Balance() { return Vm().PlayerCurrency.Get().RealValue(); }
inline std::string Amount(double value) { return IdleCurrency(value).ToStoredText(); }
inline std::string Playing() {
  return CurrentObject() ? std::string(CurrentObject()->KindName()) : "";
}

inline int TimesReported(std::string_view event) {
  return World::Current().Service<AnalyticsService>().TimesSent(event);
}

/// Remote values under which no bird, dancer or fever interrupts; `more` is `"key": value, ...`.
inline std::string Calm(const std::string& more = R"("AllBubbleInterval": 9999)") {
  return R"({"ShowCrowAnim": 0, "ShowChickenAnim": 0, "FeverModeFrequency": 9999, )"
         R"("DanceDollarFrequency": 9999, )" +
         more + "}";
}

/// A practised player without maggots, so that only rewards change the balance of 1000.
inline StoredValues Idle(StoredValues more = {}) {
  for (const char* colony : {"currentMaggotNo0", "currentMaggotNo1", "currentMaggotNo2"})
    more.emplace(colony, Amount(0));
  more.emplace("CurrentFruitMaggot", 0);
  more.emplace("playerCurrency", Amount(1000));
  return PastTutorials(more);
}

/// Marks the first `count` of some kinds as finished.
template <class Kinds>
StoredValues Finished(const Kinds& kinds, std::size_t count, StoredValues more = {}) {
  for (std::size_t i = 0; i < count; ++i)
    more.emplace(std::string(NameOf(kinds[i])) + "ItemsEaten", 5000);
  return more;
}

/// Hands out the object's parts up to `count`, as a maggot does.
inline void EatUpTo(int count) {
  Data().curDecayInx = count;
  Vm().CurDecayedInx = count;
  CurrentObject()->SetItemsEaten(count);
}

inline void EatEverything() { EatUpTo(CurrentObject()->partsCount); }

}  // namespace wrigglet
