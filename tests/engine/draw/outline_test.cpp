#include "engine/draw/paint/outline.h"

#include <gtest/gtest.h>

namespace wrigglet {
namespace {

/// A square on the ground, as one piece.
void AddPiece(PieceMesh& solid, Vec3 centre, float half) {
  const auto first = static_cast<std::uint32_t>(solid.mesh.vertices.size());
  for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
    solid.mesh.vertices.push_back({.position = centre + corner * half});
  }
  const auto indices = static_cast<std::uint32_t>(solid.mesh.indices.size());
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
    solid.mesh.indices.push_back(first + corner);
  solid.pieces.push_back({.centre = centre, .skin = {indices, 6}});
}

// Whatever changes in the blurred picture when a piece goes lies in the part of the area that
// `Touched` gives for it, and that part is far smaller than the whole.
TEST(OutlineTest, APieceThatGoesChangesThePictureOnlyAroundIt) {
  PieceMesh solid;
  AddPiece(solid, {-0.6F, 0, -0.3F}, 0.1F);
  AddPiece(solid, {0.5F, 0, 0.4F}, 0.15F);
  const Outline outline(solid);
  const Bounds& area = outline.Area();
  for (std::size_t gone = 0; gone < solid.pieces.size(); ++gone) {
    std::vector<float> sizes(solid.pieces.size(), 1);
    const Pixels before = outline.Paint(sizes);
    sizes[gone] = 0;
    const Pixels after = outline.Paint(sizes);

    Bounds part;
    for (const Vertex& corner : solid.mesh.vertices) {
      if (glm::distance(corner.position, solid.pieces[gone].centre) < 0.3F) {
        part.Include(corner.position);
      }
    }
    const Bounds touched = Outline::Touched(area, part);
    const float cell = (area.high.x - area.low.x) / Outline::kSide;
    int changed = 0;
    for (int row = 0; row < Outline::kSide; ++row) {
      for (int column = 0; column < Outline::kSide; ++column) {
        if (before.At(column, row) == after.At(column, row)) continue;
        ++changed;
        // The texel's centre, and the smoothing reaches half a texel around it.
        const float x = area.low.x + (static_cast<float>(column) + 0.5F) * cell;
        const float z = area.low.z + (static_cast<float>(row) + 0.5F) * cell;
        EXPECT_GE(x - cell, touched.low.x) << "piece " << gone;
        EXPECT_LE(x + cell, touched.high.x) << "piece " << gone;
        EXPECT_GE(z - cell, touched.low.z) << "piece " << gone;
        EXPECT_LE(z + cell, touched.high.z) << "piece " << gone;
      }
    }
    EXPECT_GT(changed, 0);
    const Vec3 share = (touched.high - touched.low) / (area.high - area.low);
    EXPECT_LT(share.x * share.z, 0.25F) << "piece " << gone;
  }
}

}  // namespace
}  // namespace wrigglet
