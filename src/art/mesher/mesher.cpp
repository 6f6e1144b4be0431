/*
 * Meshes a figure in stages that share one labelled surface. Every shape is traced, cut where its
 * coats meet and appended; the whole is thinned, moved back onto the shapes, and then refined in
 * rounds where edges look most wrong. A triangle's label is an index into the list of coats, and a
 * point together with a label names one vertex, so a point on a border has a vertex for each side.
 * Points must be settled before the first shading, because vertices keep a copy of their position.
 */
#include "art/mesher/mesher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <unordered_set>

#include "art/mesher/surface.h"
#include "art/mesher/trace.h"
#include "engine/base/parallel.h"

namespace wrigglet {
namespace {

/// The share of a budget that goes to the form. The rest is spent on shading and borders.
constexpr float kFormShare = 0.68F;
constexpr int kRefiningRounds = 3;
/// A smaller error in a colour or a normal is not worth a triangle.
constexpr float kVisibleError = 0.03F;
/// What a colour is multiplied by in the deepest crease: warm, so that shadows do not look dirty.
constexpr Vec3 kCreaseShade{0.62F, 0.5F, 0.52F};

/// What a triangle's label stands for.
struct Coat {
  const Shape* shape;
  // The first stroke that was given this label; it stands for all the others that share it.
  std::size_t stroke;
  int detail;
};

bool LookAlike(const ShapeStroke& a, const ShapeStroke& b) {
  return a.color == b.color && a.tinted == b.tinted;
}

// Good for one run, since the vertices are moved out at the end. It refers to the figure and its
// shapes, which must outlive it.
class Mesher {
 public:
  Mesher(const Figure& figure, int triangles) : figure_(figure), budget_(triangles) {
    Bounds bounds = figure.shape.Box();
    for (const Shape& detail : figure.details) bounds.Include(detail.Box());
    size_ = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
  }

  FigureMesh Run() {
    // The budget sets how many grains span the figure: 2500 triangles give 110, while 400 would
    // give 44 and are raised to 56.
    const float grain =
        size_ / std::clamp(2.2F * std::sqrt(static_cast<float>(budget_)), 56.0F, 180.0F);
    AddShape(figure_.shape, FigureMesh::kSkin, grain);
    for (std::size_t i = 0; i < figure_.details.size(); ++i) {
      AddShape(figure_.details[i], static_cast<int>(i), grain);
    }
    Thin(surface_, static_cast<int>(kFormShare * static_cast<float>(budget_)));
    // This has to come before refining, which shades vertices from the settled points.
    SettleOnShapes();
    for (int round = kRefiningRounds; round > 0; --round) {
      // A split edge turns two triangles into four, hence the 2. With 800 triangles to spare, the
      // rounds split 133, 133 and 134 edges. If thinning ended above the budget, the number is
      // negative and nothing is split.
      Refine((budget_ - std::ssize(surface_.triangles)) / (2 * round));
    }
    return Emit();
  }

 private:
  /// Fine enough for the thinnest solid, as far as that is affordable.
  static float GrainFor(const Shape& shape, bool isDetail, float usual) {
    float finest = 2 * usual;
    bool isPainted = false;
    for (const ShapeStroke& stroke : shape.strokes) {
      if (stroke.effect == ShapeStroke::Effect::Add)
        finest = std::min(finest, stroke.solid.Fineness());
      isPainted |= stroke.effect != ShapeStroke::Effect::Add;
    }
    if (!isDetail) return std::clamp(finest, 0.7F * usual, usual);
    // The detail's own length sets a floor, so a very thin solid cannot demand endless grains.
    // With a fineness of 0.06 and a length of 1, form asks for about 0.027 and paint for about
    // 0.016; a painted detail gets the smaller.
    const float length = glm::length(shape.Box().Size());
    const float forForm = std::max(finest / 2.2F, length / 200);
    const float forPaint = std::max(finest / 6, length / 64);
    return isPainted ? std::min(forForm, forPaint) : forForm;
  }

  void AddShape(const Shape& shape, int detail, float usualGrain) {
    if (std::ranges::count(shape.strokes, ShapeStroke::Effect::Add, &ShapeStroke::effect) == 0)
      return;
    const std::vector<std::uint32_t> labels = LabelStrokes(shape, detail);
    Surface traced = Trace(shape, GrainFor(shape, detail != FigureMesh::kSkin, usualGrain));
    // Cut before appending, since these labels are looked up by the strokes of this shape alone.
    CutAlongBorders(traced, [&](Vec3 point) { return labels[shape.CoatAt(point)]; });
    surface_.Append(traced);
  }

