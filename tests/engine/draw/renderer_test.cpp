/*
 * Draws small scenes into a hidden window with OpenGL ES and reads back pixels and draw counts, to
 * check both that the picture is right and that little is painted again. `Draw` reuses what it
 * kept from the frames before, so many tests compare the window with a screenshot by a fresh
 * renderer, which has nothing kept. The fixture's camera looks straight down from a height of 5,
 * with x to the right and z up the picture. Reading a colour takes a screenshot of its own, which
 * replaces the counts of the last frame.
 */
#include "engine/draw/renderer.h"

#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include "engine/draw/camera.h"
#include "engine/draw/creature_renderer.h"
#include "engine/draw/decal.h"
#include "engine/draw/graphics.h"
#include "engine/draw/line_renderer.h"
#include "engine/draw/look_ahead.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/paint/darkroom.h"
#include "engine/draw/paint/rehearsal.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/piece_renderer.h"
#include "engine/draw/screen_blur.h"
#include "engine/draw/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

// Has the 9:16 shape that the play area fills without bars, so the camera's pixels are the
// window's pixels.
constexpr glm::ivec2 kSize{180, 320};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// A matt square that faces up.
void AddTile(Mesh& mesh, Vec3 centre, float half, Color color) {
  // The new indices count from here, which lets several tiles share one mesh.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
    mesh.vertices.push_back({.position = centre + corner * half, .color = color});
  }
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

Mesh Tile(float half = 0.1F) {
  Mesh mesh;
  AddTile(mesh, Vec3(0), half, kWhite);
  return mesh;
}

/// A round toy of `sides` by `rings` facets, as coarse as a maggot's segment.
Mesh Ball(float radius, int sides, int rings) {
  Mesh mesh;
  for (int ring = 0; ring <= rings; ++ring) {
    const float down = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    // One more corner than sides: the last repeats the first a full turn on, so a row holds `sides
    // + 1` vertices.
    for (int side = 0; side <= sides; ++side) {
      const float round =
          glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
      const Vec3 normal{std::sin(down) * std::cos(round), std::cos(down),
                        std::sin(down) * std::sin(round)};
      mesh.vertices.push_back(
          {.position = normal * radius, .normal = normal, .color = {0.95F, 0.62F, 0.45F}});
    }
  }
  const auto at = [&](int ring, int side) {
    return static_cast<std::uint32_t>(ring * (sides + 1) + side);
  };
  for (int ring = 0; ring < rings; ++ring) {
    for (int side = 0; side < sides; ++side) {
      for (const auto& [a, b, c] :
           {std::array{at(ring, side), at(ring + 1, side), at(ring + 1, side + 1)},
            std::array{at(ring, side), at(ring + 1, side + 1), at(ring, side + 1)}}) {
        const Vec3 pa = mesh.vertices[a].position;
        const Vec3 pb = mesh.vertices[b].position;
        const Vec3 pc = mesh.vertices[c].position;
        // The ball is centred on the origin, so the sum of the corners points outward, and a
        // triangle whose normal goes against it has two corners swapped. Those at the poles have
        // no area, and either order will do.
        const bool outward = glm::dot(glm::cross(pb - pa, pc - pa), pa + pb + pc) > 0;
        mesh.indices.insert(mesh.indices.end(), {a, outward ? b : c, outward ? c : b});
      }
    }
  }
  return mesh;
}

/// A world seen from straight above, against white.
class RendererTest : public testing::Test {
 protected:
  RendererTest() {
    world->screen = kSize;
    camera.orthographic = true;
    camera.background = kWhite;
    camera.GetNode().SetLocalPosition({0, 5, 0});
    camera.GetNode().SetLocalEuler({90, 0, 0});
  }
  // Runs while `graphics` still holds the context, since members are destroyed after this body; a
  // GL error left by a test's calls fails it here.
  ~RendererTest() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }

  Node& AddAt(Vec3 position, int layer = 0) {
    Node& node = world->Scene().AddChild({}, position);
    node.SetLayer(layer);
    return node;
  }

  // Takes `tile` as it is now: a test that replaces `tile` changes just the tiles added
  // afterwards.
  MeshRenderer& AddTileAt(Vec3 position, Color tint, int layer = 0) {
    auto& added = AddAt(position, layer).Add<MeshRenderer>(tile);
    added.tint = tint;
    return added;
  }

  /// What the window shows after the last frame, top row first, as a screenshot has it.
  static Pixels Window() {
    Pixels pixels = Pixels::Blank(kSize.x, kSize.y);
    std::vector<std::uint8_t> rows(pixels.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t rowBytes = rows.size() / kSize.y;
    for (std::size_t y = 0; y < static_cast<std::size_t>(kSize.y); ++y) {
      // OpenGL reads rows from the bottom up, so row 0 of the picture comes from row 319.
      std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>((kSize.y - 1 - y) * rowBytes),
                  rowBytes, pixels.rgba.begin() + static_cast<std::ptrdiff_t>(y * rowBytes));
    }
    return pixels;
  }

  Color ColorAt(Vec3 point) {
    // Screen points count up from the bottom and pictures down from the top, hence the flip of y.
    const glm::ivec2 pixel = camera.WorldToScreenPoint(point);
    return renderer.Screenshot(kSize).At(pixel.x, kSize.y - 1 - pixel.y);
  }

  testing::AssertionResult Shows(Color color, Vec3 point = Vec3(0)) {
    const Color seen = ColorAt(point);
    if (glm::distance(seen, color) < 0.1F) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shows " << seen.r << ", " << seen.g << ", " << seen.b;
  }

  // Declared first, so the context exists before the renderer and the world are built and outlives
  // them both.
  Graphics graphics{{.size = kSize, .visible = false}};
  Renderer renderer;
  TestWorld world;
  Camera& camera = world.AddNode().Add<Camera>();
  Deferred<Mesh> tile = Deferred<Mesh>::Of(Tile());
};

