/*
 * Parses small models from text, turns them into triangles or numbered pieces, and judges the
 * result by geometry instead of stored meshes. Sums over triangles show whether a surface is
 * closed, which way it faces and how large it is; the model's own distance function shows whether
 * a point lies inside. The later tests run the same checks on the shipped models, where pinned
 * piece counts reveal any change in how they are cut.
 */
#include "art/mesher/mesher.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "art/mesher/piece_mesher.h"
#include "art/models.h"
#include "engine/base/assets.h"

namespace wrigglet {
namespace {

constexpr Vec3 kRed{1, 0, 0};
constexpr Vec3 kBlue{0, 0, 1};

// The added first line defines both colours and leaves red as the current one, so unpainted solids
// in these tests are red.
Model Parse(const std::string& text) {
  return ParseModel("colour red ff0000; colour blue 0000ff; red\n" + text, "test.model");
}

/// Sums over triangles. Those of a closed surface have a `gap` of nothing.
struct Tally {
  Vec3 gap{0};
  float area = 0;
  float volume = 0;

  void Add(const Mesh& mesh, PieceMesh::Range range) {
    for (std::uint32_t i = range.first; i < range.first + range.count; i += 3) {
      const Vec3 a = mesh.vertices[mesh.indices[i]].position;
      const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
      const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
      // Half the cross product points along the normal given by the winding, and its length is the
      // triangle's area.
      const Vec3 facing = glm::cross(b - a, c - a) / 2.0F;
      gap += facing;
      area += glm::length(facing);
      // Signed volume of the tetrahedron between the triangle and the origin. For corners (1,0,0),
      // (0,1,0), (0,0,1), facing is (.5,.5,.5) and the share is 1/6. Over a closed surface the sum
      // is the enclosed volume, and it is negative if the triangles wind inwards.
      volume += glm::dot(a, facing) / 3;
    }
  }
};

Tally TallyOf(const Mesh& mesh) {
  Tally tally;
  tally.Add(mesh, {0, static_cast<std::uint32_t>(mesh.indices.size())});
  return tally;
}

TEST(Mesher, MakesAClosedOutwardSurfaceWithinItsBudget) {
  const Model model =
      Parse("sphere 0 0 0 1; paint blue sphere 0 1 0 .7; paint red sphere .5 .8 0 .4");
  const Mesh mesh = MeshFigure(model.body, 1200).mesh;
  EXPECT_LE(mesh.indices.size(), 3 * 1200);
  EXPECT_LT(glm::length(TallyOf(mesh).gap), 1e-4);
  // Paint must colour without adding matter, so the volume stays that of the unit sphere, about
  // 4.19. The positive sign also proves that the triangles face outwards.
  EXPECT_NEAR(TallyOf(mesh).volume, 4 * kPi / 3, 0.1);
}

TEST(Mesher, PaintHasACrispEdgeWhereTheStrokeEnds) {
  const Model model = Parse("sphere 0 0 0 1; paint blue tinted 0 sphere 0 1 0 .7");
  const Mesh mesh = MeshFigure(model.body, 1000).mesh;
  std::set<float> tints;
  for (const Vertex& vertex : mesh.vertices) {
    // Signed distance from the surface of the painting sphere, negative inside it. A painted
    // vertex may lie at most 0.02 outside and an unpainted one at most 0.02 inside.
    const float beyond = glm::distance(vertex.position, kUp) - 0.7F;
    const bool isPainted = vertex.tinted == 0;
    EXPECT_LT(glm::distance(vertex.color, isPainted ? kBlue : kRed), 0.01);
    EXPECT_LT(isPainted ? beyond : -beyond, 0.02);
    tints.insert(vertex.tinted);
  }
  // Exactly two values means that no vertex holds a blend of painted and unpainted.
  EXPECT_EQ(tints.size(), 2);
}

TEST(Mesher, CreasesAreDarker) {
  // The unit spheres at x = .9 and x = -.9 meet in a crease at x = 0. Both are pure red, so a red
  // channel below 1 can only come from shading.
  const Mesh mesh = MeshFigure(Parse("mirror x sphere .9 0 0 1").body, 1000).mesh;
  const auto darkest =
      std::ranges::min(mesh.vertices, {}, [](const Vertex& v) { return v.color.r; });
  EXPECT_LT(darkest.color.r, 0.85);
  EXPECT_LT(std::abs(darkest.position.x), 0.2);
}

TEST(Pieces, BandsLieInTheirRegionsAndGrowAsOneWoundFromTheTop) {
  const Model model = Parse(
      "box 0 .1 0 .5 .1 .1\n"
      "pieces 0 39 from .5 .2 0 { box .5 .1 0 .2 .2 .2 }\n"
      "pieces 40 199 from -.2 .2 0");
  const std::vector<PiecePlace> places = LayOutPieces(model);
  ASSERT_EQ(places.size(), 200);
  EXPECT_LT(glm::distance(places[40].centre, Vec3(-0.2F, 0.2F, 0)), 0.07);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Vec3 centre = places[i].centre;
    EXPECT_LT(model.body.shape.Distance(centre), 0);
    EXPECT_GT(places[i].stand.y, centre.y);
    // The first band's box reaches from x = .3 to .7; both limits leave .05 of slack.
    EXPECT_TRUE(i < 40 ? centre.x > 0.25 : centre.x < 0.35) << i;
    // The first piece of each band opens a wound; every other piece must have an earlier one
    // within 0.11.
    bool touchesWound = i == 0 || i == 40;
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      const Vec3 offset = centre - places[earlier].centre;
      touchesWound |= glm::length(offset) < 0.11;
      // Pieces go in index order, so a later piece straight above an earlier one would lose its
      // support first.
      const bool liesOnIt = offset.y > 0.05 && glm::length(Vec2{offset.x, offset.z}) < 0.01;
      EXPECT_FALSE(liesOnIt) << i << " is left hanging over " << earlier;
    }
    EXPECT_TRUE(touchesWound) << i;
  }
}

