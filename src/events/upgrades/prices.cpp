/*
 * Works out compound price growth, moving to a decimal exponent where a float overflows.
 */
#include "events/upgrades/prices.h"

#include <algorithm>
#include <cmath>

namespace wrigglet {

IdleCurrency Grown(IdleCurrency base, float multiplier, int steps) {
  const float factor = std::pow(multiplier, static_cast<float>(steps));
  if (std::isfinite(factor)) return base * factor;

  // Some 55 hunger levels outgrow a float, though not an amount.
  const double digits =
      std::min<double>(steps * std::log10(std::abs(double{multiplier})), IdleCurrency::kMaxExp);
  // For 40.3 digits, `whole` is 40 and the remaining 0.3 gives a factor of about 2, making 2 x
  // 10^40.
  const int whole = static_cast<int>(digits);
  return base * IdleCurrency(std::pow(10.0, digits - whole), whole);
}

void RunningPrice::Raise(int bought) const {
  auto& vm = VariableManager::Instance();
  vm.*total += Grown(vm.*addition, multiplier(), bought);
}

}  // namespace wrigglet
