/*
 * Takes square pictures of models and lays them out as a sheet. For each sitting the model, the
 * ground, the routes and a camera are hung under one new root; the world steps once, the screen is
 * read, and its middle square is kept. Destroying the root then clears the scene for the next
 * sitting. The builders that add meshes return their triangle counts, which travel with the
 * picture.
 */
#include "studio.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "art/models.h"
#include "art/stage.h"
#include "engine/draw/camera.h"
#include "engine/draw/decal.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/piece_renderer.h"
#include "jigsaw_line_renderer.h"

namespace wrigglet {
namespace {

constexpr float kPortrait = 16.0F / 9;
constexpr Color kGround = Rgb(0xa9cf7a);
constexpr std::array kMarkingColors{Rgb(0x2a6df4), Rgb(0xe8303a), Rgb(0xffe32b), Rgb(0x9b3df0),
                                    Rgb(0x14c9c0), Rgb(0xff8a1e), Rgb(0x1d8a2f), Rgb(0xff7ad9)};

// Starts over after the last color, so any index is valid.
Color MarkingColor(std::size_t index) { return kMarkingColors[index % kMarkingColors.size()]; }

void AddGround(Node& root, float height) {
  // Two triangles that form a square of 18 by 18 around the origin.
  Mesh ground{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
    ground.vertices.push_back({{9 * corner.x, height, 9 * corner.y}, kUp, kGround});
  }
  root.AddChild().Add<MeshRenderer>(Deferred<Mesh>::Of(ground)).gloss = 0;
}

// An empty mesh gets no renderer and counts as no triangles.
std::size_t AddMesh(Node& node, const Deferred<Mesh>& mesh) {
  if (!mesh.Get().indices.empty()) node.Add<MeshRenderer>(mesh, kOutlineShadow);
  return mesh.Get().indices.size() / 3;
}

/// Each band in its own colour, which pales toward the band's last piece.
Deferred<PieceMesh> TintBands(PieceMesh mesh, const Model& model) {
  // Walks the pieces in step with the bands, so the pieces must be in band order. The mesh is a
  // copy, which leaves the model's own colors alone.
  auto piece = mesh.pieces.begin();
  for (std::size_t band = 0; band < model.bands.size(); ++band) {
    const int count = model.bands[band].count;
    for (int i = 0; i < count; ++i, ++piece) {
      // In a band of 10, the first piece has the full color and the last is 63% of the way to
      // white.
      const Vec3 color = glm::mix(MarkingColor(band), kWhite,
                                  0.7F * static_cast<float>(i) / static_cast<float>(count));
      for (std::uint32_t corner = 0; corner < piece->skin.count; ++corner) {
        mesh.mesh.vertices[mesh.mesh.indices[piece->skin.first + corner]].color = color;
      }
    }
  }
  return Deferred<PieceMesh>::Of(std::move(mesh));
}

std::size_t AddPieces(Node& root, const Sitting& sitting) {
  const Model& model = LoadModel(sitting.model);
  auto& renderer = root.AddChild().Add<PieceRenderer>();
  renderer.mesh = ModelPieces(sitting.model);
  if (sitting.tintBands) renderer.mesh = TintBands(renderer.mesh.Get(), model);

  std::size_t corners = 0;
  const auto isEaten = [&](std::size_t piece) { return static_cast<int>(piece) < sitting.eaten; };
  for (const PieceMesh::Piece& piece : renderer.mesh.Get().pieces) {
    // The size before the new entry is this piece's index, so it must be read before the next line
    // adds one.
    const bool gone = isEaten(renderer.pieces.size());
    // Eaten pieces get a node too, though an inactive one, so that nodes and pieces keep the same
    // indices.
    renderer.pieces.emplace_back(&root.AddChild())->SetActive(!gone);
    if (gone) continue;
    // The inside of a piece counts only once a neighbour is gone and lays it open.
    corners += piece.skin.count +
               (std::ranges::any_of(piece.neighbours, isEaten) ? piece.inside.count : 0);
  }
  std::size_t triangles = corners / 3 + AddMesh(root.AddChild(), RemainsMesh(sitting.model));
  for (const ModelPart& part : model.parts) {
    triangles += AddMesh(root.AddChild(part.name, part.pivot), PartMesh(sitting.model, part.name));
  }
  return triangles;
}

std::size_t AddModel(Node& root, const Sitting& sitting) {
  const std::string& name = sitting.model;
  if (sitting.small)
    return AddMesh(root.AddChild(), sitting.eaten > 0 ? SmallRemainsMesh(name) : SmallMesh(name));
  // Without bands there is nothing to eat, so the whole mesh is shown whatever `eaten` says.
  if (LoadModel(name).bands.empty()) return AddMesh(root.AddChild(), WholeMesh(name));
  return AddPieces(root, sitting);
}

void AddRoutes(Node& root, const RouteLists& lists) {
  std::size_t listIndex = 0;
  for (const auto& [name, paths] : lists) {
    // Paths of one list share a color.
    const Color color = MarkingColor(listIndex++);
    for (const PathPoints& points : paths) {
      Node& path = root.AddChild(name);
      for (const Vec3 point : points)
        path.AddChild(fmt::format("Point{}", path.ChildCount() + 1), point);
      // Marks the path's first point, so a path must have at least one.
      auto& start = path.Child(0).Add<Decal>();
      start.color = color;
      start.radius = 0.015F;
      auto& line = path.Add<JIgSawLineRenderer>();
      line.color = color;
      // Comes after the points and the color are set, since it copies both into the line.
      line.Redraw();
    }
  }
}

Bounds BoundsOf(const std::string& name) {
  const bool isEaten = !LoadModel(name).bands.empty();
  return Bounds(isEaten ? ModelPieces(name).Get().mesh : WholeMesh(name).Get());
}

void AddCamera(Node& root, const Sitting& sitting) {
  Node& node = root.AddChild("Camera", kStageCameraPosition);
  node.SetLocalEuler(kStageCameraEuler);
  auto& camera = node.Add<Camera>();
  camera.fieldOfView = kStageFieldOfView;
  if (sitting.angle) {
    constexpr float kRadiiAway = 4.7F;
    const Bounds bounds = BoundsOf(sitting.model);
    node.SetLocalEuler({*sitting.angle, 0});
    // Steps back from the centre against the view direction, so the rotation must be set first.
    // The distance grows with the radius, which makes small and large models fill the picture
    // alike.
    node.SetLocalPosition(bounds.Centre() -
                          node.LocalRotation() * kForward * kRadiiAway * bounds.Radius());
    // The model begins about 3.7 radii away, well beyond this plane.
    camera.nearClip = bounds.Radius();
  } else if (!sitting.routes.empty()) {
    constexpr float kWiderView = 44;
    constexpr float kTiltUp = 1.8F;
    // A wider view, tilted up a little, takes in more of the ground around the model. A close-up
    // keeps its own framing even if it has routes.
    camera.fieldOfView = kWiderView;
    node.SetLocalEuler({kStagePitch - kTiltUp, 0, 0});
  }
}

// Does not clip: the rectangle must fit in both images.
void Copy(const Pixels& from, glm::ivec2 corner, glm::ivec2 size, Pixels& to, glm::ivec2 place) {
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x)
      to.Set(place.x + x, place.y + y, from.At(corner.x + x, corner.y + y));
  }
}

}  // namespace

