/*
 * Checks the curves that things move along and the text format that stores them: named lists, one
 * path to a line, three numbers to a point.
 */
#include "art/routes.h"

#include <gmock/gmock.h>

#include "art/curve.h"
#include "engine/base/assets.h"

namespace wrigglet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Curves, KeepToTheirEndsAndSagOnlyWithFivePoints) {
  // The middles for three and four points are those of Bezier curves: (1 + 2*3 + 9) / 4 = 4 and (1
  // + 3*2 + 3*4 + 5) / 8 = 3. Five points at 8 pass through 7, below them all.
  const std::pair<PathPoints, float> cases[] = {
      {{Vec3{1}, Vec3{3}, Vec3{9}}, 4},
      {{Vec3{1}, Vec3{2}, Vec3{4}, Vec3{5}}, 3},
      {{Vec3{8}, Vec3{8}, Vec3{8}, Vec3{8}, Vec3{8}}, 7},
  };
  for (const auto& [path, middle] : cases) {
    // Times outside 0 to 1 are held to the ends, which must be met exactly.
    EXPECT_EQ(CurvePoint(-1, path), path.front());
    EXPECT_EQ(CurvePoint(2, path), path.back());
    EXPECT_EQ(CurvePoint(0.5F, path), Vec3{middle});
  }
}

TEST(RouteFile, HoldsNamedListsOfPaths) {
  const RouteLists lists = ParseRoutes(
      "in # near\n 0 0 0  1 0 0  2 0 -3\n 0 0 0 1 1 1 2 2 2 3 3 3\nout\n0 0 0 0 0 1 0 0 2", "r");
  EXPECT_EQ(lists.at("in")[0].back(), Vec3(2, 0, -3));
  EXPECT_EQ(lists.at("in")[1].size(), 4);
  EXPECT_EQ(lists.at("out").size(), 1);
  EXPECT_TRUE(LoadRoutes("cat").contains("catEntryPaths"));
}

TEST(RouteFile, FaultsNameTheFileAndLine) {
  // An empty list is noticed only at the next name, but is reported at its own line.
  const std::pair<const char*, const char*> cases[] = {
      {"0 0 0 1 1 1 2 2 2", "r:1: a path must follow"},
      {"in\n0 0 0 1 1 1", "r:2: a path has three to five points, not 2"},
      {"in\n0 0 0 1 1 1 2 2", "r:2: the line ends too soon"},
      {"in\nout\n0 0 0 1 1 1 2 2 2", "r:1: the list \"in\" has no paths"},
      {"in\n0 0 0 1 1 1 2 2 2\nin", "r:3: there is already a list"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { ParseRoutes(test.first, "r"); },
                ThrowsMessage<AssetError>(HasSubstr(test.second)));
  }
}

}  // namespace
}  // namespace wrigglet
