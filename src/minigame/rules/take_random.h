// Drawing lots without putting them back.
#pragma once

#include <vector>

#include "engine/base/random.h"

namespace wrigglet {

/// Removes a random entry from a pool that is not empty.
template <typename T>
T TakeRandom(std::vector<T>& pool, Random& random) {
  const auto drawn = pool.begin() + random.Index(pool.size());
  const T entry = *drawn;
  pool.erase(drawn);
  return entry;
}

}  // namespace wrigglet
