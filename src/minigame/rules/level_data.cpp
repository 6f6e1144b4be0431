/*
 * Parses a level's text by line position: three parallel lists for column, row and layer, then the
 * time, the number of faces and the board's size, and perhaps a height. The helpers turn a failed
 * parse or a value out of range into a `LevelError` that says what was wrong. The first problem
 * ends the parse, so a caller gets a whole level or none.
 */
#include "minigame/rules/level_data.h"

#include <optional>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "minigame/rules/card_grid.h"

namespace wrigglet {
namespace {

constexpr std::size_t kRequiredLines = 6;
constexpr std::size_t kMaxCards = 999;
constexpr float kMinSizeBoard = 0.1F;
constexpr float kMaxSizeBoard = 10;
/// Any further from the middle and the board would be off every screen.
constexpr float kMaxPositionY = 1000;

template <typename Number>
Number Parsed(std::optional<Number> number, std::string_view what) {
  if (!number) throw LevelError(fmt::format("{} is not a number", what));
  return *number;
}

template <typename Number>
Number ParsedWithin(std::optional<Number> number, std::string_view what, Number least,
                    Number most) {
  const Number value = Parsed(number, what);
  // Tests for what is accepted, so that a NaN fails the comparison and is refused.
  if (value >= least && value <= most) return value;
  throw LevelError(fmt::format("{} is {}, outside {} to {}", what, value, least, most));
}

std::vector<int> ParseList(std::string_view line, std::string_view what, int least, int most) {
  line = Trimmed(line);
  // The first and last characters are dropped unread, whatever they are: `[3,5]` leaves `3,5`, and
  // `[]` is refused here.
  if (line.size() <= 2) throw LevelError("a list holds no numbers");
  std::vector<int> numbers;
  for (const std::string_view piece : Split(line.substr(1, line.size() - 2), ',')) {
    if (numbers.size() == kMaxCards) throw LevelError(fmt::format("more than {} cards", kMaxCards));
    numbers.push_back(ParsedWithin(ParseInt(piece), what, least, most));
  }
  return numbers;
}

}  // namespace

LevelData ParseLevel(std::string_view text, LevelFormat format) {
  const std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.size() < kRequiredLines) {
    throw LevelError(fmt::format("fewer than {} lines", kRequiredLines));
  }

  LevelData level;
  level.X_Pos = ParseList(lines[0], "a column", 1, MAX_SIZE_TABLE);
  // Rows stop at 25, which keeps the return row free of dealt cards.
  level.Y_Pos = ParseList(lines[1], "a row", 1, kReturnRow - 1);
  level.Z_Pos = ParseList(lines[2], "a layer", 0, kMaxLevelLayers - 1);
  // The same entry of each list describes the same card, so the lengths must match.
  if (level.Y_Pos.size() != level.X_Pos.size() || level.Z_Pos.size() != level.X_Pos.size()) {
    throw LevelError("the three lists differ in length");
  }
  level.TotalTime = Parsed(ParseInt(lines[3]), "the time");
  level.TotalTypeTile = Parsed(ParseInt(lines[4]), "the number of faces");
  level.SizeBoard =
      ParsedWithin(ParseFloat(lines[5]), "the board's size", kMinSizeBoard, kMaxSizeBoard);

  // Editors end the sixth line with a line feed, which leaves an empty seventh.
  const std::string_view height =
      lines.size() > kRequiredLines ? Trimmed(lines[kRequiredLines]) : "";
  // A daily level ignores this line, and an empty one leaves `positionY` at its default.
  if (format == LevelFormat::Level && !height.empty()) {
    level.positionY =
        ParsedWithin(ParseFloat(height), "the board's height", -kMaxPositionY, kMaxPositionY);
  }
  return level;
}

}  // namespace wrigglet
