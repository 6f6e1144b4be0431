// The ways into a level: an animal from the map, a food, an event level, and the quick return to
// the animal.
#pragma once

#include "engine/world/component.h"

namespace wrigglet {

struct EventLevel;

class LevelEntry : public Component {
 public:
  /// The animal `CurPlayedLevel`, while the map's camera closes in on it.
  void LoadGameEnvironment();
  /// The animal `CurDecayedObj`, at once.
  void LoadGameEnvStart();
  /// The food `CurFruitsPlayed`.
  void LoadFruitGame();
  /// Leaves the level now, and goes on to the food a moment later.
  void LoadFruitGameSoon();
  /// The animal being played, at once; the next one if that is finished, or else the map.
  void LoadGameFromFlyEnv();
  void LoadEventLevel(const EventLevel& level);

  /// Gives up a level that has been asked for and is not built yet.
  void Cancel();

 private:
  enum class Kind { Animal, Food, Event };

  void Begin(Kind kind);
  void EnterAnimalAtOnce(int animal);
  Routine LoadGame();
  Routine LoadFruit();
  Routine ChangeShader(Seconds duration);
  void ShowTutorialSoon();
};

}  // namespace wrigglet
