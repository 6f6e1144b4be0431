/*
 * Checks that joining bounds takes the lower low and the higher high on each axis, and that an
 * empty box leaves the other unchanged, even another empty one.
 */
#include "engine/draw/bounds.h"

#include <gtest/gtest.h>

namespace wrigglet {
namespace {

TEST(Bounds, JoiningHoldsBothBoxesAndAnEmptyOneAddsNothing) {
  const Bounds one{{0, 0, 0}, {1, 2, 3}};
  const Bounds other{{-1, 1, 1}, {0.5F, 4, 2}};
  Bounds both = one;
  both.Include(other);
  EXPECT_EQ(both.low, Vec3(-1, 0, 0));
  EXPECT_EQ(both.high, Vec3(1, 4, 3));

  Bounds kept = one;
  kept.Include(Bounds{});
  EXPECT_EQ(kept.low, one.low);
  EXPECT_EQ(kept.high, one.high);

  Bounds nothing;
  nothing.Include(Bounds{});
  EXPECT_TRUE(nothing.IsEmpty());
}

}  // namespace
}  // namespace wrigglet
