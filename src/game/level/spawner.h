// Makes a level's object and the creatures that eat it. Its routines belong to the level that
// started them: `GameController::ClearLevel` ends them all.
#pragma once

#include "core/kinds.h"
#include "engine/world/component.h"

namespace wrigglet {

class Maggot;

class Spawner : public Component {
 public:
  /// Makes the current animal or event object, or the current food, with its progress restored.
  static void GenerateDecayedObj();
  static void GenerateFruitDecayedObj();

  /// Makes one maggot and sends it on its first trip.
  static Ref<Maggot> StartMaggot(MaggotType type);
  /// The colony of an animal or event level, one maggot at a time, and then its replacements.
  void GenerateMaggotItem() { StartRoutine(GenerateMaggotCo()); }
  /// The colony of a food level, and then all its special maggots.
  void GenerateFruitMaggot_Fly() { StartRoutine(GenerateFruitMaggot_FlyCo()); }
  void GenerateFlyItem() { StartRoutine(GenerateFlyCo()); }
  /// The special maggots that the player owns, all at once.
  static void GenerateSpecialMaggots();
  /// The bonus wave.
  void GeneralSpecialMaggot() { StartRoutine(GenerateSpecialMaggotCo()); }

 private:
  // Those that the player owns for good, and those that last until the animal is finished.
  static void GenerateSuperMaggot();
  static void GenerateRobotMaggot();
  static void GenerateNinjaMaggot();
  static void GenerateWizardMaggot();
  static void GenerateSpecialSuperMaggot();
  static void GenerateSpecialRobotMaggot();
  static void GenerateSpecialNinjaMaggot();
  static void GenerateSpecialWizardMaggot();

  Routine GenerateMaggotCo();
  Routine GenerateFruitMaggot_FlyCo();
  Routine GenerateFlyCo();
  Routine GenerateSpecialMaggotCo();
  Routine GenerateColony();
};

}  // namespace wrigglet
