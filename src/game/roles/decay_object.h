// A carcass or food as the level flow knows it. Every entry of `GameData`'s lists of levels is one,
// and so is the object being played.
#pragma once

#include <functional>
#include <vector>

#include "core/level_object.h"
#include "engine/base/math.h"
#include "engine/draw/picture.h"
#include "game/roles/maggot.h"

namespace wrigglet {

class Animator;

class DecayObject : public LevelObject {
 public:
  // Only the object being played has these.
  std::vector<Ref<Node>> allDecayParts;  ///< In eating order.
  /// Turns the whole object at the level's end. It is disabled until then.
  Ref<Animator> animalRot;
  Vec3 objRotation{0};  ///< Of `animalRot`'s node at rest.
  Picture playedItemIcon;
  MaggotTemplate maggotHandlerPrefab;  ///< For normal and bonus maggots.
  MaggotTemplate superMaggotHandlerPrefab;
  MaggotTemplate robotMaggotHandlerPrefab;
  MaggotTemplate ninjaMaggotHandlerPrefab;
  MaggotTemplate wizardMaggotHandlerPrefab;

  /// Builds this kind's playable object under `parent`, with the fields above filled in.
  virtual DecayObject& CreateLevelObject(Node& parent) = 0;

  /// Shows the parts from `decayedParts` on and hides those before.
  virtual void ShowParts(int decayedParts) = 0;
  virtual void HideCurPartsImmediate(int curInx) = 0;
  /// Shrinks a part to nothing over the time that a bite takes; `onComplete` may be empty.
  virtual void HideCurParts(int curInx, std::function<void()> onComplete) = 0;

  const MaggotTemplate& TemplateFor(MaggotType type) const;
};

/// The object being played; none on the map and the fly screen.
Ref<DecayObject> CurrentObject();

/// How much of it has been handed out, from 0 to 1; 0 without an object.
float EatenShare();
/// The same in whole per cent, rounded down and at most 100.
int EatenPercent();

}  // namespace wrigglet
