// Stands props around the edge of a level, clear of the maggots' routes and of each other.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/random.h"
#include "engine/world/node.h"
#include "scenes/backdrop/ground.h"
#include "scenes/backdrop/props.h"

namespace wrigglet {

/// No prop stands between these corners, as (x, z).
inline constexpr Vec2 kRoutesMin{-0.6F, -0.75F};
inline constexpr Vec2 kRoutesMax{0.6F, 0.95F};

class Dresser {
 public:
  Dresser(Node& parent, const Ground& ground, std::uint64_t seed)
      : parent_(parent), ground_(ground), random_(seed) {}

  void Add(const Landmark& landmark);
  /// Those that find no room are left out.
  void Add(const Scatter& scatter);

 private:
  struct Footprint {
    Vec2 centre;
    float radius;
  };

  bool HasRoomFor(Footprint footprint) const;

  Ref<Node> parent_;
  Ground ground_;
  Random random_;
  std::vector<Footprint> taken_;
};

}  // namespace wrigglet
