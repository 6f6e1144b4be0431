// The map of the animals and the map of the foods. Neither keeps any state: both are redrawn from
// the levels' stored progress whenever the player comes to them.
#pragma once

#include "engine/base/math.h"
#include "engine/world/component.h"

namespace wrigglet {

class WorldMap : public Component {
 public:
  /// Draws the animal map, and drops the next animal into its place.
  void ShowMainScreen();
  /// Draws the animal map as it stands.
  void ShowAnimalMap();
  /// Covers the environments that are not open yet.
  static void ShowCloud();
  static void ShowAnimals();
  static void ShowFruits();
  /// Hides the marker and the tutorial's pointers, and keeps pending ones from coming.
  void HidePointers();

 private:
  Routine DropIn(int animal);
  Routine ShowCurAnimal(int animal);
  void GenerateDust(int animal);

  /// The animal that is on its way down, and where it belongs.
  Ref<Node> falling_;
  Vec3 landing_{0};
};

}  // namespace wrigglet
