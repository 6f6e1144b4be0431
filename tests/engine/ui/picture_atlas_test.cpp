#include "engine/ui/paint/picture_atlas.h"

#include <gtest/gtest.h>

#include "engine/draw/graphics.h"

namespace wrigglet {
namespace {

/// Counts how often a picture is developed.
class CountingOverlay final : public Overlay {
 public:
  glm::ivec2 Size() const override { return {512, 512}; }
  DrawCounts& Counts() override { return counts_; }
  Pixels Develop(const Picture& picture) override {
    ++developed;
    return std::get<Deferred<Pixels>>(picture.GetSource()).Get();
  }

  int developed = 0;

 private:
  DrawCounts counts_;
};

Picture Square(int side) {
  Pixels pixels = Pixels::Blank(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) pixels.Set(x, y, {1, 0.5F, 0, 1});
  }
  return Picture(Deferred<Pixels>::Of(std::move(pixels)));
}

TEST(PictureAtlas, KeepsOfWhatIsInItsTextureOnlyTheNextSmallerSizeAndDevelopsEachPictureOnce) {
  const Graphics graphics({.visible = false});
  CountingOverlay overlay;
  PictureAtlas atlas;
  const Picture picture = Square(256);
  const auto whole = atlas.Find(picture, {256, 256}, overlay);
  ASSERT_TRUE(whole);
  EXPECT_EQ(atlas.BytesHeld(), 128U * 128 * 4);
  const auto half = atlas.Find(picture, {128, 128}, overlay);
  ASSERT_TRUE(half);
  EXPECT_EQ(half->size, Vec2(128, 128));
  EXPECT_EQ(atlas.BytesHeld(), 64U * 64 * 4);
  EXPECT_EQ(atlas.Find(picture, {256, 256}, overlay)->uvLow, whole->uvLow);

  const auto small = atlas.Find(picture, {32, 32}, overlay);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->size, Vec2(32, 32));
  EXPECT_EQ(atlas.BytesHeld(), (64U * 64 + 16 * 16) * 4) << "one between, not shown yet";
  ASSERT_TRUE(atlas.Find(picture, {8, 8}, overlay));
  EXPECT_EQ(atlas.BytesHeld(), 64U * 64 * 4) << "nothing below the smallest";
  EXPECT_EQ(overlay.developed, 1);
}

}  // namespace
}  // namespace wrigglet
