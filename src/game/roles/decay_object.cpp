/*
 * Works out which maggot template a type uses and how far the current object is eaten, from the
 * object and part index that `GameData` holds.
 */
#include "game/roles/decay_object.h"

#include <algorithm>

#include "core/game_data.h"

namespace wrigglet {

const MaggotTemplate& DecayObject::TemplateFor(MaggotType type) const {
  switch (type) {
    case MaggotType::Super:
      return superMaggotHandlerPrefab;
    case MaggotType::Robot:
      return robotMaggotHandlerPrefab;
    case MaggotType::Ninja:
      return ninjaMaggotHandlerPrefab;
    case MaggotType::Wizard:
      return wizardMaggotHandlerPrefab;
    default:
      return maggotHandlerPrefab;
  }
}

Ref<DecayObject> CurrentObject() { return GameData::Instance().curBaseDecay.As<DecayObject>(); }

float EatenShare() {
  const Ref<DecayObject> object = CurrentObject();
  // No object, or one without parts, counts as uneaten, which also keeps the division below from
  // dividing by zero.
  if (!object || object->allDecayParts.empty()) return 0;
  return static_cast<float>(GameData::Instance().curDecayInx) /
         static_cast<float>(object->allDecayParts.size());
}

// With 7 of 12 parts the share is 0.583 and this gives 58; the cap holds it at 100 if the index
// passes the part count.
int EatenPercent() { return static_cast<int>(std::min(EatenShare() * 100, 100.F)); }

}  // namespace wrigglet
