/*
 * Cuts a meshed body into closed pieces, one for each cell around a centre. Skin triangles are
 * clipped to the cells they reach, and each clipped side along a wall is noted as a rim; the rims
 * then bound the cut faces, which are coloured by layer and shaded as flesh. Skin has to be shared
 * out completely before any face is made, because only then are the rims whole. All pieces end up
 * in one mesh, as ranges of its indices, with every skin before the first inside.
 */
#include "art/mesher/piece_mesher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <meshoptimizer.h>

#include "art/mesher/cells.h"
#include "art/mesher/cut_face.h"
#include "art/mesher/mesher.h"
#include "engine/base/parallel.h"

namespace wrigglet {
namespace {

using Corners = std::array<Vertex, 3>;

/// What the flesh's colour is raised to in the cleft between two lumps: deeper, not greyer.
constexpr float kCleftDepth = 1.55F;
constexpr float kCleftShade = 0.9F;
constexpr std::size_t kLeastPiecesAThread = 16;

/// What a piece has gathered so far. Triangles are runs of three vertices.
struct Share {
  std::vector<Vertex> skin;
  /// For each wall of its cell.
  std::vector<std::vector<RimEdge>> rims;
};

/// The vertex at a point of a triangle.
Vertex Interpolate(const Corners& triangle, FinePoint point) {
  Vertex vertex{point, Vec3{0}, Vec3{0}, triangle[0].tinted};
  float total = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    // A corner is handed back unchanged, since even a tiny difference from the weighing would keep
    // it from being merged with its equals.
    if (vertex.position == triangle[i].position) return triangle[i];
    const FinePoint b = triangle[(i + 1) % 3].position;
    const FinePoint c = triangle[(i + 2) % 3].position;
    // Each corner weighs as much as the area opposite to it, which makes it 1 at that corner and 0
    // on the far side, once divided by the total.
    const auto weight = static_cast<float>(glm::length(glm::cross(b - point, c - point)));
    vertex.normal += weight * triangle[i].normal;
    vertex.color += weight * triangle[i].color;
    total += weight;
  }
  // A triangle without area has no weights to divide by.
  if (total == 0) return {point, triangle[0].normal, triangle[0].color, triangle[0].tinted};
  // Rounded, so that the triangles on both sides of an edge come to share the vertex.
  constexpr float kSteps = 1024;
  vertex.normal = glm::round(vertex.normal / total * kSteps) / kSteps;
  vertex.color = glm::round(vertex.color / total * kSteps) / kSteps;
  return vertex;
}

/// Adds triangles to a mesh, merging the vertices that are equal.
PieceMesh::Range AddTriangles(Mesh& mesh, const std::vector<Vertex>& corners) {
  // Merging lowers the number of vertices but not of indices, so the count is known beforehand.
  // Without triangles the range is empty but still has a valid start.
  const PieceMesh::Range range{static_cast<std::uint32_t>(mesh.indices.size()),
                               static_cast<std::uint32_t>(corners.size())};
  if (corners.empty()) return range;
  Mesh welded{.indices = std::vector<std::uint32_t>(corners.size())};
  // Without an index list the corners are taken in order. Each gets the number of its distinct
  // vertex, so these numbers serve directly as the indices of the welded mesh.
  welded.vertices.resize(meshopt_generateVertexRemap(welded.indices.data(), nullptr, corners.size(),
                                                     corners.data(), corners.size(),
                                                     sizeof(Vertex)));
  for (std::size_t i = 0; i < corners.size(); ++i) welded.vertices[welded.indices[i]] = corners[i];
  Append(mesh, welded);
  return range;
}

// Centres, cells, shares and pieces all use the same index. The model is only referred to and must
// outlive the run.
class PieceMesher {
 public:
  PieceMesher(const Model& model, const std::vector<PiecePlace>& places)
      : model_(model), body_(model.body.shape), shares_(places.size()) {
    for (const PiecePlace& place : places) centres_.push_back(place.centre);
    const Bounds bounds = body_.Box();
    const Vec3 margin = bounds.Size() / 20.0F;
    // The outer walls stand a twentieth of the size away from the body's box, so the skin does not
    // lie on them.
    cells_ = DivideSpace(centres_, {bounds.low - margin, bounds.high + margin});
    for (std::size_t i = 0; i < cells_.size(); ++i) shares_[i].rims.resize(cells_[i].size());
    for (const ShapeStroke& stroke : body_.strokes) {
      // Strokes with inside colours A, B, A get 0, 1, 0, so no border is cut between fillings that
      // look the same.
      const auto same = std::ranges::find(body_.strokes, stroke.inside, &ShapeStroke::inside);
      fillings_.push_back(static_cast<std::uint32_t>(same - body_.strokes.begin()));
    }
  }

