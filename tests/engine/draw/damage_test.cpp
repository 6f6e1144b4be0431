/*
 * Feeds sets of changed boxes to the damage tracker and checks what it gathers them into: a few
 * boxes inside the picture that don't overlap, cover whatever was added and, unless the whole
 * picture is due, stay under two thirds of it. A reset comes before adding, as it sets the size
 * and the costs.
 */
#include "engine/draw/paint/damage.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace wrigglet {
namespace {

constexpr glm::ivec2 kSize{540, 960};
constexpr Damage::Costs kCosts{.box = 64 * 64, .mostBoxes = 4};

// Boxes are half-open: `low` belongs to one and `high` does not. Looks at the pixels one by one,
// so several boxes may cover a part together.
bool Covers(std::span<const PixelBox> boxes, const PixelBox& part) {
  for (int y = part.low.y; y < part.high.y; ++y) {
    for (int x = part.low.x; x < part.high.x; ++x) {
      const bool covered = std::ranges::any_of(boxes, [&](const PixelBox& box) {
        return x >= box.low.x && x < box.high.x && y >= box.low.y && y < box.high.y;
      });
      if (!covered) return false;
    }
  }
  return true;
}

TEST(Damage, GathersChangesIntoAFewBoxesThatCoverThemAll) {
  struct Case {
    const char* what;
    std::vector<PixelBox> added;
    bool whole;
  };
  std::vector<PixelBox> crawlers;
  for (int i = 0; i < 40; ++i) {
    // Steps by constants modulo the range, so the crowd is scattered the same way on every run.
    const glm::ivec2 at{(i * 137) % 500, (i * 311) % 920};
    crawlers.push_back({at, at + glm::ivec2(25, 31)});
  }
  std::vector<PixelBox> tiles;
  // 30-pixel tiles every 40 pixels leave gaps, yet cover over half the picture, so painting it
  // whole is expected.
  for (int y = 0; y < 960; y += 40) {
    for (int x = 0; x < 540; x += 40) tiles.push_back({{x, y}, {x + 30, y + 30}});
  }
  const std::vector<Case> cases{
      {"nothing", {}, false},
      {"one crawler", {{{100, 200}, {130, 240}}}, false},
      {"one reaching out of the picture", {{{-20, 940}, {30, 1000}}}, false},
      {"two neighbours", {{{100, 200}, {130, 240}}, {{120, 230}, {160, 260}}}, false},
      {"a crowd", crawlers, false},
      {"spread all over", tiles, true},
      {"the whole picture", {{{0, 0}, kSize}}, true},
  };
  for (const Case& each : cases) {
    Damage damage;
    damage.Reset(kSize, kCosts);
    for (const PixelBox& box : each.added) damage.Add(box);
    EXPECT_EQ(damage.IsEmpty(), each.added.empty()) << each.what;
    const std::span<const PixelBox> boxes = damage.Boxes();
    EXPECT_EQ(damage.IsWhole(), each.whole) << each.what;
    EXPECT_LE(boxes.size(), kCosts.mostBoxes) << each.what;
    std::int64_t area = 0;
    for (const PixelBox& box : boxes) {
      EXPECT_EQ(box.Within({{0, 0}, kSize}), box) << each.what << ": inside the picture";
      area += box.Area();
      for (const PixelBox& other : boxes) {
        if (&other != &box) {
          EXPECT_TRUE(box.Within(other).IsEmpty()) << each.what << ": overlap";
        }
      }
    }
    for (const PixelBox& added : each.added) {
      EXPECT_TRUE(Covers(boxes, added.Within({{0, 0}, kSize}))) << each.what;
    }
    if (each.whole) {
      EXPECT_EQ(boxes.front(), (PixelBox{{0, 0}, kSize})) << each.what;
    } else {
      // Under two thirds, in whole numbers: 3 x area < 2 x 518400.
      EXPECT_LT(area * 3, kSize.x * kSize.y * 2) << each.what;
    }
  }
}

TEST(Damage, StartsAgainEmpty) {
  Damage damage;
  damage.Reset(kSize, kCosts);
  damage.AddWhole();
  EXPECT_TRUE(damage.IsWhole());
  damage.Reset(kSize, kCosts);
  EXPECT_TRUE(damage.IsEmpty());
  EXPECT_TRUE(damage.Boxes().empty());
}

}  // namespace
}  // namespace wrigglet