Studio::Studio(int side)
    : side_(side), graphics_({.visible = false}), world_(0, [] { return LocalTime{}; }) {
  // A side of 540 makes a screen of 540 by 960.
  world_.screen = {side, std::round(static_cast<float>(side) * kPortrait)};
}

Photograph Studio::Take(const Sitting& sitting) {
  Node& root = world_.Scene().AddChild();
  Photograph photograph{Pixels::Blank(side_, side_), AddModel(root, sitting)};
  const bool isEaten = !LoadModel(sitting.model).bands.empty();
  // A model without bands may reach below 0; the ground then drops to its lowest point so as not
  // to cut through it.
  AddGround(root, isEaten ? 0 : std::min(0.0F, BoundsOf(sitting.model).low.y));
  AddRoutes(root, sitting.routes);
  AddCamera(root, sitting);
  world_.Step(0);
  const Pixels screen = renderer_.Screenshot(world_.screen);
  // Keeps the middle square: of 960 rows with a side of 540, those from 210 to 749.
  Copy(screen, {0, (screen.height - side_) / 2}, {side_, side_}, photograph.pixels, {0, 0});
  root.Destroy();
  world_.Step(0);
  return photograph;
}

// Needs at least one picture, and all of them square and as large as the first.
Pixels MakeSheet(const std::vector<Pixels>& pictures, int columns) {
  const int side = pictures.front().width;
  const int count = static_cast<int>(pictures.size());
  // Seven pictures in 3 columns take 3 rows; two pictures make a sheet only 2 wide.
  Pixels sheet =
      Pixels::Blank(side * std::min(columns, count), side * ((count + columns - 1) / columns));
  for (int i = 0; i < count; ++i) {
    Copy(pictures[static_cast<std::size_t>(i)], {0, 0}, {side, side}, sheet,
         {i % columns * side, i / columns * side});
  }
  return sheet;
}

}  // namespace wrigglet