  PieceMesh Run() {
    ShareOutSkin(MeshFigure(model_.body, model_.body.triangles));
    PieceMesh result;
    result.pieces.resize(centres_.size());
    for (std::size_t i = 0; i < centres_.size(); ++i) {
      result.pieces[i].centre = centres_[i];
      result.pieces[i].skin = AddTriangles(result.mesh, shares_[i].skin);
    }
    std::vector<std::vector<Vertex>> insides(centres_.size());
    // Each task touches only the rims, neighbours and inside of its own piece. The mesh is shared,
    // so adding to it waits until all are done.
    ParallelFor(centres_.size(), kLeastPiecesAThread, [&](std::size_t i) {
      insides[i] = Flesh(CutFaces(i, result.pieces[i].neighbours), centres_[i]);
    });
    for (std::size_t i = 0; i < centres_.size(); ++i) {
      result.pieces[i].inside = AddTriangles(result.mesh, insides[i]);
    }
    return result;
  }

 private:
  void ShareOutSkin(const FigureMesh& skin) {
    std::vector<std::size_t> carriers;
    for (const Shape& detail : model_.body.details) {
      // A detail is not cut: all of it goes to the piece nearest to where its first solid begins.
      // It needs at least one stroke.
      carriers.push_back(NearestCentre(centres_, detail.strokes[0].solid.FirstPoint()));
    }
    for (std::size_t t = 0; t < skin.details.size(); ++t) {
      Corners triangle;
      for (std::size_t i = 0; i < 3; ++i)
        triangle[i] = skin.mesh.vertices[skin.mesh.indices[3 * t + i]];
      if (skin.details[t] == FigureMesh::kSkin) {
        ShareOut(triangle);
      } else {
        std::vector<Vertex>& carrier =
            shares_[carriers[static_cast<std::size_t>(skin.details[t])]].skin;
        carrier.insert(carrier.end(), triangle.begin(), triangle.end());
      }
    }
  }

  /// Gives each cell its part of the triangle, going from cell to cell through the walls it
  /// crosses.
  void ShareOut(const Corners& triangle) {
    const Polygon whole{{{triangle[0].position}, {triangle[1].position}, {triangle[2].position}}};
    std::vector<std::size_t> reached{NearestCentre(centres_, triangle[0].position)};
    // The list grows while it is walked, so this goes by index. A cell enters only once, which is
    // what ends the loop.
    for (std::size_t next = 0; next < reached.size(); ++next) {
      const Cell& cell = cells_[reached[next]];
      Share& share = shares_[reached[next]];
      // Each cell clips the whole triangle, not what others have left, so the order of the cells
      // does not matter.
      const std::vector<Polygon::Corner> part = Clip(whole, cell).corners;
      for (std::size_t i = 0; i < part.size(); ++i) {
        if (i >= 2) {
          for (const std::size_t corner : {std::size_t{0}, i - 1, i}) {
            share.skin.push_back(Interpolate(triangle, part[corner].point));
          }
        }
        if (part[i].wall == Polygon::kNoWall) continue;
        const auto wall = static_cast<std::size_t>(part[i].wall);
        if (cell[wall].neighbour == Wall::kNobody) continue;
        // Turned round, because two faces that share an edge run along it in opposite directions.
        share.rims[wall].push_back({part[(i + 1) % part.size()].point, part[i].point});
        const auto neighbour = static_cast<std::size_t>(cell[wall].neighbour);
        if (std::ranges::count(reached, neighbour) == 0) reached.push_back(neighbour);
      }
    }
  }

