// Saves and remote files that are well formed but hold values that no game would write. They only
// have to be survived: `TestGame` fails on any exception, and the sanitizers on the rest.
// tools/fuzz/targets/play.cpp looks for more.
#include <limits>

#include "drive/monkey.h"
#include "support/test_game.h"

namespace wrigglet {
namespace {

using Ints = std::numeric_limits<int>;

void Survive(const GameSetup& setup) {
  TestGame game(setup);
  PlayFor(game, 10s);
  game.Away(1h);
  PlayFor(game, 3s);
  Random random(1);
  Monkey(game, random, 5s);
}

StoredValues PlayedSave() {
  TestGame game({.save = PastTutorials()});
  PlayFor(game, 40s);
  return game.Close();
}

TEST(HostileValues, EveryStoredValueAtAnExtreme) {
  const StoredValues played = PlayedSave();
  // One for each of the store's types, in their order.
  const StoredValue extremes[][3] = {
      {0, 0.0F, "0-0"},
      {Ints::min(), -3e38F, "-1,-2147483648"},
      {Ints::max(), 3e38F, "0.9-2147483647"},
      {"text", 1, 0.5F},
  };
  for (const auto& extreme : extremes) {
    SCOPED_TRACE(&extreme - extremes);
    StoredValues save;
    for (const auto& [key, value] : played) save[key] = extreme[value.index()];
    Survive({.save = save});
  }
}

}  // namespace
}  // namespace wrigglet