// The camera is at height 5, so red at 2 hides blue at 1. The front layer is drawn over both
// although it lies lower, and within it the nearer green at 0.5 hides the blue at 0.2.
TEST_F(RendererTest, NearerHidesFartherButNeverTheFrontLayer) {
  AddTileAt({0, 2, 0}, kRed);
  AddTileAt({0, 1, 0}, kBlue);
  EXPECT_TRUE(Shows(kRed));

  AddTileAt({0, 0.5F, 0}, kGreen, kFrontLayer);
  AddTileAt({0, 0.2F, 0}, kBlue, kFrontLayer);
  EXPECT_TRUE(Shows(kGreen));

  camera.layers = LayerBit(0);
  EXPECT_TRUE(Shows(kRed));
}

// 3 tiles of 3000 copies of 2 triangles make 18000. The mesh is shared, yet takes more than one
// draw call, and the colours show that no tile is lost in the split.
TEST_F(RendererTest, ASharedMeshOfManyTrianglesIsDrawnInPartsAndEveryPartShows) {
  Mesh dense;
  for (int copy = 0; copy < 3000; ++copy) AddTile(dense, Vec3(0), 0.1F, kWhite);
  tile = Deferred<Mesh>::Of(std::move(dense));
  const std::pair<Vec3, Color> tiles[]{
      {{-0.3F, 0, 0}, kRed}, {{0, 0, 0}, kGreen}, {{0.3F, 0, 0}, kBlue}};
  for (const auto& [place, color] : tiles) AddTileAt(place, color);
  renderer.Draw(kSize);
  EXPECT_EQ(renderer.Counts().triangles, 18000);
  EXPECT_GT(renderer.Counts().drawCalls, 1);
  for (const auto& [place, color] : tiles) EXPECT_TRUE(Shows(color, place));
}

TEST_F(RendererTest, SharedMeshesAreOneDrawAndWhatIsOutOfViewIsNone) {
  // These 50 make the 100 triangles; the tile at x = 9 is out of view and the hidden one is not
  // drawn.
  for (int i = 0; i < 50; ++i) AddTileAt({0, 0, static_cast<float>(i) / 100}, kRed);
  AddTileAt({9, 0, 0}, kRed);
  AddTileAt({0, 0, 0}, kRed).GetNode().Hide();
  renderer.Draw(kSize);
  EXPECT_EQ(renderer.Counts().drawCalls, 1);
  EXPECT_EQ(renderer.Counts().triangles, 100);

  // A negative scale turns the winding round, so a tile culled by its facing would vanish here.
  AddTileAt({0, 0, -0.5F}, kBlue).GetNode().SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(Shows(kBlue, {0, 0, -0.5F})) << "a mirror image";
}

TEST_F(RendererTest, AFrameRepaintsOnlyWhatHasChangedSinceTheLast) {
  MeshRenderer& moving = AddTileAt({-0.5F, 0, -0.5F}, kRed);
  AddTileAt({0.5F, 0, 0.5F}, kBlue);
  renderer.Draw(kSize);
  EXPECT_EQ(renderer.Counts().triangles, 4);
  renderer.Draw(kSize);
  EXPECT_EQ(renderer.Counts().triangles, 0) << "nothing has changed";

  // The move damages where the tile was and where it is now, so its 2 triangles are painted; a
  // tint damages one place.
  moving.GetNode().SetLocalPosition({-0.4F, 0, -0.5F});
  renderer.Draw(kSize);
  EXPECT_EQ(renderer.Counts().triangles, 2) << "the other tile is far away";
  moving.tint = kGreen;
  renderer.Draw(kSize);
  EXPECT_EQ(renderer.Counts().triangles, 2);
  EXPECT_TRUE(Shows(kGreen, {-0.4F, 0, -0.5F}));
  EXPECT_TRUE(Shows(kBlue, {0.5F, 0, 0.5F}));
  EXPECT_EQ(renderer.Counts().triangles, 4) << "a screenshot is painted whole";
}

TEST_F(RendererTest, SceneryIsKeptUntilItOrTheCameraChanges) {
  MeshRenderer& ground = AddTileAt({0, 0, 0.5F}, kGreen, kSceneryLayer);
  // Lies 0.1 below the ground and isn't scenery itself, so the kept scenery has to bring its
  // depths along to hide it.
  AddTileAt({0, -0.1F, 0.5F}, kRed);
  EXPECT_TRUE(Shows(kGreen, {0, 0, 0.5F})) << "the ground hides what has sunk";
  const int firstTime = renderer.Counts().triangles;
  // The second frame keeps the tile that stood still since the first; the third draws neither.
  EXPECT_TRUE(Shows(kGreen, {0, 0, 0.5F}));
  EXPECT_TRUE(Shows(kGreen, {0, 0, 0.5F}));
  EXPECT_LT(renderer.Counts().triangles, firstTime);

  ground.tint = kBlue;
  EXPECT_TRUE(Shows(kBlue, {0, 0, 0.5F}));
  // The pixel is looked up through the moved camera, so scenery kept from the old position would
  // show in the wrong place.
  camera.GetNode().SetLocalPosition({0.3F, 5, 0});
  EXPECT_TRUE(Shows(kBlue, {0, 0, 0.5F}));
}

