#include "minigame/rules/level_data.h"

#include <charconv>

#include <fmt/format.h>

#include "minigame/rules/card_grid.h"

namespace wrigglet {
namespace {

constexpr std::size_t kRequiredLines = 6;
constexpr std::size_t kMaxCards = 999;
constexpr float kMinSizeBoard = 0.1F;
constexpr float kMaxSizeBoard = 10;
/// Any further from the middle and the board would be off every screen.
constexpr float kMaxPositionY = 1000;

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = text.find(separator); end != std::string_view::npos;
       end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

template <typename Number>
Number ParseNumber(std::string_view text, std::string_view what) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc{} || result.ptr != end) {
    throw LevelError(fmt::format("{} is not a number", what));
  }
  return value;
}

template <typename Number>
Number ParseWithin(std::string_view text, std::string_view what, Number least, Number most) {
  const auto value = ParseNumber<Number>(text, what);
  if (value >= least && value <= most) return value;
  throw LevelError(fmt::format("{} is {}, outside {} to {}", what, value, least, most));
}

std::vector<int> ParseList(std::string_view line, std::string_view what, int least, int most) {
  line = Trim(line);
  if (line.size() <= 2) throw LevelError("a list holds no numbers");
  std::vector<int> numbers;
  for (const std::string_view piece : Split(line.substr(1, line.size() - 2), ',')) {
    if (numbers.size() == kMaxCards) throw LevelError(fmt::format("more than {} cards", kMaxCards));
    numbers.push_back(ParseWithin(piece, what, least, most));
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
  level.Y_Pos = ParseList(lines[1], "a row", 1, kReturnRow - 1);
  level.Z_Pos = ParseList(lines[2], "a layer", 0, kMaxLevelLayers - 1);
  if (level.Y_Pos.size() != level.X_Pos.size() || level.Z_Pos.size() != level.X_Pos.size()) {
    throw LevelError("the three lists differ in length");
  }
  level.TotalTime = ParseNumber<int>(lines[3], "the time");
  level.TotalTypeTile = ParseNumber<int>(lines[4], "the number of faces");
  level.SizeBoard = ParseWithin(lines[5], "the board's size", kMinSizeBoard, kMaxSizeBoard);

  // Editors end the sixth line with a line feed, which leaves an empty seventh.
  const std::string_view height = lines.size() > kRequiredLines ? Trim(lines[kRequiredLines]) : "";
  if (format == LevelFormat::Level && !height.empty()) {
    level.positionY = ParseWithin(height, "the board's height", -kMaxPositionY, kMaxPositionY);
  }
  return level;
}

}  // namespace wrigglet
