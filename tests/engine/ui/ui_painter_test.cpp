/*
 * Checks that the painter marks for repainting only the parts of the screen that changed, and
 * tests the list comparison FindShortestEdit by itself. The fixture lays out a canvas, and
 * NextFrame steps the world, lets the painter prepare and returns the boxes marked. The painter
 * lives as long as the fixture, so each frame is judged against the one before it. Tests therefore
 * let the first frame, which is painted whole, go by before they change anything.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/graphics.h"
#include "engine/draw/overlay.h"
#include "engine/draw/paint/damage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/paint/shortest_edit.h"
#include "engine/ui/painter.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

constexpr glm::ivec2 kScreen{540, 960};

TEST(ShortestEdit, TakesOutAndPutsInOnlyWhatTheListsDoNotShareInOrder) {
  // Moving an item counts as taking it out and putting it in again, as the "f" in the last case
  // shows.
  const struct {
    std::string_view before;
    std::string_view after;
    std::string_view removed;
    std::string_view added;
  } cases[] = {{"abcdef", "abcdef", "", ""},
               {"", "ab", "", "ab"},
               {"ab", "", "ab", ""},
               {"abcdef", "abXcdef", "", "X"},
               {"abcdef", "acdef", "b", ""},
               // Changes far apart, and more put in than taken out: all between is shared.
               {"aXbcdefY", "aZbcdefVW", "XY", "VWZ"},
               {"abcdef", "fabcde", "f", "f"}};
  // Handed to each call in turn, so what an earlier comparison left in it must not affect the
  // next.
  std::vector<std::ptrdiff_t> trace;
  for (const auto& edit : cases) {
    std::string removed;
    std::string added;
    EXPECT_TRUE(FindShortestEdit(
        std::span(edit.before), std::span(edit.after), 16, trace,
        [&](char item) { removed += item; }, [&](char item) { added += item; }));
    // Sorted because the order of the callbacks does not matter here, so `removed` and `added` in
    // the table have to be in sorted order too.
    std::ranges::sort(removed);
    std::ranges::sort(added);
    EXPECT_EQ(removed, edit.removed) << edit.before << " to " << edit.after;
    EXPECT_EQ(added, edit.added) << edit.before << " to " << edit.after;
  }

  bool called = false;
  const auto call = [&](char) { called = true; };
  // With nothing in common, four items go and four come. Over the limit the answer is false, and
  // neither callback may have been called, so a caller has no half-made edit to undo.
  EXPECT_FALSE(FindShortestEdit(std::span(std::string_view("abcd")),
                                std::span(std::string_view("wxyz")), 7, trace, call, call));
  EXPECT_FALSE(called) << "eight edits are more than seven";
}

/// Draws nothing: pictures are not used here.
class PlainOverlay final : public Overlay {
 public:
  glm::ivec2 Size() const override { return kScreen; }
  DrawCounts& Counts() override { return counts_; }
  Pixels Develop(const Picture& /*picture*/) override { return Pixels::Blank(1, 1); }

 private:
  DrawCounts counts_;
};

/// A column of boxes on a phone's screen, all drawn in one batch.
class UiPainterTest : public testing::Test {
 protected:
  UiPainterTest() {
    // Set before anything is placed, and equal to the size given to the graphics, the overlay and
    // the damage.
    world->screen = kScreen;
    // A row of specks along the top, drawn first.
    for (std::size_t i = 0; i < specks.size(); ++i) {
      // Specks 10 wide stand 14 apart, so the 72 reach from -510 to 484 without touching.
      const Vec2 at{-510 + 14 * static_cast<float>(i), 900};
      specks[i] = &AddRect(canvas, "", {at, {10, 10}}).Add<Image>();
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // The centres lie at 700, 350, 0, -350 and -700. Boxes 160 high leave gaps of 190, so that
      // marking one need not touch its neighbour.
      const float y = 700 - 350 * static_cast<float>(i);
      boxes[i] = &AddRect(canvas, "", {{0, y}, {160, 160}}).Add<Image>();
      // The number of triangles in a radial fill depends on its amount, so changing one box can
      // shift all that follows it in the batch.
      boxes[i]->fillMethod = FillMethod::Radial;
      boxes[i]->fillAmount = 0.5F;
    }
  }

  /// The boxes of the screen that the next frame paints again.
  std::vector<PixelBox> NextFrame() {
    world.Step();
    // New for each frame, so that marks from an earlier one cannot be mistaken for this one's.
    Damage damage;
    damage.Reset(kScreen, {.box = 32 * 32, .mostBoxes = 12});
    painter.Prepare(World::Current(), overlay, damage);
    const std::span<const PixelBox> marked = damage.Boxes();
    // Copied out, as the span looks into `damage`, which ends with this function.
    return {marked.begin(), marked.end()};
  }