TEST_F(RendererTest, UnderABlurAZoomStretchesTheKeptSceneryRatherThanDrawingItAgain) {
  AddTileAt(Vec3(0), kGreen, kSceneryLayer).GetNode().SetLocalScale(Vec3(20));
  AddTileAt({0.3F, 0.01F, 0.4F}, kRed, kSceneryLayer).GetNode().SetLocalScale(Vec3(1.5F));
  // What stands on the scenery is drawn as ever, over the stretched picture.
  AddTileAt({-0.3F, 0.05F, 0.35F}, kBlue).GetNode().SetLocalScale(Vec3(1.5F));
  auto& blur = AddAt(Vec3(0)).Add<ScreenBlur>();
  blur.size = 1.5F;
  // The first frame draws the scenery and the second reuses it, so `kept` is the cost of a frame
  // without it.
  renderer.Draw(kSize);
  renderer.Draw(kSize);
  const int kept = renderer.Counts().triangles;

  // Zooms in and shifts a little, staying inside the view that was kept, so the kept picture can
  // be stretched to fit.
  camera.orthographicSize = 0.8F;
  camera.GetNode().SetLocalPosition({0.1F, 5, 0.1F});
  renderer.Draw(kSize);
  EXPECT_EQ(renderer.Counts().triangles, kept);
  EXPECT_TRUE(Shows(kRed, {0.3F, 0, 0.4F}));
  EXPECT_TRUE(Shows(kGreen, {-0.3F, 0, -0.4F}));
  EXPECT_TRUE(Shows(kBlue, {-0.3F, 0, 0.35F}));

  // A size of 1 means no blur, and then the kept picture is not stretched: the first frame draws
  // the scenery, the second reuses it.
  blur.size = 1;
  camera.orthographicSize = 0.7F;
  renderer.Draw(kSize);
  const int sharp = renderer.Counts().triangles;
  renderer.Draw(kSize);
  EXPECT_GT(sharp, renderer.Counts().triangles) << "a sharp view is drawn anew";
  EXPECT_TRUE(Shows(kRed, {0.3F, 0, 0.4F}));

  blur.size = 1.5F;
  camera.orthographicSize = 1.2F;
  renderer.Draw(kSize);
  EXPECT_GT(renderer.Counts().triangles, kept) << "and one that sees more than was kept";
  EXPECT_TRUE(Shows(kRed, {0.3F, 0, 0.4F}));
}

TEST_F(RendererTest, PiecesShrinkAndGoAndBareTheirNeighboursInsides) {
  PieceMesh pair;
  for (const float x : {-0.2F, 0.2F}) {
    // A piece's triangles are a range of the shared index list, given as start and count: 6 for
    // its green skin and the next 6 for its red inside.
    const auto first = static_cast<std::uint32_t>(pair.mesh.indices.size());
    AddTile(pair.mesh, {x, 0.2F, 0}, 0.1F, kGreen);
    AddTile(pair.mesh, {x, 0.2F, 0.5F}, 0.1F, kRed);
    pair.pieces.push_back({.centre = {x, 0.2F, 0}, .skin = {first, 6}, .inside = {first + 6, 6}});
  }
  // Piece 0 shows its inside once piece 1 no longer fills its place.
  pair.pieces[0].neighbours = {1};
  auto& solid = AddAt(Vec3(0)).Add<PieceRenderer>();
  solid.mesh = Deferred<PieceMesh>::Of(pair);
  solid.pieces = {AddAt(Vec3(0)), AddAt(Vec3(0))};
  // Beside the second tile, which ends at x = 0.3, and so darkened by its shadow alone.
  const Vec3 inShadowOfSecond{0.33F, 0, -0.05F};
  EXPECT_TRUE(Shows(kGreen, {0.12F, 0, 0}));
  EXPECT_FALSE(Shows(kRed, {-0.2F, 0, 0.5F}));
  EXPECT_LT(ColorAt(inShadowOfSecond).g, 0.85F);

  // The second piece shrinks about its centre: it spanned x from 0.1 to 0.3 and now spans 0.15 to
  // 0.25, so 0.12 is bare and 0.2 is still green.
  solid.pieces[1]->SetLocalScale(0.5F);
  EXPECT_TRUE(Shows(kWhite, {0.12F, 0, 0}));
  EXPECT_TRUE(Shows(kGreen, {0.2F, 0, 0}));
  EXPECT_TRUE(Shows(kRed, {-0.2F, 0, 0.5F}));

  solid.pieces[1]->Hide();
  EXPECT_TRUE(Shows(kWhite, {0.2F, 0, 0}));
  EXPECT_TRUE(Shows(kWhite, inShadowOfSecond));
}

