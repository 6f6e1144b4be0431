/*
 * Passes props from the reference to the two objects that have them, and lets those props go as
 * the count of decayed parts grows.
 */
#include "maggots/decay/animal_decays.h"

#include "engine/physics/rigidbody.h"
#include "maggots/decay/reference_decay_handler.h"

namespace wrigglet {

void AlienDecay::TakeProps(const ReferenceDecayHandler& reference) {
  eyeObj.Attach(reference.eyeObj, reference.eyeObjTarget);
  teethObj.Attach(reference.teethObj, reference.teethObjTarget);
}

void AlienDecay::LoosenProps(int counter) {
  eyeObj.Loosen(counter);
  teethObj.Loosen(counter);
}

void AlienDecay::SettleProps(int counter) {
  eyeObj.Settle(counter);
  teethObj.Settle(counter);
}

void OctopusDecay::TakeProps(const ReferenceDecayHandler& reference) {
  eyeLObj = reference.eyeLObj;
  eyesRObj = reference.eyesRObj;
}

void OctopusDecay::SettleProps(int counter) {
  constexpr int kRightEyeDrops = 304;
  constexpr int kLeftEyeDrops = 306;
  // At 304 and 305 only the right eye is free, from 306 both. Comparing with `>=` also frees them
  // when a level resumes at a higher count.
  if (counter >= kRightEyeDrops) eyesRObj->isKinematic = false;
  if (counter >= kLeftEyeDrops) eyeLObj->isKinematic = false;
}

}  // namespace wrigglet
