// Pictures on the ground, built like paper cut-outs so that they stay crisp at any size.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/base/random.h"
#include "engine/draw/mesh.h"

namespace wrigglet {

/// Points on the ground, as (x, z), going anticlockwise as seen from above.
using Contour = std::vector<Vec2>;

Contour Rectangle(Vec2 low, Vec2 high);
/// An oval whose radius at each angle, in radians, is multiplied by `swell`.
Contour Oval(Vec2 radii, int corners, const std::function<float(float)>& swell = nullptr);
/// `scallop` is how far the grass bites into its edge.
Contour UnevenOval(Vec2 radii, int corners, float unevenness, Random& random, float scallop = 0);
/// A copy that is scaled, turned by `degrees` and then moved to `at`.
Contour Placed(Contour contour, Vec2 at, float scale = 1, float degrees = 0);

/// Darker and richer for a positive amount, lighter and warmer for a negative one.
Color Deepened(Color color, float amount);

/// A checked cloth.
struct Gingham {
  glm::ivec2 checks;
  Vec2 checkSize;
  Vec2 centre{0};
  float degrees = 0;
  std::array<Color, 3> threads;  ///< From the palest.

  /// Its edge, with a hem that wide.
  Contour Outline(float hem) const;
};

class FlatArt {
 public:
  /// What follows lies over what came before. Shapes on one sheet must not overlap unless they have
  /// the same colour.
  void NextSheet();

  /// The whole contour must be visible from its middle.
  void Fill(const Contour& contour, Color color) { Fill(contour, color, color); }
  void Fill(const Contour& contour, Color middle, Color rim);
  /// The same, on a new sheet.
  void Overlay(const Contour& contour, Color color) { Overlay(contour, color, color); }
  void Overlay(const Contour& contour, Color middle, Color rim);
  /// The strip between two lines that run toward +x with as many points each.
  void FillBetween(std::span<const Vec2> nearLine, Color nearColor, std::span<const Vec2> farLine,
                   Color farColor);
  /// The checks, without a hem.
  void FillChecks(const Gingham& cloth);

  /// With its top sheet at y = 0.
  Mesh Finish() &&;

 private:
  std::uint32_t AddCorner(Vec2 point, Color color);

  Mesh mesh_;
  float height_ = 0;
};

}  // namespace wrigglet