// A piece that goes changes the shadow of its solid only around where it lay, so what else stands
// in the reach of that shadow is not painted again.
TEST_F(RendererTest, APieceThatGoesChangesOnlyTheShadowAroundIt) {
  AddTileAt(Vec3(0), kGreen, kSceneryLayer).GetNode().SetLocalScale(Vec3(20));
  PieceMesh pair;
  for (const Vec3 centre : {Vec3{-0.3F, 0.2F, -0.5F}, Vec3{0.25F, 0.2F, 0.5F}}) {
    const auto first = static_cast<std::uint32_t>(pair.mesh.indices.size());
    AddTile(pair.mesh, centre, 0.1F, kBlue);
    pair.pieces.push_back({.centre = centre, .skin = {first, 6}});
  }
  auto& eaten = AddAt(Vec3(0)).Add<PieceRenderer>();
  eaten.mesh = Deferred<PieceMesh>::Of(pair);
  eaten.pieces = {AddAt(Vec3(0)), AddAt(Vec3(0))};
  // A stack of 50 tiles in one spot, well apart from the piece that goes. Painting it even once
  // costs 100 triangles, so a count below that proves it was left alone.
  constexpr int kCrowded = 100;
  Mesh crowded;
  for (int tile = 0; tile < kCrowded / 2; ++tile) {
    AddTile(crowded, {-0.3F, 0.05F, 0.45F}, 0.08F, kRed);
  }
  AddAt(Vec3(0)).Add<MeshRenderer>(Deferred<Mesh>::Of(crowded));
  // Lets the scenery and what stands still settle into their kept pictures before the change.
  for (int frame = 0; frame < 3; ++frame) renderer.Draw(kSize);

  // Both the picture of the world and that of what stands still are mended.
  eaten.pieces[1]->Hide();
  renderer.Draw(kSize);
  EXPECT_LT(renderer.Counts().triangles, kCrowded);
  renderer.Draw(kSize);
  // A new renderer has kept nothing, so it is the measure: the bytes must match exactly, shadows
  // included.
  EXPECT_EQ(Window().rgba, Renderer().Screenshot(kSize).rgba);
  EXPECT_TRUE(Shows(kGreen, {0.25F, 0, 0.5F}));
}

// Over kept scenery, what has stood still since the frame before is kept in a picture with its
// depths, and a frame draws only what moves over it, yet looks as one painted whole from nothing.
TEST_F(RendererTest, WhatStandsStillIsKeptAndOnlyWhatMovesIsDrawnOverIt) {
  AddTileAt(Vec3(0), kGreen, kSceneryLayer).GetNode().SetLocalScale(Vec3(20));
  MeshRenderer& still = AddTileAt({0, 0.05F, -0.4F}, kRed);
  still.GetNode().SetLocalScale(Vec3(3));
  still.shadow = {.kind = Shadow::Kind::Outline};
  PieceMesh pair;
  for (const float x : {-0.25F, 0.25F}) {
    const auto first = static_cast<std::uint32_t>(pair.mesh.indices.size());
    AddTile(pair.mesh, {x, 0.2F, 0.4F}, 0.1F, kBlue);
    pair.pieces.push_back({.centre = {x, 0.2F, 0.4F}, .skin = {first, 6}});
  }
  auto& eaten = AddAt(Vec3(0)).Add<PieceRenderer>();
  eaten.mesh = Deferred<PieceMesh>::Of(pair);
  eaten.pieces = {AddAt(Vec3(0)), AddAt(Vec3(0))};
  AddAt({0.5F, 0, 0}).Add<Decal>().color = kBlue;
  MeshRenderer& crawler = AddTileAt({0, 0.1F, -0.4F}, kWhite, kFrontLayer);
  MeshRenderer& walker = AddTileAt({-0.5F, 0.1F, 0}, kBlue);
  walker.shadow = {.kind = Shadow::Kind::Blob};

  renderer.Draw(kSize);
  const int painted = renderer.Counts().triangles;
  // Three things move at once: the crawler along x, the walker along z, and the second piece
  // shrinks to 0.88 of its size.
  for (int frame = 1; frame <= 6; ++frame) {
    const float step = 0.02F * static_cast<float>(frame);
    crawler.GetNode().SetLocalPosition({step, 0.1F, -0.4F});
    walker.GetNode().SetLocalPosition({-0.5F, 0.1F, step});
    eaten.pieces[1]->SetLocalScale(1 - step);
    renderer.Draw(kSize);
  }
  EXPECT_EQ(Window().rgba, Renderer().Screenshot(kSize).rgba) << "while all of it moves";
  // Only the crawler goes on: the first frame keeps all that has stopped, and in the next only the
  // picture is put back around the crawler, and the crawler and its shadow are drawn over it.
  // Without the kept picture the red tile and its own shadow would be drawn as well.
  for (const float x : {0.14F, 0.16F}) {
    crawler.GetNode().SetLocalPosition({x, 0.1F, -0.4F});
    renderer.Draw(kSize);
  }
  EXPECT_LE(renderer.Counts().triangles, 5) << "of " << painted;
  EXPECT_EQ(Window().rgba, Renderer().Screenshot(kSize).rgba);
  EXPECT_TRUE(Shows(kWhite, {0.12F, 0, -0.4F}));
  EXPECT_TRUE(Shows(kBlue, {-0.25F, 0, 0.4F})) << "the whole piece is kept";

  // What stood still changes: a piece goes, the red tile is tinted. Both show at once.
  eaten.pieces[0]->Hide();
  still.tint = kGreen;
  EXPECT_TRUE(Shows(kGreen, {-0.25F, 0, 0.4F}));
  // x = -0.2 is on the tile, which spans -0.3 to 0.3, and clear of the crawler.
  EXPECT_TRUE(Shows(kGreen, {-0.2F, 0, -0.4F}));
  renderer.Draw(kSize);
  renderer.Draw(kSize);
  EXPECT_EQ(Window().rgba, Renderer().Screenshot(kSize).rgba);
}

