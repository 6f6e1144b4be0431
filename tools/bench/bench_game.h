// A game to measure: the real scenes, with a store in memory and a colony of a chosen size.
#pragma once

#include "drive/player.h"
#include "engine/world/world.h"

namespace wrigglet {

class BenchGame : public Player {
 public:
  /// Loads the start-up scene. Without a `colony` the player is a new one; with one, past the
  /// tutorials and spared the birds and every offer that stops the game.
  explicit BenchGame(int colony = 0);

  void StepFrame() override;
  void Away(LocalTime::duration /*time*/) override {}

  /// Plays until the whole colony is out.
  void AwaitColony();
  /// Sends a bonus wave and plays until all of it is out.
  void SendWave(int size);

  /// Hands the object's parts out again and again, so that a large colony never runs out.
  bool endlessMeal = false;

 protected:
  /// Takes a reward as soon as it is offered, as a player does: its panel would hide the level.
  void CollectRewards();
  void StepWorld();

 private:
  World world_;
  int colony_;
};

/// Throws unless just so many maggots are out in a running level, with no panel over it. A figure
/// taken otherwise would not be the level's.
void RequireAtWork(int maggots);

}  // namespace wrigglet
