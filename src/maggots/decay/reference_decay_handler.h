// The body of a carcass or food, as its template builds it: the parts, the loose props and the
// maggots that eat it. A level's object takes all of this over when the level is entered.
#pragma once

#include <vector>

#include "engine/draw/picture.h"
#include "game/roles/maggot.h"

namespace wrigglet {

class Animator;
class Rigidbody;
struct Shape;

class ReferenceDecayHandler : public Component {
 public:
  /// In eating order. Each node lies where a maggot stands to eat its part.
  std::vector<Ref<Node>> allDecayParts;
  Ref<Animator> animalRot;
  /// The flesh and the bones or core that remain, in the space of the parts: for finding room to
  /// stand. Either may be empty.
  const Shape* skin = nullptr;
  const Shape* remains = nullptr;
  Picture playedItemIcon;
  MaggotTemplate maggotHandlerPrefab;
  MaggotTemplate superMaggotHandlerPrefab;
  MaggotTemplate robotMaggotHandlerPrefab;
  MaggotTemplate ninjaMaggotHandlerPrefab;
  MaggotTemplate wizardMaggotHandlerPrefab;

  Ref<Node> eyeObj, eyeObjTarget, teethObj, teethObjTarget;  ///< The alien's.
  Ref<Rigidbody> eyeLObj, eyesRObj;                          ///< The octopus's.
  Ref<Node> seedObj, seedObjTarget;                          ///< The apple's and the avocado's.
};

}  // namespace wrigglet
