// The soft shadow of a solid: its outline seen from above, blurred.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/bounds.h"
#include "engine/draw/pixels.h"

namespace wrigglet {

class Outline {
 public:
  /// Of the picture, in pixels.
  static constexpr int kSide = 64;

  /// Of a solid that is all one part.
  explicit Outline(const Mesh& mesh);
  /// Of a solid whose parts are its pieces.
  explicit Outline(const PieceMesh& solid);

  /// White, as opaque as the shadow is dark, for the parts whose size is above 0. Columns run along
  /// x and rows along z.
  Pixels Paint(std::span<const float> partSizes) const;

  /// The box, in the solid's space, whose floor the picture covers.
  const Bounds& Area() const { return area_; }
  /// The same, from the box around the solid's mesh.
  static Bounds AreaAround(const Bounds& box);
  /// The part of `area`, as `AreaAround` makes it, whose picture can change when a part that
  /// lies within `part` comes or goes: the floor under it, and as far around as the blur and the
  /// picture's smoothing carry it.
  static Bounds Touched(const Bounds& area, const Bounds& part);

 private:
  using Cells = std::vector<std::uint16_t>;

  Cells CellsUnder(const Mesh& mesh, std::initializer_list<PieceMesh::Range> ranges) const;

  Bounds area_;
  std::vector<Cells> parts_;
};

}  // namespace wrigglet
