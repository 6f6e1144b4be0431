// What is seen of a maggot, on a child of the node that walks. It keeps the picture smooth: it
// eases into each new size, and it rises out of a hole and dips into one as the maggot comes and
// goes. The maggot walks as if its object lay still; while it is on the object, what is seen of it
// goes wherever the object is lifted and turned.
#pragma once

#include <optional>

#include "engine/world/node.h"

namespace wrigglet {

class BaseDecayObjHandler;

class MaggotBody : public Component {
 public:
  /// Out of sight until `RiseFrom` or `Surface`. This is how it starts.
  void StayUnder();
  /// In plain view at once, at the maggot's present size.
  void Surface();
  /// Comes into view over the first steps away from `hole`.
  void RiseFrom(Vec3 hole);
  /// Goes out of view over the last steps toward `hole`.
  void SinkInto(Vec3 hole);
  /// Holds on to the object from now on, and goes with it when it moves.
  void GetOn(BaseDecayObjHandler& object);
  /// Lets go of the object. Should the object have been moved meanwhile, it drops to the ground.
  void GetOff() { riding_ = false; }

  bool IsUnder() const { return under_; }

 private:
  void LateUpdate() override;
  /// From 0 in the hole to 1 clear of it; 1 without a hole.
  float Clearance(const std::optional<Vec3>& hole) const;
  /// Keeps up with the object while on it, and comes back to the ground once off it. Whether what
  /// is seen is moved at all.
  bool FollowObject();
  /// Moves what is seen by `carried_`.
  void Carry();

  std::optional<Vec3> holeBehind_;
  std::optional<Vec3> holeAhead_;
  bool under_ = true;
  bool posed_ = false;
  float shownSize_ = 0;
  float lane_ = 0;
  float laneShown_ = 0;
  Ref<BaseDecayObjHandler> object_;
  bool riding_ = false;
  /// How far what is seen has been moved with the object: all of the object's own move while it
  /// rides, and less as it gets on or drops off.
  Transform carried_;
};

}  // namespace wrigglet