// Decals blend in their order, under the shadows: one that pulses stays under those after it.
TEST_F(RendererTest, ADecalThatChangesStaysUnderTheDecalsAfterIt) {
  AddTileAt(Vec3(0), kGreen, kSceneryLayer).GetNode().SetLocalScale(Vec3(20));
  AddTileAt({0.3F, 0.05F, 0}, kRed).shadow = {.kind = Shadow::Kind::Blob};
  // Order shows in the mix: over green, half white then half blue gives (0.25, 0.5, 0.75), while
  // the other way round gives (0.5, 0.75, 0.75).
  auto& pulsing = AddAt(Vec3(0)).Add<Decal>();
  pulsing.color = {1, 1, 1, 0.5F};
  AddAt(Vec3(0)).Add<Decal>().color = {0, 0, 1, 0.5F};
  for (int frame = 0; frame < 4; ++frame) {
    pulsing.radius = 0.5F + 0.02F * static_cast<float>(frame);
    renderer.Draw(kSize);
  }
  EXPECT_EQ(Window().rgba, Renderer().Screenshot(kSize).rgba);
}

TEST_F(RendererTest, EachOfACrowdFollowsItsOwnAnimatorInOneDraw) {
  // Moves the vertices forward by the phase, so halfway through the clip the tile stands 0.5
  // farther up the picture.
  const Motion slide{"slide",
                     [](const Vertex& at, float phase) { return at.position + kForward * phase; }};
  const auto model = Deferred<CreatureModel>::Of(BakeCreature(Tile(), {slide}));
  for (const float x : {-0.3F, 0.3F}) {
    Node& node = AddAt({x, 0, 0});
    auto& creature = node.Add<CreatureRenderer>();
    creature.model = model;
    // Without a shadow, so the draw calls counted below are the creatures' own.
    creature.shadow = {};
    creature.tint = x < 0 ? kRed : kBlue;
    creature.animator = node.Add<Animator>(Animator::Clips{{.name = x < 0 ? "slide" : "rest"}});
  }
  world.Wait(0.5s);
  EXPECT_TRUE(Shows(kRed, {-0.3F, 0, 0.5F}));
  EXPECT_TRUE(Shows(kBlue, {0.3F, 0, 0}));
  EXPECT_EQ(renderer.Counts().drawCalls, 1);

  // Takes the first creature out of the shared draw; it looks the same and costs a call of its
  // own.
  world->Root().GetInChildren<CreatureRenderer>()->instanced = false;
  EXPECT_TRUE(Shows(kRed, {-0.3F, 0, 0.5F}));
  EXPECT_EQ(renderer.Counts().drawCalls, 2);
}

TEST_F(RendererTest, ACreatureLitAtItsCornersLooksAsTheSameMeshLitInEachPixel) {
  constexpr float kRadius = 0.16F;
  const Mesh ball = Ball(kRadius, 12, 8);
  const Vec3 rigidAt{-0.4F, 0, 0};
  const Vec3 creatureAt{0.4F, 0, 0};
  AddAt(rigidAt).Add<MeshRenderer>(Deferred<Mesh>::Of(Mesh(ball)));
  auto& creature = AddAt(creatureAt).Add<CreatureRenderer>();
  creature.model = Deferred<CreatureModel>::Of(BakeCreature(ball, {}));
  creature.shadow = {};
  renderer.Draw(kSize);
  const Pixels shot = renderer.Screenshot(kSize);
  const auto seen = [&](Vec3 centre, glm::ivec2 offset) {
    const glm::ivec2 pixel = glm::ivec2(camera.WorldToScreenPoint(centre)) + offset;
    return shot.At(pixel.x, kSize.y - 1 - pixel.y);
  };
  // Short of the rim, where the two would differ only in how the edge is smoothed.
  const int inside = static_cast<int>(camera.WorldToScreenPoint(Vec3(kRadius, 0, 0)).x -
                                      camera.WorldToScreenPoint(Vec3(0)).x) -
                     2;
  ASSERT_GT(inside, 8) << "a facet should be a few pixels across";
  float most = 0;
  float sum = 0;
  int count = 0;
  for (int y = -inside; y <= inside; ++y) {
    for (int x = -inside; x <= inside; ++x) {
      if (x * x + y * y > inside * inside) continue;
      const float apart = glm::distance(seen(rigidAt, {x, y}), seen(creatureAt, {x, y}));
      most = std::max(most, apart);
      sum += apart;
      ++count;
    }
  }
  // The mean catches a shift of the whole ball, the maximum a single facet gone wrong.
  EXPECT_LT(sum / static_cast<float>(count), 0.015F) << "inside " << inside;
  EXPECT_LT(most, 0.12F);
}

