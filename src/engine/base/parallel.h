// Spreads a long loop over the worker threads while somebody is waiting for its result.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace wrigglet {

/// Calls `work` with every index below `count`, in no set order, and returns when all are done. A
/// thread takes at least `leastShare` of them.
void ParallelFor(std::size_t count, std::size_t leastShare,
                 const std::function<void(std::size_t)>& work);

/// What `convert` makes of each item, in the items' order.
template <class Item, class Convert>
auto ParallelMap(const std::vector<Item>& items, std::size_t leastShare, Convert convert) {
  std::vector<std::invoke_result_t<Convert, const Item&>> results(items.size());
  ParallelFor(items.size(), leastShare, [&](std::size_t i) { results[i] = convert(items[i]); });
  return results;
}

}  // namespace wrigglet