  Surface CutFaces(std::size_t piece, std::vector<std::uint16_t>& neighbours) {
    Surface faces;
    for (std::size_t i = 0; i < cells_[piece].size(); ++i) {
      const Wall& wall = cells_[piece][i];
      if (wall.neighbour == Wall::kNobody) continue;
      const std::size_t before = faces.triangles.size();
      // The rims are moved out, so this works only once for each piece.
      AddCutFace(faces, wall, std::move(shares_[piece].rims[i]), body_);
      // Cells may share a wall without any body there; only a wall that got triangles makes two
      // pieces neighbours.
      if (faces.triangles.size() > before)
        neighbours.push_back(static_cast<std::uint16_t>(wall.neighbour));
    }
    CutAlongBorders(faces, [&](Vec3 point) { return LayerAt(point); });
    return faces;
  }

  /// The index of a rind, or after those of a stroke.
  std::uint32_t LayerAt(Vec3 point) const {
    const float depth = model_.rinds.empty() ? 0 : -body_.Distance(point);
    std::uint32_t layer = 0;
    for (const Rind& rind : model_.rinds) {
      // Needs the rinds sorted from shallow to deep. With depths 0.02 and 0.05, a point 0.03 deep
      // is in layer 1, and one 0.1 deep gets 2 plus its filling.
      if (depth < rind.depth) return layer;
      ++layer;
    }
    return layer + fillings_[body_.FillingAt(point)];
  }

  Vec3 LayerColor(std::uint32_t layer) const {
    const std::size_t rinds = model_.rinds.size();
    return layer < rinds ? model_.rinds[layer].color : body_.strokes[layer - rinds].inside;
  }

  /// Shades the cut faces as one round lump: bright where it swells, deep in the clefts around it.
  std::vector<Vertex> Flesh(const Surface& faces, Vec3 centre) const {
    float nearest = std::numeric_limits<float>::max();
    float farthest = 0;
    for (const Vec3 point : faces.points) {
      nearest = std::min(nearest, glm::distance(point, centre));
      farthest = std::max(farthest, glm::distance(point, centre));
    }
    std::vector<Vertex> corners;
    for (const Surface::Triangle& triangle : faces.triangles) {
      const Vec3 color = LayerColor(triangle.label);
      // The power lowers weak channels more than strong ones: 0.9 becomes about 0.76, but 0.5
      // about 0.31, so the hue grows richer.
      const Vec3 cleft = glm::pow(color, Vec3{kCleftDepth}) * kCleftShade;
      for (const std::uint32_t corner : triangle.corners) {
        const Vec3 point = faces.points[corner];
        // The small addition keeps the range from being empty when all points are equally far
        // away.
        const float depth =
            glm::smoothstep(nearest, farthest + 1e-6F, glm::distance(point, centre));
        // The normal points away from the centre instead of standing upright on the face, which
        // makes flat cuts look round.
        corners.push_back({point, glm::normalize(point - centre), glm::mix(color, cleft, depth)});
      }
    }
    return corners;
  }

  const Model& model_;
  const Shape& body_;
  std::vector<Vec3> centres_;
  std::vector<Cell> cells_;
  std::vector<Share> shares_;
  /// For each stroke, the first that has the same colour inside.
  std::vector<std::uint32_t> fillings_;
};

}  // namespace

PieceMesh MeshPieces(const Model& model, const std::vector<PiecePlace>& places) {
  return PieceMesher(model, places).Run();
}

}  // namespace wrigglet
