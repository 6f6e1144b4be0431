// What is seen of a maggot, on a child of the node that walks. It keeps the picture smooth: it
// eases into each new size, and it rises out of a hole and dips into one as the maggot comes and
// goes.
#pragma once

#include <optional>

#include "engine/world/node.h"

namespace wrigglet {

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

  bool IsUnder() const { return under_; }

 private:
  void LateUpdate() override;
  /// From 0 in the hole to 1 clear of it; 1 without a hole.
  float Clearance(const std::optional<Vec3>& hole) const;

  std::optional<Vec3> holeBehind_;
  std::optional<Vec3> holeAhead_;
  bool under_ = true;
  bool posed_ = false;
  float shownSize_ = 0;
  float lane_ = 0;
};

}  // namespace wrigglet
