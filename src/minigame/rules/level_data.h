// One level of the card game, and the text file it is read from:
//
//   [9,11,10]   the column of each card, from 1
//   [9,9,10]    its row, from 1
//   [0,0,1]     its layer, from 0
//   600         the level's time
//   3           how many different faces are dealt; 0 for all of them
//   1.5         the size of the board
//   205         the height of the board on the screen (optional; daily levels have none)
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace wrigglet {

struct LevelData {
  std::vector<int> X_Pos;
  std::vector<int> Y_Pos;
  std::vector<int> Z_Pos;
  int TotalTime = 600;
  int TotalTypeTile = 3;
  float SizeBoard = 1;
  float positionY = 256;
};

/// Says why a level cannot be played.
class LevelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class LevelFormat { Level, Daily };

/// Throws `LevelError` if the text breaks the format or puts a card off the grid.
LevelData ParseLevel(std::string_view text, LevelFormat format = LevelFormat::Level);

}  // namespace wrigglet