TEST(Pieces, ABodyUnderTheGroundIsRefused) {
  EXPECT_THROW(LayOutPieces(Parse("sphere 0 -2 0 1; pieces 0 9 from 0 0 0")), AssetError);
}

TEST(Pieces, RindsLieUnderTheSkin) {
  const Model model = Parse("rind .05 blue; sphere 0 .3 0 .3 inside same; pieces 0 29 from 0 1 0");
  const PieceMesh cut = MeshPieces(model, LayOutPieces(model));
  int rindCorners = 0;
  // Relies on the index buffer holding nothing but inside faces from the first piece's inside
  // range to its end.
  for (std::size_t i = cut.pieces[0].inside.first; i < cut.mesh.indices.size(); ++i) {
    const Vertex& vertex = cut.mesh.vertices[cut.mesh.indices[i]];
    // Depth under the skin less the rind's .05. At depth .03 this is -.02 and the corner must be
    // blue; at depth .08 it is .03 and the corner must be red.
    const float belowRind = -model.body.shape.Distance(vertex.position) - 0.05F;
    rindCorners += vertex.color.b > 0 ? 1 : 0;
    EXPECT_LT(vertex.color.b > 0 ? belowRind : -belowRind, 0.005);
  }
  // Without this the loop would also pass if no rind were made at all.
  EXPECT_GT(rindCorners, 0);
}

TEST(Pieces, TheCatsAreClosedAndTogetherMakeItsSkin) {
  // The handle must outlive the reference taken from it, since the mesh lasts only while somebody
  // holds it.
  const Deferred<PieceMesh> held = ModelPieces("animals/cat");
  const PieceMesh& cat = held.Get();
  ASSERT_EQ(cat.pieces.size(), 604);
  Tally skin;
  for (std::size_t i = 0; i < cat.pieces.size(); ++i) {
    const PieceMesh::Piece& piece = cat.pieces[i];
    skin.Add(cat.mesh, piece.skin);
    Tally tally;
    tally.Add(cat.mesh, piece.skin);
    tally.Add(cat.mesh, piece.inside);
    // The allowed gap grows with the piece's area, so large and small pieces are held to the same
    // relative error.
    EXPECT_LT(glm::length(tally.gap), 0.005 * tally.area) << i;
    EXPECT_GT(tally.volume, 0) << i;
    for (const std::uint16_t neighbour : piece.neighbours) {
      // Neighbourhood is mutual: each neighbour lists this piece exactly once.
      EXPECT_EQ(std::ranges::count(cat.pieces[neighbour].neighbours, i), 1) << i;
    }
  }
  EXPECT_NEAR(skin.area, TallyOf(ModelMesh("animals/cat").Get()).area, 1e-3);
}

TEST(Pieces, TheCowsAreCutThoughAWallOnlyGrazesACorner) {
  EXPECT_EQ(ModelPieces("animals/cow").Get().pieces.size(), 507);
}

TEST(Models, EveryFileLoadsAndHasRoomForItsPieces) {
  for (const std::string& file : ListAssets("models")) {
    if (!file.ends_with(".model")) continue;
    const Model model = ParseModel(ReadAsset(file), file);
    // A model without bands has no pieces to lay out.
    if (model.bands.empty()) continue;
    EXPECT_EQ(LayOutPieces(model).size(), model.PieceCount()) << file;
  }
}

}  // namespace
}  // namespace wrigglet