  /// Strokes that look alike share a label, unless soft paint comes between them.
  std::vector<std::uint32_t> LabelStrokes(const Shape& shape, int detail) {
    std::vector<std::uint32_t> labels;
    // Sharing starts after the coats of earlier shapes, so a label belongs to one shape and its
    // stroke index is valid there.
    std::size_t firstShared = coats_.size();
    for (const ShapeStroke& stroke : shape.strokes) {
      std::size_t label = firstShared;
      while (label < coats_.size() && !LookAlike(shape.strokes[coats_[label].stroke], stroke))
        ++label;
      if (label == coats_.size()) coats_.push_back({&shape, labels.size(), detail});
      labels.push_back(static_cast<std::uint32_t>(label));
      // Red, blue, red become 0, 1, 0, but 0, 1, 2 if the blue is soft: the upper red must not
      // merge with the red below it.
      if (stroke.effect == ShapeStroke::Effect::Paint && stroke.softness > 0)
        firstShared = coats_.size();
    }
    return labels;
  }

  void SettleOnShapes() {
    std::vector<const Shape*> shapes(surface_.points.size());
    // Shapes were appended with points of their own, so all triangles at a point agree on its
    // shape.
    for (const Surface::Triangle& triangle : surface_.triangles) {
      for (const std::uint32_t corner : triangle.corners)
        shapes[corner] = coats_[triangle.label].shape;
    }
    ParallelFor(shapes.size(), kLeastPointsAThread, [&](std::size_t point) {
      surface_.points[point] = shapes[point]->Project(surface_.points[point]);
    });
  }

  /// From 0 in the open to 1 in a deep crease.
  float Occlusion(Vec3 point, Vec3 normal) const {
    float occlusion = 0;
    for (const float fraction : {0.015F, 0.04F, 0.08F}) {
      const float reach = fraction * size_;
      // In the open, the distance at the end of the probe equals its reach and adds nothing; if it
      // is only half the reach, 0.5 is added. Two fully blocked probes out of three already make
      // the deepest crease.
      occlusion +=
          std::clamp(1 - figure_.shape.Distance(point + normal * reach) / reach, 0.0F, 1.0F);
    }
    return std::min(occlusion / 2, 1.0F);
  }

  Vertex Shade(Vec3 point, std::uint32_t label) const {
    const Coat& coat = coats_[label];
    const Vec3 normal = coat.shape->Normal(point);
    // A detail is half buried, and the darkness of its hidden half would creep over the rest.
    const float occlusion = coat.detail == FigureMesh::kSkin ? Occlusion(point, normal) : 0;
    const Vec3 shade = glm::mix(Vec3{1}, kCreaseShade, occlusion);
    // The colour comes from the label's stroke, not from whichever stroke is found at the point,
    // so both sides of a border keep their own colour right up to it.
    return {point, normal, coat.shape->ColorAt(point, coat.stroke) * shade,
            coat.shape->strokes[coat.stroke].tinted};
  }

  static std::uint64_t VertexKey(std::uint64_t point, std::uint32_t label) {
    // The point fills the upper half and the label the lower, so two corners cannot collide.
    return point << 32 | label;
  }

  /// Gives a vertex to every corner that has none.
  void ShadeNewCorners() {
    using Corner = std::pair<std::uint32_t, std::uint32_t>;
    std::vector<Corner> corners;
    for (const Surface::Triangle& triangle : surface_.triangles) {
      for (const std::uint32_t point : triangle.corners) {
        // The place this vertex will have once the new ones are added at the end. It holds only
        // because they are added in the order of the corners.
        const std::size_t index = vertices_.size() + corners.size();
        if (vertexIndices_.try_emplace(VertexKey(point, triangle.label), index).second)
          corners.emplace_back(point, triangle.label);
      }
    }
    const std::vector<Vertex> shaded = ParallelMap(
        corners, kLeastPointsAThread,
        [&](Corner corner) { return Shade(surface_.points[corner.first], corner.second); });
    vertices_.insert(vertices_.end(), shaded.begin(), shaded.end());
  }