TEST_F(RendererTest, ACrowdsPosesAreUploadedOnceAndNoCopyIsKept) {
  std::atomic<int> bakes = 0;
  // Counts the vertices the motion is asked for, so a later rise means poses baked again.
  const Motion slide{"slide", [&bakes](const Vertex& at, float phase) {
                       ++bakes;
                       return at.position + kForward * phase;
                     }};
  const auto model = Deferred<CreatureModel>::Of(BakeCreature(Tile(), {slide}));
  const int baked = bakes;
  Node& node = AddAt({0, 0, 0});
  auto& creature = node.Add<CreatureRenderer>();
  creature.model = model;
  creature.shadow = {};
  creature.tint = kRed;
  creature.animator = node.Add<Animator>(Animator::Clips{{.name = "slide", .length = 1s}});
  world.Wait(0.5s);
  EXPECT_TRUE(model.Get().HoldsPoses());
  // This screenshot uploads the poses, after which the model lets go of its copy.
  EXPECT_TRUE(Shows(kRed, {0, 0, 0.5F}));
  EXPECT_FALSE(model.Get().HoldsPoses()) << "the upload took them";

  creature.animator = {};
  node.Hide();
  // A long absence: had the renderer dropped the poses meanwhile, showing the creature would raise
  // the count.
  world.Step(700);
  renderer.Draw(kSize);
  node.Show();
  EXPECT_TRUE(Shows(kRed)) << "at rest, long unseen";
  EXPECT_EQ(bakes, baked) << "its uploaded poses were kept";

  // Has no upload of its own and finds no poses in the model, so it has to bake.
  Renderer another;
  const glm::ivec2 centre = camera.WorldToScreenPoint(Vec3(0));
  const Color seen = another.Screenshot(kSize).At(centre.x, kSize.y - 1 - centre.y);
  EXPECT_LT(glm::distance(seen, kRed), 0.1F) << "a renderer of its own bakes them again";
  EXPECT_GT(bakes, baked);
}

TEST_F(RendererTest, AFrameWaitsForWhatIsInViewAndHasWhatIsHiddenMadeMeanwhile) {
  std::promise<void> begun;
  std::promise<void> mayFinish;
  MeshRenderer& hidden = AddTileAt(Vec3(0), kBlue);
  hidden.GetNode().Hide();
  // Can't finish until the test allows it below, after the frame: a frame that waited for this
  // hidden mesh would hang.
  hidden.mesh = Deferred<Mesh>([&] {
    begun.set_value();
    mayFinish.get_future().wait();
    return Tile();
  });
  AddTileAt(Vec3(0), kRed).mesh = Deferred<Mesh>([] { return Tile(); });

  renderer.Draw(kSize);
  EXPECT_EQ(renderer.Counts().triangles, 2);
  EXPECT_EQ(begun.get_future().wait_for(60s), std::future_status::ready);
  mayFinish.set_value();
  // The background job uses the promises above, so it must end before they go.
  Job::SettleWorkers();
}

TEST_F(RendererTest, WhatIsFarAwayIsLeftAloneUntilItComesNear) {
  std::atomic<bool> nearMade = false;
  std::atomic<bool> farMade = false;
  MeshRenderer& near = AddTileAt(Vec3(0), kBlue);
  near.GetNode().Hide();
  near.mesh = Deferred<Mesh>([&] {
    nearMade = true;
    return Tile();
  });
  Node& far = AddAt(Vec3(0));
  // Marks the subtree as far: its meshes aren't prepared in the background while it is hidden.
  far.Add<FarAway>();
  far.Hide();
  far.AddChild().Add<MeshRenderer>(Deferred<Mesh>([&] {
    farMade = true;
    return Tile();
  }));

  renderer.Draw(kSize);
  // The background work is done in order, so once this one has begun, all before it have too.
  std::promise<void> reached;
  const Deferred<bool> last([&reached] {
    reached.set_value();
    return true;
  });
  last.Prepare();
  EXPECT_EQ(reached.get_future().wait_for(60s), std::future_status::ready);
  // The last job has begun but others may still run; waiting makes `nearMade` final and keeps them
  // from outliving the captured flags.
  Job::SettleWorkers();
  EXPECT_TRUE(nearMade);
  EXPECT_FALSE(farMade);

  far.Show();
  EXPECT_TRUE(Shows(kWhite)) << "the far tile is white, and shown";
  // The background is white as well, so the flag is what tells that the mesh was made for this
  // frame.
  EXPECT_TRUE(farMade);
}

TEST_F(RendererTest, DecalsLinesAndParticlesAppearAndParticlesEnd) {
  AddAt({0, 0, 0.6F}).Add<Decal>().color = kGreen;
  auto& line = AddAt(Vec3(0)).Add<LineRenderer>();
  line.points = {{-0.4F, 0, -0.6F}, {0.4F, 0, -0.6F}};
  line.color = kBlue;
  // No velocity and no scatter, so the dust stays at the origin, where its colour is read.
  const ParticleEffect still{.velocity = Vec3(0), .scatter = Vec3(0)};
  auto& dust = AddAt(Vec3(0)).Add<ParticleSystem>(still, kRed);
  dust.Play();
  world.Wait(0.3s);
  EXPECT_TRUE(Shows(kGreen, {0, 0, 0.6F}));
  EXPECT_TRUE(Shows(kBlue, {0.2F, 0, -0.6F}));
  EXPECT_TRUE(Shows(kRed));

  world.Wait(0.5s);
  EXPECT_FALSE(dust.IsPlaying());
  EXPECT_TRUE(Shows(kWhite));
}

