// A maggot as spawners, upgrades, birds, toilets and fever mode know it.
#pragma once

#include "core/kinds.h"
#include "engine/world/templates.h"

namespace wrigglet {

class Maggot : public Component {
 public:
  MaggotType maggotType = MaggotType::Normal;

  /// Starts a maggot that has just been bought: it jumps in before its first trip.
  virtual void InitialGenerate(MaggotType type) = 0;
  /// Starts a trip. The maggot runs all its further trips by itself.
  virtual void GenerateMaggot(MaggotType type, bool isFromToilet) = 0;
  /// Changes its look and speed without interrupting its trip.
  virtual void TurnToSpecialMaggots(MaggotType oldType, MaggotType curType) = 0;
  /// Takes the maggot out of the level, along with the part that it was to eat.
  virtual void CompleteForReplace() = 0;
  /// It has joined a toilet's queue.
  virtual void InitiateCheckOnToilet() = 0;
};

using MaggotTemplate = Template<Maggot>;

}  // namespace wrigglet
