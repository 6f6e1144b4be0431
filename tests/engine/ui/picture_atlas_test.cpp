/*
 * Checks which pixels PictureAtlas keeps in memory, which sizes it finds again in its texture, and
 * when it needs a picture's pixels anew. Square makes pictures that are drawn on request, and
 * CountingOverlay counts how often the atlas asks for them. In each test Graphics is declared
 * first, so it outlives the atlas.
 */
#include "engine/ui/paint/picture_atlas.h"

#include <atomic>
#include <cstddef>
#include <memory>

#include <gtest/gtest.h>

#include "engine/base/deferred.h"
#include "engine/draw/graphics.h"

namespace wrigglet {
namespace {

/// Counts how often a picture is developed.
class CountingOverlay final : public Overlay {
 public:
  glm::ivec2 Size() const override { return {512, 512}; }
  DrawCounts& Counts() override { return counts_; }
  // Take empties the drawing, so BytesHeld is 0 afterwards. A picture with any other source would
  // throw here.
  Pixels Develop(const Picture& picture) override {
    ++developed;
    return std::get<Drawing>(picture.GetSource()).Take();
  }

  int developed = 0;

 private:
  DrawCounts counts_;
};

// `drawn` is atomic because the drawing may run on a worker. It is kept as a bare pointer and must
// outlive the picture.
Picture Square(int side, std::atomic<int>* drawn = nullptr) {
  return Picture(Drawing([side, drawn] {
    if (drawn) ++*drawn;
    Pixels pixels = Pixels::Blank(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) pixels.Set(x, y, {1, 0.5F, 0, 1});
    }
    return pixels;
  }));
}

std::size_t BytesInDrawing(const Picture& picture) {
  return std::get<Drawing>(picture.GetSource()).BytesHeld();
}

TEST(PictureAtlas, KeepsOfWhatIsInItsTextureOnlyTheNextSmallerSizeAndDevelopsEachPictureOnce) {
  const Graphics graphics({.visible = false});
  CountingOverlay overlay;
  PictureAtlas atlas;
  const Picture picture = Square(256);
  const auto whole = atlas.Find(picture, {256, 256}, overlay);
  ASSERT_TRUE(whole);
  // The 256 size is in the texture, so only the 128 one stays in memory, at 4 bytes a pixel: 65536
  // bytes.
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
  // The smaller sizes all came from pixels that the atlas had kept, not from developing the
  // picture again.
  EXPECT_EQ(overlay.developed, 1);
}

TEST(PictureAtlas, KeepsPixelsOnlyOfWhatIsOnShowAndHoldsNoPictureThatNobodyElseHolds) {
  const Graphics graphics({.visible = false});
  CountingOverlay overlay;
  PictureAtlas atlas;
  const Picture shown = Square(256);
  const auto small = atlas.Find(shown, {64, 64}, overlay);
  ASSERT_TRUE(small);
  std::weak_ptr<const void> gone;
  {
    const Picture passing = Square(128);
    gone = passing.Identity();
    ASSERT_TRUE(atlas.Find(passing, {128, 128}, overlay));
  }
  EXPECT_TRUE(gone.expired()) << "kept by the atlas alone";
  atlas.LetGoOfUnshown();
  // Of the 64 size now in the texture only the 32 one is kept, but 256 and 128 have not been
  // placed and stay too. The picture that died adds nothing.
  EXPECT_EQ(atlas.BytesHeld(), (256U * 256 + 128 * 128 + 32 * 32) * 4) << "the larger sizes too";

  // Nothing was looked up since the last call, so the picture no longer counts as shown and its
  // pixels go. Its place in the texture remains.
  atlas.LetGoOfUnshown();
  EXPECT_EQ(atlas.BytesHeld(), 0U) << "out of sight";
  EXPECT_EQ(atlas.Find(shown, {64, 64}, overlay)->uvLow, small->uvLow);
  // One for each of the two pictures.
  EXPECT_EQ(overlay.developed, 2) << "the size is in the texture";
  const auto whole = atlas.Find(shown, {256, 256}, overlay);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size, Vec2(256, 256));
  EXPECT_EQ(overlay.developed, 3) << "a size that the texture lacks";
}

TEST(PictureAtlas, TakesADrawingsPixelsAndHasItDrawnAgainWhenItMustPlaceItAgain) {
  const Graphics graphics({.visible = false});
  CountingOverlay overlay;
  PictureAtlas atlas;
  std::atomic<int> drawn = 0;
  const Picture icon = Square(256, &drawn);
  icon.MakeSoon();
  // MakeSoon leaves the drawing to the workers, so the bytes can be checked only once they are
  // done.
  Job::AwaitWorkers();
  EXPECT_EQ(BytesInDrawing(icon), 256U * 256 * 4) << "drawn ahead of its first showing";

  const auto placed = atlas.Find(icon, {256, 256}, overlay);
  ASSERT_TRUE(placed);
  EXPECT_EQ(BytesInDrawing(icon), 0U) << "the texture holds it now";
  EXPECT_EQ(atlas.Find(icon, {256, 256}, overlay)->uvLow, placed->uvLow);
  atlas.LetGoOfUnshown();
  EXPECT_EQ(drawn, 1);

  // Placed anew, say once the atlas is full, it is drawn again, and on the workers.
  ASSERT_TRUE(atlas.Find(icon, {256, 256}, overlay));
  atlas.Clear();
  Job::AwaitWorkers();
  EXPECT_EQ(drawn, 2) << "asked for again as the atlas let it go";
  const auto again = atlas.Find(icon, {256, 256}, overlay);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->size, Vec2(256, 256));
  EXPECT_EQ(BytesInDrawing(icon), 0U);
  // The last Find took the pixels that the workers had made ready and did not draw a third time.
  EXPECT_EQ(drawn, 2);
}

}  // namespace
}  // namespace wrigglet