TEST_F(RendererTest, BlurSpreadsColoursOnceItsSizeIsAboveOne) {
  AddTileAt(Vec3(0), kRed);
  auto& blur = AddAt(Vec3(0)).Add<ScreenBlur>();
  // The tile ends at x = 0.1; without blur this point is white, and red spreading onto it lowers
  // its green.
  const Vec3 justOutside{0.11F, 0, 0};
  EXPECT_TRUE(Shows(kWhite, justOutside));
  blur.size = 2.5F;
  EXPECT_LT(ColorAt(justOutside).g, 0.85F);
}

TEST_F(RendererTest, APortraitFillsItsPictureUprightOnAClearBackground) {
  DrawCounts counts;
  ScreenPainter screen(counts);
  ViewPainter views(counts, screen);
  Darkroom darkroom(views);
  // The parts lie at x = 3, out of the camera's sight: a portrait frames its own parts. Together
  // they are 0.2 wide and 0.4 high, so a square picture leaves clear margins at the sides.
  const Picture picture(Portrait{
      .parts = {{tile, kRed, {.position = {3, 0, 0.2F}}}, {tile, kBlue, {.position = {3, 0, 0}}}},
      .view = {90, 0, 0},
      .size = 40});
  const Pixels pixels = darkroom.Develop(picture);
  // Red lies farther up in z, so it belongs at the top, in row 2, and blue near the bottom.
  EXPECT_GT(pixels.At(20, 2).r, 0.9F);
  EXPECT_GT(pixels.At(20, 37).b, 0.9F);
  EXPECT_EQ(pixels.At(2, 20), Color(0));
}

TEST_F(RendererTest, AWideWindowShowsTheWorldBesideThePlayAreaAsWellAsInIt) {
  // The play area is 320 x 3/4 = 240 wide and begins at x = (640 - 240) / 2 = 200.
  constexpr glm::ivec2 kWindow{640, 320};
  const PlayArea area = FitPlayArea(kWindow);
  ASSERT_LT(area.size.x, kWindow.x);
  world->screen = area.size;
  const Vec3 inside{0.4F, 0, 0};
  const Vec3 beside{1.5F, 0, 0};
  AddTileAt(inside, kRed);
  AddTileAt(beside, kBlue);
  const auto pixelOf = [&](Vec3 point) {
    // The camera counts from the corner of the play area, so its origin is added to get a pixel of
    // the window.
    const glm::ivec2 pixel = glm::ivec2(camera.WorldToScreenPoint(point)) + area.origin;
    EXPECT_GT(pixel.x, 0);
    EXPECT_LT(pixel.x, kWindow.x);
    return pixel;
  };

  const Pixels shot = renderer.Screenshot(kWindow);
  const glm::ivec2 red = pixelOf(inside);
  const glm::ivec2 blue = pixelOf(beside);
  EXPECT_LT(red.x, area.origin.x + area.size.x);
  EXPECT_GT(blue.x, area.origin.x + area.size.x);
  EXPECT_LT(glm::distance(shot.At(red.x, kWindow.y - 1 - red.y), kRed), 0.1F);
  EXPECT_LT(glm::distance(shot.At(blue.x, kWindow.y - 1 - blue.y), kBlue), 0.1F);
  EXPECT_EQ(shot.At(20, 160), kWhite) << "the camera's background, not a bar";
}

// Under a loading screen the world's first frames paint its scenery a part a frame; the first frame
// that shows it only copies it, and looks as one painted whole.
TEST_F(RendererTest, UnderACoverTheSceneryIsPaintedInPartsAndTheFirstFrameShownOnlyCopiesIt) {
  constexpr glm::ivec2 kTall{1080, 1920};
  world->screen = kTall;
  AddTileAt(Vec3(0), kGreen, kSceneryLayer).GetNode().SetLocalScale(Vec3(20));
  for (const float z : {-0.8F, 0.8F}) AddTileAt({0.3F, 0.01F, z}, kRed, kSceneryLayer);
  AddTileAt({-0.3F, 0.05F, 0.2F}, kBlue);
  // The ground and two red tiles, 2 triangles each. The blue tile is not scenery.
  constexpr int kSceneryTriangles = 6;
  Renderer uncovered;
  const Pixels expected = uncovered.Screenshot(kTall);

  // Each part paints more of it, and says how much.
  constexpr int kMostParts = 100;
  int parts = 0;
  for (float painted = 0; painted < 1 && parts < kMostParts;) {
    renderer.DrawCovered(kTall);
    // Stores the new share and yields the one before, so each part can be seen to add something;
    // the loop ends when the share reaches 1.
    const float before = std::exchange(painted, renderer.PaintAhead(kTall));
    ++parts;
    EXPECT_GT(painted, before) << "part " << parts;
    EXPECT_GT(renderer.Counts().triangles, 0) << "part " << parts;
  }
  EXPECT_GT(parts, 2);
  EXPECT_LT(parts, kMostParts);
  // The first frame without the cover: it may draw the blue tile's 2 triangles and copy the
  // scenery.
  renderer.Draw(kTall);
  EXPECT_LT(renderer.Counts().triangles, kSceneryTriangles) << "the scenery was painted again";
  EXPECT_EQ(renderer.Screenshot(kTall).rgba, expected.rgba);
}