  std::uint32_t VertexFor(std::uint32_t point, std::uint32_t label) const {
    // Throws if the corner has not been shaded yet, so new corners must be shaded first.
    return vertexIndices_.at(VertexKey(point, label));
  }

  struct Midpoint {
    std::uint64_t edge;
    Vec3 point;
    // Gains from shading and from borders are sorted in one list, so their weights must stay in
    // proportion.
    float gain;
  };

  /// One of the two triangles at an edge.
  struct Side {
    std::uint32_t label;
    std::uint32_t opposite;
  };

  /// How much better an edge would look with a corner in its middle.
  Midpoint WeighShading(std::uint32_t from, std::uint32_t to, std::uint32_t label) const {
    constexpr float kNormalWeight = 0.4F;
    const Vertex a = vertices_[VertexFor(from, label)];
    const Vertex b = vertices_[VertexFor(to, label)];
    const Vertex middle =
        Shade(coats_[label].shape->Project((a.position + b.position) / 2.0F), label);
    const float error = glm::distance(middle.color, (a.color + b.color) / 2.0F) +
                        kNormalWeight * glm::distance(middle.normal, (a.normal + b.normal) / 2.0F);
    // Errors below the visible one come out negative and are dropped later. An error of 0.13 on an
    // edge of length 0.5 gives 0.05.
    return {EdgeKey(from, to), middle.position,
            (error - kVisibleError) * glm::distance(a.position, b.position)};
  }

  /// The middle of a straight border between two colours, moved to where the border truly runs. It
  /// stays within one of the two triangles, so neither can fold over.
  Midpoint WeighBorder(std::uint32_t from, std::uint32_t to,
                       const std::array<Side, 2>& sides) const {
    constexpr float kFarthest = 0.75F;
    constexpr int kHalvings = 6;
    constexpr float kBorderWeight = 260;
    const Shape& shape = *coats_[sides[0].label].shape;
    const auto looksLike = [&](Vec3 point, const Side& side) {
      return LookAlike(shape.strokes[shape.CoatAt(shape.Project(point))],
                       shape.strokes[coats_[side.label].stroke]);
    };
    const Vec3 start = surface_.points[from];
    const Vec3 end = surface_.points[to];
    const Vec3 middle = (start + end) / 2.0F;
    // The side whose triangle covers ground of the other colour. If the middle looks like side 0,
    // the border truly runs inside triangle 1, and the search goes towards that triangle's far
    // corner.
    const Side& trespasser = sides[looksLike(middle, sides[0]) ? 1 : 0];
    const Side& owner = sides[&trespasser == sides.data() ? 1 : 0];
    Vec3 near = middle;
    Vec3 far = glm::mix(middle, surface_.points[trespasser.opposite], kFarthest);
    // Near stays on the owner's ground and far beyond it; six halvings leave 1/64 of the first
    // distance between them.
    for (int halving = 0; halving < kHalvings; ++halving) {
      const Vec3 between = (near + far) / 2.0F;
      (looksLike(between, owner) ? near : far) = between;
    }
    // Twice the area that has the wrong colour now. A border that is already straight gives 0, and
    // then no split is proposed.
    const float area = glm::length(glm::cross(near - middle, end - start));
    return {EdgeKey(from, to), shape.Project(near), kBorderWeight * area / size_};
  }

  struct Edge {
    std::uint32_t from;
    std::uint32_t to;
    std::array<Side, 2> sides;
  };

  Midpoint Weigh(const Edge& edge) const {
    const std::uint32_t label = edge.sides[0].label;
    return label == edge.sides[1].label ? WeighShading(edge.from, edge.to, label)
                                        : WeighBorder(edge.from, edge.to, edge.sides);
  }

  std::vector<Edge> FindNewEdges() {
    std::vector<Edge> edges;
    std::unordered_map<std::uint64_t, Side> halves;
    for (const Surface::Triangle& triangle : surface_.triangles) {
      for (std::size_t i = 0; i < 3; ++i) {
        const std::uint32_t from = triangle.corners[i];
        const std::uint32_t to = triangle.corners[(i + 1) % 3];
        const Side side{triangle.label, triangle.corners[(i + 2) % 3]};
        const auto half = halves.try_emplace(EdgeKey(from, to), side);
        // The first triangle at an edge only leaves its side here; the second completes the pair.
        // An edge with a single triangle is therefore never proposed, nor is one that was weighed
        // in an earlier round.
        if (half.second || !weighed_.insert(EdgeKey(from, to)).second) continue;
        edges.push_back({from, to, {side, half.first->second}});
      }
    }
    return edges;
  }

