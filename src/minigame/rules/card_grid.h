// The grid that cards lie on. A cell is half a card each way, so two cards overlap exactly when
// their cells are neighbours. Columns and rows count from 1, and rows grow downwards.
#pragma once

#include <array>

namespace wrigglet {

/// Columns of the grid.
inline constexpr int MAX_SIZE_TABLE = 20;
/// Layers that a level may use; one more lies on top of them for returned cards.
inline constexpr int kMaxLevelLayers = 8;

/// Cards that come back from the holder stand in a row of their own, below every level.
inline constexpr int kReturnRow = 26;
inline constexpr int kFirstReturnColumn = 7;
inline constexpr int kReturnCells = 7;

constexpr int CellAt(int column, int row) { return column - 1 + MAX_SIZE_TABLE * (row - 1); }
constexpr int ColumnOf(int cell) { return cell % MAX_SIZE_TABLE + 1; }
constexpr int RowOf(int cell) { return cell / MAX_SIZE_TABLE + 1; }
constexpr int ReturnCell(int entry) { return CellAt(kFirstReturnColumn + entry, kReturnRow); }

/// A cell and the eight around it. The end of one row touches the start of the next, which is why
/// levels keep clear of the edge columns.
constexpr std::array<int, 9> Neighbourhood(int cell) {
  const int above = cell - MAX_SIZE_TABLE;
  const int below = cell + MAX_SIZE_TABLE;
  return {above - 1, above, above + 1, cell - 1, cell, cell + 1, below - 1, below, below + 1};
}

}  // namespace wrigglet