// After a held cut the window shows the frame before while the new view's scenery is painted a
// part a frame; the first frame that shows the view only copies it, and looks as one painted whole.
// A view that moves on while it is painted is held no longer.
TEST_F(RendererTest, AHeldCutShowsTheFrameBeforeUntilTheNewSceneryIsPainted) {
  constexpr int kSceneryTriangles = 6;
  constexpr int kMostFrames = 20;
  MeshRenderer& ground = AddTileAt(Vec3(0), kGreen, kSceneryLayer);
  ground.GetNode().SetLocalScale(Vec3(20));
  for (const float z : {-0.8F, 0.8F}) AddTileAt({0.3F, 0.01F, z}, kRed, kSceneryLayer);
  renderer.Draw(kSize);
  const Pixels before = Window();

  ground.tint = kBlue;
  AddTileAt({-0.3F, 0.05F, 0.2F}, kRed);
  const Pixels expected = Renderer().Screenshot(kSize);
  // Asks for a held cut and draws until a frame is no longer held, or the cap is reached. Gives
  // the number of held frames; the frame that ends the hold is the first to show the new view.
  const auto held = [&](glm::ivec2 size, const std::function<void()>& eachFrame) {
    Stage::Current().HoldCut();
    int frames = 0;
    for (int frame = 0; frame < kMostFrames; ++frame) {
      renderer.Draw(size);
      if (!renderer.Counts().isHeld) break;
      ++frames;
      EXPECT_GT(renderer.Counts().triangles, 0) << "held frame " << frames;
      eachFrame();
    }
    return frames;
  };
  // The small window needs one held frame for its scenery, and that frame leaves the old picture
  // up.
  EXPECT_EQ(held(kSize, [&] { EXPECT_EQ(Window().rgba, before.rgba); }), 1);
  EXPECT_LT(renderer.Counts().triangles, kSceneryTriangles) << "the scenery was painted again";
  EXPECT_EQ(Window().rgba, expected.rgba);

  // A tall window takes a few frames to paint it; a moving camera has its picture begin again.
  constexpr glm::ivec2 kTall{1080, 1920};
  world->screen = kTall;
  // Puts a finished frame of this size on the window, for the cut to hold.
  renderer.Draw(kTall);
  ground.tint = kGreen;
  const int parts = held(kTall, [] {});
  EXPECT_GT(parts, 2);
  EXPECT_LT(parts, kMostFrames);
  EXPECT_LT(renderer.Counts().triangles, kSceneryTriangles) << "the scenery was painted again";
  ground.tint = kBlue;
  Node& eye = camera.GetNode();
  EXPECT_LE(held(kTall, [&] { eye.SetLocalPosition(eye.LocalPosition() + Vec3(0.01F, 0, 0)); }), 2);
}

// A cover that stands still, as a screen without a world does, is painted once; a part of it that
// moves is painted again alone.
TEST_F(RendererTest, UnderACoverAFramePaintsOnlyWhatChangedInTheInterface) {
  AddTileAt(Vec3(0), kRed);
  Node& canvas = AddCanvas(world->Scene(), "cover");
  AddRect(canvas, "sky").Add<Image>();
  AddRect(canvas, "title", {{0, 600}, {400, 100}}).Add<Text>().SetText("Hello");
  Node& spot = AddRect(canvas, "spot", {{-300, -600}, {100, 100}});
  spot.Add<Image>();
  // The first covered frame paints the entire interface, the measure for the later ones.
  renderer.DrawCovered(kSize);
  const int whole = renderer.Counts().triangles;
  EXPECT_GT(whole, 0);
  renderer.DrawCovered(kSize);
  EXPECT_EQ(renderer.Counts().triangles, 0) << "the unchanged cover was painted again";
  spot.SetLocalPosition(spot.LocalPosition() + Vec3{20, 0, 0});
  renderer.DrawCovered(kSize);
  EXPECT_GT(renderer.Counts().triangles, 0);
  EXPECT_LT(renderer.Counts().triangles, whole);

  camera.GetNode().Hide();
  renderer.Draw(kSize);
  renderer.Draw(kSize);
  EXPECT_EQ(renderer.Counts().triangles, 0) << "without a camera either";
  canvas.Hide();
  camera.GetNode().Show();
  EXPECT_TRUE(Shows(kRed)) << "the world once the cover goes";
}

TEST_F(RendererTest, ARehearsalEndsAndLeavesTheFramesAsTheyWere) {
  // Scenery, solid and half-clear tiles, a decal and a blur: a state left behind by the rehearsal
  // could show in any of them.
  AddTileAt({0, 0, 0.5F}, kGreen, kSceneryLayer);
  AddTileAt(Vec3(0), kRed);
  auto& glass = AddTileAt({0.1F, 0, 0.1F}, kBlue);
  glass.tint.a = 0.5F;
  AddAt({0, 0, -0.6F}).Add<Decal>().color = kBlue;
  AddAt(Vec3(0)).Add<ScreenBlur>().size = 1.5F;
  Renderer unrehearsed;
  const Pixels expected = unrehearsed.Screenshot(kSize);

  // The frames go on while the scenes are rehearsed ahead of them.
  constexpr int kMostFrames = 20'000;
  int frames = 0;
  // A step is rehearsed after each frame until `Rehearse` says that nothing is left; the cap keeps
  // an endless rehearsal from hanging the test.
  for (renderer.Draw(kSize); renderer.Rehearse(kSize) && frames < kMostFrames; ++frames) {
    renderer.Draw(kSize);
  }
  EXPECT_FALSE(renderer.Rehearse(kSize));
  EXPECT_EQ(renderer.Screenshot(kSize).rgba, expected.rgba);
}

}  // namespace
}  // namespace wrigglet
