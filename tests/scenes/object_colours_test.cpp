// The colours of what is eaten: every maggot stands out from every object, skin and inside alike,
// and no two foods look the same inside.
#include <algorithm>
#include <cmath>

#include "art/models.h"
#include "engine/draw/creature_renderer.h"
#include "engine/draw/paint/solid_shaders.h"
#include "maggots/base_maggot_handler.h"
#include "scenes/level_objects.h"
#include "support/test_level.h"

namespace wrigglet {
namespace {

/// CIE L*a*b* of a colour in sRGB.
Vec3 Lab(Vec3 colour) {
  // Undoes the sRGB curve, because the matrix below holds only for linear light: 0.5 becomes about
  // 0.214.
  const auto linear = [](float v) {
    return v <= 0.04045F ? v / 12.92F : std::pow((v + 0.055F) / 1.055F, 2.4F);
  };
  const Vec3 c{linear(colour.r), linear(colour.g), linear(colour.b)};
  // The divisors are the white point of D65. White thus gives 1 for x, y and z, and so a lightness
  // of 100 with no hue.
  const float x = (0.4124F * c.r + 0.3576F * c.g + 0.1805F * c.b) / 0.95047F;
  const float y = 0.2126F * c.r + 0.7152F * c.g + 0.0722F * c.b;
  const float z = (0.0193F * c.r + 0.1192F * c.g + 0.9505F * c.b) / 1.08883F;
  // The straight piece replaces the cube root near black, where that would be too steep. Both give
  // about 0.207 at the join.
  const auto f = [](float t) { return t > 0.008856F ? std::cbrt(t) : 7.787F * t + 16.F / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Plain distance in L*a*b*, so black and white are about 100 apart.
float Difference(Vec3 one, Vec3 other) { return glm::length(Lab(one) - Lab(other)); }

// One colour of a surface, averaged by area, with the part of the whole area it covers, from 0 to
// 1.
struct Coat {
  Vec3 colour;
  float share;
};

/// The colours that cover at least `least` of the triangles' area, under a tint. Shades closer
/// than `kSameShade` count as one.
std::vector<Coat> CoatsOf(const Mesh& mesh, std::span<const PieceMesh::Range> ranges, float least,
                          Vec3 tint = Vec3{1}) {
  constexpr float kSameShade = 10;
  // `first` stays as the patch began and is what later triangles are matched with, so a patch
  // can't drift along a gradient as its average moves. The grouping therefore depends on the order
  // of the triangles.
  struct Patch {
    Vec3 first;
    Vec3 sum{0};
    float area = 0;
  };
  std::vector<Patch> patches;
  float total = 0;
  for (const PieceMesh::Range range : ranges) {
    // A range counts indices, three to a triangle, so its count has to be a multiple of three.
    for (std::uint32_t i = range.first; i < range.first + range.count; i += 3) {
      const Vertex& a = mesh.vertices[mesh.indices[i]];
      const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
      const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
      // The cross product is twice the triangle's area. The factor cancels, as areas are only ever
      // divided by or compared with other areas.
      const float area = glm::length(glm::cross(b.position - a.position, c.position - a.position));
      const float tinted = (a.tinted + b.tinted + c.tinted) / 3;
      // The tint multiplies the colour only as far as the vertices take it: at `tinted` 0 the
      // colour stays, at 1 it is multiplied in full, and at 0.5 a tint of 0.6 acts as 0.8.
      const Vec3 colour = (a.color + b.color + c.color) / 3.F * glm::mix(Vec3{1}, tint, tinted);
      // Joins the first patch that is near enough, not the nearest.
      auto patch = std::ranges::find_if(
          patches, [&](const Patch& one) { return Difference(one.first, colour) < kSameShade; });
      if (patch == patches.end()) patch = patches.insert(patches.end(), {colour});
      patch->sum += colour * area;
      patch->area += area;
      total += area;
    }
  }
  std::vector<Coat> coats;
  for (const Patch& patch : patches) {
    // The share is of all the ranges together, not of a single one. With `least` 0 every patch is
    // kept.
    if (patch.area >= least * total) coats.push_back({patch.sum / patch.area, patch.area / total});
  }
  return coats;
}

std::string Hex(Vec3 colour) {
  const glm::ivec3 bytes = glm::round(colour * 255.F);
  return fmt::format("{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

/// What a maggot shows most of: the colour of its body, and that of the edge of its outline.
struct MaggotLook {
  std::string name;
  Vec3 body;
  Vec3 edge;
};

// Gathers one look for each colour of the ordinary maggot and one for each of the five special
// kinds.
std::vector<MaggotLook> EveryMaggotLook() {
  TestLevel level;
  std::vector<MaggotLook> looks;
  const auto add = [&](const std::string& name, const Ref<RoutedMaggot>& maggot, Vec3 tint) {
    const CreatureRenderer& skin = *maggot->bodyMesh;
    const Mesh& mesh = skin.model.Get().mesh;
    const PieceMesh::Range all{0, static_cast<std::uint32_t>(mesh.indices.size())};
    // With `least` 0 no coat is dropped, so any mesh with triangles leaves at least one for `max`,
    // which must not be given an empty range.
    const std::vector<Coat> coats = CoatsOf(mesh, {&all, 1}, 0, tint);
    const Vec3 body = std::ranges::max(coats, {}, &Coat::share).colour;
    // The outline's edge is the body colour moved towards `ContourEdge` by the skin's own contour
    // strength, from 0 for none to 1 for full.
    looks.push_back({name, body, glm::mix(body, ContourEdge(body), skin.contour)});
  };
  const Ref<RoutedMaggot> normal = level.Start();
  level.Step();
  // One maggot serves for all the textures: only the tint differs, and it is passed in instead of
  // being read from the maggot.
  for (const Color& colour : Ui().maggotTextures) {
    add("maggot " + Hex(Vec3(colour)), normal, Vec3(colour));
  }
  for (const MaggotType type : {MaggotType::Special, MaggotType::Super, MaggotType::Robot,
                                MaggotType::Ninja, MaggotType::Wizard}) {
    const Ref<RoutedMaggot> maggot = level.Start(type);
    level.Step();
    add(fmt::format("maggot of kind {}", static_cast<int>(type)), maggot,
        Vec3(maggot->bodyMesh->tint));
  }
  return looks;
}

std::vector<PieceMesh::Range> Insides(const PieceMesh& solid) {
  std::vector<PieceMesh::Range> inside;
  for (const PieceMesh::Piece& piece : solid.pieces) inside.push_back(piece.inside);
  return inside;
}

TEST(ObjectColours, EveryMaggotStandsOutFromTheSkinAndInsideOfEveryObject) {
  // CIE76: about 2 can just be told apart, and beyond 25 two colours are plainly different.
  constexpr float kApart = 25;
  // Colours on less than a twentieth of an object's whole skin, or of its whole inside, are left
  // out.
  constexpr float kSurface = 0.05F;
  std::vector<std::string> models;
  for (const AnimalType kind : kAnimalsInSceneOrder) models.push_back(ModelNameOf(kind));
  for (const AnimalType kind : {AnimalType::Squid, AnimalType::Umbrella_Candy}) {
    models.push_back(ModelNameOf(kind));
  }
  for (const FruitType kind : kFoodsInSceneOrder) models.push_back(ModelNameOf(kind));
  std::vector<Deferred<PieceMesh>> meshes;
  for (const std::string& model : models) meshes.push_back(ModelPieces(model));

  const std::vector<MaggotLook> looks = EveryMaggotLook();
  // Five looks come from the special kinds, so this asks for at least six textures, and it keeps
  // the loops below from passing with nothing to compare.
  ASSERT_GE(looks.size(), 11U);
  for (std::size_t m = 0; m < models.size(); ++m) {
    const PieceMesh& solid = meshes[m].Get();
    std::vector<PieceMesh::Range> skin;
    for (const PieceMesh::Piece& piece : solid.pieces) skin.push_back(piece.skin);
    for (const auto& [side, ranges] :
         {std::pair{"skin", skin}, std::pair{"inside", Insides(solid)}}) {
      for (const Coat& coat : CoatsOf(solid.mesh, ranges, kSurface)) {
        for (const MaggotLook& look : looks) {
          // The larger of the two differences counts, so either the body or its edge may carry the
          // contrast: a body only 10 away passes if its edge is 30 away.
          EXPECT_GE(
              std::max(Difference(look.body, coat.colour), Difference(look.edge, coat.colour)),
              kApart)
              << look.name << " (" << Hex(look.body) << ") on the " << side << " of " << models[m]
              << " (" << Hex(coat.colour) << ", " << std::lround(coat.share * 100) << "%)";
        }
      }
    }
  }
}

TEST(ObjectColours, EachFoodShowsAnInsideOfItsOwn) {
  // Lower than the bar for maggots, and applied only to the colour that covers most of each
  // inside.
  constexpr float kApart = 12;
  std::vector<std::pair<std::string, Vec3>> insides;
  for (const FruitType kind : kFoodsInSceneOrder) {
    // `solid` refers to what this handle holds, so the handle is kept in a variable that outlives
    // its use.
    const Deferred<PieceMesh> held = ModelPieces(ModelNameOf(kind));
    const PieceMesh& solid = held.Get();
    const std::vector<Coat> coats = CoatsOf(solid.mesh, Insides(solid), 0);
    insides.emplace_back(ModelNameOf(kind), std::ranges::max(coats, {}, &Coat::share).colour);
  }
  for (std::size_t i = 0; i < insides.size(); ++i) {
    // Starting past `i` takes each pair once and never sets a food against itself, where the
    // difference would be 0.
    for (std::size_t j = i + 1; j < insides.size(); ++j) {
      EXPECT_GE(Difference(insides[i].second, insides[j].second), kApart)
          << insides[i].first << " (" << Hex(insides[i].second) << ") and " << insides[j].first
          << " (" << Hex(insides[j].second) << ")";
    }
  }
}

}  // namespace
}  // namespace wrigglet
