/*
 * Draws the names and flags of the invented rivals from pools supplied by the caller. Names are
 * parsed into views of the pool, picked at random without repeats, and shortened into strings of
 * their own. Flags are picked with repeats, after the player's has been set aside. A pool that
 * can't meet the need raises `AssetError`.
 */
#include "food/rivals.h"

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/base/text.h"
#include "engine/world/world.h"
#include "game/roles/features.h"

namespace wrigglet {
namespace {

constexpr std::size_t kNamesDrawn = 11;
constexpr int kLettersShown = 5;

std::vector<std::string_view> ReadNames(std::string_view pool) {
  std::vector<std::string_view> names;
  int lineNumber = 0;
  for (std::string_view line : Split(pool, '\n')) {
    // Counted before blank lines are skipped, so an error names the line as it stands in the pool.
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    const std::vector<std::string_view> fields = Split(line, ',');
    if (fields.size() < 2 || fields[1].empty()) {
      throw AssetError(kNamePoolAsset, lineNumber, "needs a name after the first comma");
    }
    names.push_back(fields[1]);
  }
  return names;
}

// In UTF-8 the bytes that continue a character have 10 as their top bits.
bool StartsLetter(char utf8Byte) { return (utf8Byte & 0xc0) != 0x80; }

// Stops at the first byte of a sixth letter, so no character is split: "Roberta" becomes
// "Rober...", while "Anna" stays whole.
std::string AsShown(std::string_view name) {
  std::string shown;
  int letters = 0;
  for (const char byte : name) {
    if (StartsLetter(byte) && ++letters > kLettersShown) break;
    shown += byte;
  }
  return letters < kLettersShown ? shown : shown + "...";
}

}  // namespace

std::vector<std::string> DrawRivalNames(std::string_view pool) {
  std::vector<std::string_view> left = ReadNames(pool);
  std::vector<std::string> drawn;
  while (drawn.size() < kNamesDrawn) {
    if (left.empty()) {
      throw AssetError(kNamePoolAsset, 0,
                       fmt::format("needs {} different names, not {}", kNamesDrawn, drawn.size()));
    }
    const std::string_view name = Rng().Pick(left);
    drawn.push_back(AsShown(name));
    // Removes every copy, so a name listed twice can't be drawn twice.
    std::erase(left, name);
  }
  return drawn;
}

std::vector<Picture> DrawFlags(const std::vector<Picture>& pool) {
  if (pool.size() < 2) throw AssetError(kFlagPoolAsset, 0, "needs at least 2 flags");
  const int own = Rng().Index(pool.size());
  std::vector<Picture> others = pool;
  others.erase(others.begin() + own);

  std::vector<Picture> drawn;
  while (drawn.size() < Leaderboard::kPlayerFlag) drawn.push_back(Rng().Pick(others));
  drawn.push_back(pool[own]);
  return drawn;
}

}  // namespace wrigglet
