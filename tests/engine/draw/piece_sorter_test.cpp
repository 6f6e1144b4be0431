#include "engine/draw/paint/piece_sorter.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace wrigglet {
namespace {

constexpr Vec4 kFromAbove{0, 1, 0, 0};

/// One piece of three triangles facing up: the first high, the second dipping from 0.5 to -0.5
/// and the third down at -1.
PieceMesh ThreeHeights() {
  PieceMesh solid;
  const auto add = [&](std::array<float, 3> heights) {
    const std::array<Vec3, 3> corners{Vec3{0, heights[0], 0}, Vec3{0, heights[1], 1},
                                      Vec3{1, heights[2], 0}};
    for (const Vec3 corner : corners) {
      solid.mesh.indices.push_back(static_cast<std::uint32_t>(solid.mesh.vertices.size()));
      solid.mesh.vertices.push_back({.position = corner});
    }
  };
  add({1, 1, 1});
  add({-0.5F, 0.5F, 0.5F});
  add({-1, -1, -1});
  solid.pieces.push_back({.skin = {0, 9}});
  return solid;
}

TEST(PieceSorter, DrawsWhatStandsOnTheFloorApartFromWhatCrossesItAndLeavesOutWhatIsBelow) {
  const PieceMesh solid = ThreeHeights();
  PieceSorter sorter(solid);
  const std::vector<float> whole{1};

  ASSERT_TRUE(sorter.Sort(whole, kFromAbove));
  EXPECT_EQ(sorter.Whole(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(sorter.AboveFloor(), 9U) << "without a floor everything is above it";

  EXPECT_TRUE(sorter.Sort(whole, kFromAbove, Vec4{0, 1, 0, 0}));
  EXPECT_EQ(sorter.Whole(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(sorter.AboveFloor(), 3U);

  EXPECT_FALSE(sorter.Sort(whole, kFromAbove, Vec4{0, 1, 0, 0}));
  // The solid sinks as deep again: now the high one crosses too.
  EXPECT_TRUE(sorter.Sort(whole, kFromAbove, Vec4{0, 1, 0, -1}));
  EXPECT_EQ(sorter.Whole(), (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_EQ(sorter.AboveFloor(), 0U);
}

}  // namespace
}  // namespace wrigglet
