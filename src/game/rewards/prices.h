// The prices that rewards are measured in.
#pragma once

#include "core/game_data.h"
#include "core/variable_manager.h"

namespace wrigglet {

/// What the next maggot costs on the kind of level being played.
inline IdleCurrency NextMaggotPrice() {
  const auto& vm = VariableManager::Instance();
  return GameData::Instance().isFruitScreen ? vm.FruitNumberTotalCost.Get()
                                            : vm.NumberTotalCost.Get();
}

}  // namespace wrigglet
