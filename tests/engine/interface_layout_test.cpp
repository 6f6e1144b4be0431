/*
 * Checks where interface elements end up: anchored rectangles, rows, text in a box, links within
 * text, and draws grouped into batches. Canvas coordinates have their origin at the centre with y
 * pointing up, which is what the expected numbers rely on. Anchors and rows are worked out during
 * a world step, so positions are read after one.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/paint/batches.h"
#include "engine/ui/row_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

TEST(InterfaceLayout, AnchoredNodesFollowTheScreenAndKeepTheirOwnMoves) {
  TestWorld world;
  Node& group = AddCanvas(world->Scene(), "").AddChild();
  Node& bar = AddRect(group, "", {{0, -100}, {-80, 200}, Anchor::kTop, {1, 0}});
  Node& corner = AddRect(bar, "", {{-50, 0}, {100, 100}, Anchor::kRight});
  corner.SetLocalPosition(corner.LocalPosition() + Vec3(0, 7, 0));
  bar.Hide();

  // The canvas is at least 1080 by 1920 units and grows along the longer side. For 720 by 960 it
  // is 1440 by 1920: the bar is 1440 - 80 = 1360 wide, its right edge is at 680, and the corner
  // sits at 680 - 50 = 630. Its height is 960 - 100 + 7 = 867, the 7 being its own move.
  const struct {
    Vec2 screen;
    Vec2 corner;
  } cases[] = {{{540, 960}, {450, 867}},
               {{540, 1260}, {450, 1167}},
               {{720, 960}, {630, 867}},
               {{1080, 1920}, {450, 867}}};
  for (const auto& shape : cases) {
    world->screen = shape.screen;
    world.Step();
    EXPECT_EQ(Vec2(corner.Position()), shape.corner) << shape.screen.x << "x" << shape.screen.y;
  }
}

TEST(InterfaceLayout, RowCentresItsShownChildrenInSiblingOrder) {
  TestWorld world;
  Node& row = AddRect(AddCanvas(world->Scene(), ""), "");
  row.Add<RowLayout>().spacing = 10;
  Node& narrow = AddRect(row, "", {.size{40, 40}});
  AddRect(row, "", {.size{500, 40}}).Hide();
  Node& wide = AddRect(row, "", {.size{100, 40}});
  wide.SetSiblingIndex(0);
  world.Step();
  // The hidden child takes no room, so the row is 100 + 10 + 40 = 150 wide and starts at -75. The
  // centres are then -75 + 50 = -25 and -75 + 110 + 20 = 55.
  EXPECT_EQ(wide.LocalPosition().x, -25);
  EXPECT_EQ(narrow.LocalPosition().x, 55);
}

TEST(InterfaceLayout, TextShrinksOrWrapsToStayInItsBox) {
  const Vec2 box{300, 200};
  const struct {
    const char* text;
    bool wrap;
    bool shrinks;
  } cases[] = {{"1.97K", false, false},
               {"Far too long for one line", false, true},
               {"Far too long for one line", true, false},
               {"Unbreakablylongwordthatgoeson and on", true, true},
               {"a\nb\nc\nd\ne\nf", false, true},
               {"Zo\xc3\xab \xff<link", true, false}};
  Font font;
  for (const auto& sample : cases) {
    SCOPED_TRACE(sample.text);
    const TextLayout layout = LayOutText(font, sample.text, {.size = 48, .wrap = sample.wrap}, box);
    EXPECT_EQ(layout.size < 48, sample.shrinks);
    // Without this, a layout that dropped all its letters would pass the loop below unchecked.
    ASSERT_FALSE(layout.letters.empty());
    for (const auto& letter : layout.letters) {
      const Vec2 farCorner =
          letter.pen + Vec2(letter.glyph.advance, Font::kCapHeight) * layout.size;
      EXPECT_TRUE(letter.pen.x >= -150.01F && letter.pen.y >= -100 && farCorner.x <= 150 &&
                  farCorner.y <= 100);
    }
  }
}

TEST(InterfaceLayout, OnlyTheLinkedWordsLeadAnywhere) {
  TestWorld world;
  auto& text = AddRect(AddCanvas(world->Scene(), ""), "", {.size{600, 200}}).Add<Text>();
  text.text = "Please read\n<link=\"example.org\">our terms</link>";
  EXPECT_EQ(text.LinkAt(Canvas::ToScreen({0, -30, 0})), "example.org");
  EXPECT_EQ(text.LinkAt(Canvas::ToScreen({0, 30, 0})), std::nullopt);
  EXPECT_EQ(WithoutTags(text.text), "Please read\nour terms");
}

TEST(InterfaceLayout, DrawsAreSharedOnlyWhereNothingLiesBetween) {
  UiBatches batches;
  const auto add = [&](UiMaterial material, float x) {
    const UiVertex corners[] = {{{x, 0}}, {{x + 10, 0}}, {{x, 10}}};
    batches.Add(material, corners);
  };
  for (const float x : {0.F, 20.F, 40.F}) {
    add(UiMaterial::Box, x);
    add(UiMaterial::Text, x);
  }
  EXPECT_EQ(batches.All().size(), 2U);

  // This box spans x from 25 to 35 and overlaps the text at 20 to 30. Joining the first box batch
  // would put it beneath that text, so it needs a batch of its own on top.
  add(UiMaterial::Box, 25);
  ASSERT_EQ(batches.All().size(), 3U);
  EXPECT_EQ(batches.All().back().material, UiMaterial::Box);
}

}  // namespace
}  // namespace wrigglet
