// The ground of a level, with a bare patch for the object to lie on.
#pragma once

#include <cstdint>

#include "engine/base/random.h"
#include "engine/draw/mesh.h"

namespace wrigglet {

struct Ground {
  enum class Kind { Meadow, Shore, Forest };
  enum class Feature { None, Pond, MownStripes, PicnicCloth };

  Kind kind = Kind::Meadow;
  Color color = kWhite;
  Color patchColor = kWhite;
  /// Of the sea or the pond.
  Color waterColor = Rgb(0x4cc9e8);
  Feature feature = Feature::None;

  /// Whether a thing that reaches `radius` around a point (x, z) would touch water.
  bool IsWet(Vec2 point, float radius) const;
};

/// Where a pond lies, as (x, z).
inline constexpr Vec2 kPondCentre{0.42F, 1.36F};

/// A point (x, z). Most are in view on every screen; the rest fill the taller and the wider ones.
Vec2 SpotInView(Random& random);

/// The seed decides the outlines and where the small things fall.
Mesh PaintGround(const Ground& ground, std::uint64_t seed);

}  // namespace wrigglet
