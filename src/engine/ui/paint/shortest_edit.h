// What changed between two lists in drawing order: the fewest items to take out of the first and
// put into the second, so that what both keep lies in the same order in each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace wrigglet {

/// Calls `removed` with each item of `before` and `added` with each item of `after` that a
/// shortest edit from one to the other takes out or puts in. When that takes more than
/// `mostEdits`, calls neither and returns false. `trace` is room for the search, kept by the
/// caller for its memory.
///
/// The search follows each count of edits along every diagonal as far as the lists agree, and then
/// walks back the way that reached both ends first.
template <class Item, class Removed, class Added>
bool FindShortestEdit(std::span<const Item> before, std::span<const Item> after,
                      std::size_t mostEdits, std::vector<std::ptrdiff_t>& trace, Removed removed,
                      Added added) {
  using Index = std::ptrdiff_t;
  const auto n = static_cast<Index>(before.size());
  const auto m = static_cast<Index>(after.size());
  const Index most = std::min(static_cast<Index>(mostEdits), n + m);
  // The furthest point in `before` on each diagonal k (= x - y) after d edits, for k from -d to d
  // in steps of two, is at trace[d * (d + 1) / 2 + (k + d) / 2].
  const auto at = [](Index d, Index k) { return d * (d + 1) / 2 + (k + d) / 2; };
  trace.clear();
  const auto furthest = [&](Index d, Index k) { return trace[at(d, k)]; };

  Index edits = -1;
  for (Index d = 0; d <= most && edits < 0; ++d) {
    for (Index k = -d; k <= d; k += 2) {
      // Down from the diagonal above (a new item), or across from the one below (one gone).
      const bool down = k == -d || (k != d && furthest(d - 1, k - 1) < furthest(d - 1, k + 1));
      Index x = d == 0 ? 0 : down ? furthest(d - 1, k + 1) : furthest(d - 1, k - 1) + 1;
      Index y = x - k;
      while (x < n && y < m && before[x] == after[y]) {
        ++x;
        ++y;
      }
      trace.push_back(x);
      // A way may run past an end, but never comes back to it.
      if (x == n && y == m) edits = d;
    }
  }
  if (edits < 0) return false;

  Index x = n;
  Index y = m;
  for (Index d = edits; d > 0; --d) {
    const Index k = x - y;
    const bool down = k == -d || (k != d && furthest(d - 1, k - 1) < furthest(d - 1, k + 1));
    const Index fromK = down ? k + 1 : k - 1;
    const Index fromX = furthest(d - 1, fromK);
    const Index fromY = fromX - fromK;
    if (down) {
      added(after[fromY]);
    } else {
      removed(before[fromX]);
    }
    x = fromX;
    y = fromY;
  }
  return true;
}

}  // namespace wrigglet
