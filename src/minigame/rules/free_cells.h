// The cells that are still open while cards are spread out so that none touches another.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"

namespace wrigglet {

class FreeCells {
 public:
  FreeCells() { ResetIndexPerLayer(); }

  /// Opens every cell.
  void ResetIndexPerLayer();
  /// Takes a random free cell, if one is left.
  std::optional<int> Draw(Random& random);
  /// Closes a cell and its neighbours. Here rows do not run on into each other.
  void FilterListIndex(int cell);

  const std::vector<int>& Cells() const { return indexPerLayer; }

 private:
  std::vector<int> indexPerLayer;
};

}  // namespace wrigglet