  void WeighNewEdges() {
    ShadeNewCorners();
    const auto weigh = [this](const Edge& edge) { return Weigh(edge); };
    for (const Midpoint& midpoint : ParallelMap(FindNewEdges(), kLeastPointsAThread, weigh)) {
      if (midpoint.gain > 0) midpoints_.push_back(midpoint);
    }
  }

  /// Splits the edges that look most wrong.
  void Refine(std::ptrdiff_t edges) {
    if (edges <= 0) return;
    WeighNewEdges();
    // The best come last, where they are cheap to take off. What is left over stays in the list
    // and competes again in the next round.
    std::ranges::stable_sort(midpoints_, {}, &Midpoint::gain);
    EdgeSplits splits;
    for (; !midpoints_.empty() && std::ssize(splits) < edges; midpoints_.pop_back()) {
      splits[midpoints_.back().edge] = surface_.AddPoint(midpoints_.back().point);
    }
    SplitEdges(surface_, splits);
  }

  /// The normals just inside its corners.
  std::array<Vec3, 3> InnerNormals(const Surface::Triangle& triangle) const {
    constexpr float kStepInward = 0.2F;
    Vec3 middle{0};
    for (const std::uint32_t corner : triangle.corners) middle += surface_.points[corner] / 3.0F;
    std::array<Vec3, 3> normals{};
    std::ranges::transform(triangle.corners, normals.begin(), [&](std::uint32_t corner) {
      return coats_[triangle.label].shape->Normal(
          glm::mix(surface_.points[corner], middle, kStepInward));
    });
    return normals;
  }

  /// On a sharp edge each side needs a normal of its own, or the edge would smear across the face.
  std::uint32_t CornerAt(std::uint32_t shared, Vec3 innerNormal) {
    constexpr float kLeastAgreement = 0.93F;
    // For unit normals this is an angle of about 21.6 degrees. The shared vertex is left as it is,
    // since other triangles may use it.
    if (glm::dot(innerNormal, vertices_[shared].normal) > kLeastAgreement) return shared;
    Vertex own = vertices_[shared];
    own.normal = innerNormal;
    vertices_.push_back(own);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  }

  FigureMesh Emit() {
    // The last round of splits has left corners without a vertex.
    ShadeNewCorners();
    const auto normals =
        ParallelMap(surface_.triangles, kLeastPointsAThread,
                    [this](const auto& triangle) { return InnerNormals(triangle); });
    FigureMesh result;
    // One after another, because a corner with its own normal makes the list of vertices grow. New
    // ones go to the end, so the indices already handed out stay valid.
    for (std::size_t t = 0; t < normals.size(); ++t) {
      const Surface::Triangle& triangle = surface_.triangles[t];
      for (std::size_t i = 0; i < 3; ++i) {
        const std::uint32_t shared = VertexFor(triangle.corners[i], triangle.label);
        result.mesh.indices.push_back(CornerAt(shared, normals[t][i]));
      }
      result.details.push_back(coats_[triangle.label].detail);
    }
    result.mesh.vertices = std::move(vertices_);
    return result;
  }

  const Figure& figure_;
  int budget_;
  float size_ = 0;
  std::vector<Coat> coats_;
  Surface surface_;
  std::unordered_set<std::uint64_t> weighed_;
  std::vector<Midpoint> midpoints_;
  std::vector<Vertex> vertices_;
  std::unordered_map<std::uint64_t, std::uint32_t> vertexIndices_;
};

}  // namespace

FigureMesh MeshFigure(const Figure& figure, int triangles) {
  return Mesher(figure, triangles).Run();
}

void Append(Mesh& mesh, const Mesh& more, Vec3 shift) {
  // Taken before the vertices are added: with 100 in the mesh, index 3 becomes 103. The two meshes
  // must be different objects, as one grows while the other is read.
  const auto offset = static_cast<std::uint32_t>(mesh.vertices.size());
  for (Vertex vertex : more.vertices) {
    vertex.position += shift;
    mesh.vertices.push_back(vertex);
  }
  for (const std::uint32_t index : more.indices) mesh.indices.push_back(index + offset);
}

}  // namespace wrigglet
