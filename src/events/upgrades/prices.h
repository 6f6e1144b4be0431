// How the price of an upgrade grows.
#pragma once

#include "core/variable_manager.h"

namespace wrigglet {

/// `base` x `multiplier`^`steps`.
IdleCurrency Grown(IdleCurrency base, float multiplier, int steps);

/// A stored price to which every level adds a little more than the last one did.
struct RunningPrice {
  VariableManager::Amount VariableManager::*total;
  VariableManager::Amount VariableManager::*addition;
  float (*multiplier)();

  IdleCurrency Current() const { return VariableManager::Instance().*total; }
  /// `bought` counts the level that has just been gained.
  void Raise(int bought) const;
};

}  // namespace wrigglet
