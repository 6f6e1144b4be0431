// The whole game in its real scenes, for one test: `TestGame game;` stands on its first screen.
#pragma once

#include <cstdint>
#include <string>

#include "app/launch.h"
#include "drive/autoplay.h"
#include "drive/player.h"
#include "drive/sight.h"
#include "engine/store/stored_settings.h"
#include "services/remote_config.h"
#include "support/test_world.h"

namespace wrigglet {

struct GameSetup {
  StoredValues save;
  /// The text of the remote file.
  std::string remote = "{}";
  std::uint64_t seed = 1;
  Vec2 screen{540, 960};
  /// Added to the wall clock at launch.
  Seconds later{0};
  /// Leaves the game on its loading screen, for `AwaitFirstScreen`.
  bool loading = false;
};

/// The save of a player who has been through every tutorial and the rating, with `more` on top.
inline StoredValues PastTutorials(StoredValues more = {}) {
  for (const char* flag :
       {"isTutorialOver", "isRvTutorialOver", "isMaggotTutorialOver", "rateUsDone"}) {
    more.emplace(flag, 1);
  }
  return more;
}

class TestGame : public TestWorld, public Player {
 public:
  using TestWorld::kStep;

  explicit TestGame(const GameSetup& setup = {}) : TestWorld(setup.seed) {
    world.screen = setup.screen;
    clockStart += setup.later;
    Store().Restore(setup.save);
    world.Service<RemoteConfigFile>().SetText(setup.remote);
    LoadStartupScene();
    if (!setup.loading) AwaitFirstScreen();
  }

  void StepFrame() override { Step(); }

  void Away(LocalTime::duration time) override {
    world.SetPaused(true);
    clockStart += time;
    world.SetPaused(false);
  }

  StoredSettings& Store() { return world.Service<StoredSettings>(); }

  /// What closing the window would leave on disk, to start the next `TestGame` from.
  StoredValues Close() {
    world.SetPaused(true);
    return Store().Snapshot();
  }
};

}  // namespace wrigglet
