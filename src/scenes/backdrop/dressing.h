// Stands props around the edge of a level, clear of the maggots' routes and of each other.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "engine/draw/drawable.h"
#include "engine/world/node.h"
#include "scenes/backdrop/ground.h"

namespace wrigglet {

struct Prop {
  /// A model of `assets/models/scenery/`.
  std::string_view model;
  /// How much ground it takes up, at scale 1.
  float radius = 0;
  Shadow shadow = kBlobShadow;
};

/// A prop with a place of its own.
struct Landmark {
  Prop prop;
  /// As (x, z).
  Vec2 at{0};
  Color tint = kWhite;
  float scale = 1;
  float yaw = 0;
};

/// Props that go wherever there is room.
struct Scatter {
  Prop prop;
  int count = 0;
  /// They take these in turn.
  std::vector<Color> tints{kWhite};
};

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
