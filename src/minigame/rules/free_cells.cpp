/*
 * Spreads cards by drawing cells from a shrinking list: each draw also closes the cell's
 * neighbours, so no two drawn cells touch.
 */
#include "minigame/rules/free_cells.h"

#include <cstdlib>
#include <numeric>

#include "minigame/rules/card_grid.h"
#include "minigame/rules/take_random.h"

namespace wrigglet {
namespace {

constexpr int kSpreadCells = 225;

}  // namespace

void FreeCells::ResetIndexPerLayer() {
  indexPerLayer.resize(kSpreadCells);
  std::iota(indexPerLayer.begin(), indexPerLayer.end(), 1);
}

std::optional<int> FreeCells::Draw(Random& random) {
  if (indexPerLayer.empty()) return std::nullopt;
  const int cell = TakeRandom(indexPerLayer, random);
  FilterListIndex(cell);
  return cell;
}

void FreeCells::FilterListIndex(int cell) {
  std::erase_if(indexPerLayer, [cell](int other) {
    // Cells 19 and 20 have adjacent numbers but lie in columns 20 and 1, so closing one leaves the
    // other open.
    return std::abs(ColumnOf(other) - ColumnOf(cell)) <= 1 &&
           std::abs(RowOf(other) - RowOf(cell)) <= 1;
  });
}

}  // namespace wrigglet