  static bool IsMarked(const std::vector<PixelBox>& marked, Vec2 canvasPoint) {
    const glm::ivec2 pixel = Canvas::ToScreen(Vec3(canvasPoint, 0));
    return std::ranges::any_of(marked, [&](const PixelBox& area) {
      // The point becomes a box of one pixel, and it is marked if any area overlaps that box.
      return !area.Within({pixel, pixel + 1}).IsEmpty();
    });
  }

  /// Which of the column are painted again, top first, as 'x' or '.'.
  std::string Marked(const std::vector<PixelBox>& marked) const {
    std::string seen;
    for (const Image* box : boxes) {
      // Only the centre of each box is looked at, so marks on the specks or between the boxes do
      // not show in the result.
      const glm::ivec2 centre = Canvas::ToScreen(box->GetNode().Position());
      const bool painted = std::ranges::any_of(marked, [&](const PixelBox& area) {
        return !area.Within({centre, centre + 1}).IsEmpty();
      });
      seen += painted ? 'x' : '.';
    }
    return seen;
  }

  // The order of these members matters: graphics come first, and `canvas` is made from `world`.
  Graphics graphics{{.size = kScreen, .visible = false}};
  TestWorld world;
  Node& canvas = AddCanvas(world->Scene(), "");
  std::array<Image*, 5> boxes{};
  std::array<Image*, 72> specks{};
  PlainOverlay overlay;
  UiPainter painter;
};

TEST_F(UiPainterTest, AFrameMarksOnlyWhatChangedInIt) {
  EXPECT_EQ(Marked(NextFrame()), "xxxxx") << "the first frame is painted whole";
  EXPECT_TRUE(NextFrame().empty()) << "nothing has changed";

  const auto nudge = [](Image& box) {
    box.GetNode().SetLocalPosition(box.GetNode().LocalPosition() + Vec3(0.5F, 0, 0));
  };
  // The cases build on each other: the box hidden in the fourth is the one that comes back in the
  // fifth, and changed fills stay changed. In the last, 72 specks drawn ahead of the column all
  // change, and still the four boxes that did not are left alone.
  const struct {
    const char* change;
    std::function<void(std::array<Image*, 5>&)> make;
    const char* marked;
  } cases[] = {
      {"one moves", [&](auto& column) { nudge(*column[2]); }, "..x.."},
      {"one grows a triangle", [](auto& column) { column[1]->fillAmount = 0.6F; }, ".x..."},
      {"the first moves and the last grows",
       [&](auto& column) {
         nudge(*column[0]);
         column[4]->fillAmount = 0.8F;
       },
       "x...x"},
      {"one goes and the last moves",
       [&](auto& column) {
         column[1]->GetNode().Hide();
         nudge(*column[4]);
       },
       ".x..x"},
      {"one comes back", [](auto& column) { column[1]->GetNode().Show(); }, ".x..."},
      {"the specks all move and so does the last",
       [&](auto& column) {
         for (Image* speck : specks) nudge(*speck);
         nudge(*column[4]);
       },
       "....x"},
  };
  for (const auto& frame : cases) {
    frame.make(boxes);
    EXPECT_EQ(Marked(NextFrame()), frame.marked) << frame.change;
    // A change is marked in one frame only. A mark here would mean that the painter had not taken
    // in the new state.
    EXPECT_TRUE(NextFrame().empty()) << "after " << frame.change;
  }
}

TEST_F(UiPainterTest, ATextThatComesOverABoxDrawnAfterItMarksOnlyItself) {
  const auto addText = [&](Vec2 at) -> Node& {
    Node& node = AddRect(canvas, "", {at, {100, 60}});
    node.Add<Text>().text = "ab";
    return node;
  };
  // Added before the bar and so drawn before it, which is what makes the bar come out on top
  // later.
  Node& moving = addText({-400, -500});
  // A long bar, drawn over the text once the text lies under its left end.
  AddRect(canvas, "", {{200, -700}, {600, 60}}).Add<Image>();
  addText({-400, 300});
  NextFrame();
  // The first call paints everything; this one makes sure that the scene has settled, so later
  // marks come from the move alone.
  ASSERT_TRUE(NextFrame().empty());

  // The text now reaches from -110 to -10 and the bar from -100 to 500, so they overlap only at
  // the bar's left end.
  moving.SetLocalPosition({-60, -700, 0});
  const std::vector<PixelBox> marked = NextFrame();
  EXPECT_TRUE(IsMarked(marked, {-400, -500})) << "where the text was";
  EXPECT_TRUE(IsMarked(marked, {-60, -700})) << "where it is";
  // The point lies within the bar but far from the text. The overlap must not cause the whole bar
  // to be painted again.
  EXPECT_FALSE(IsMarked(marked, {460, -700})) << "the bar's far end, which is drawn as before";
  EXPECT_FALSE(IsMarked(marked, {-400, 300})) << "the other text";
}

}  // namespace
}  // namespace wrigglet
