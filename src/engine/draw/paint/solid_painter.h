// Draws meshes, crowds of creatures and partly eaten solids.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/bounds.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/gl/objects.h"
#include "engine/draw/overlay.h"
#include "engine/draw/paint/asset_cache.h"
#include "engine/draw/paint/piece_sorter.h"
#include "engine/draw/paint/solid_shaders.h"

namespace wrigglet {

class SolidPainter {
 public:
  enum class Finish { Opaque, SeeThrough };
  /// Of an eaten solid: its whole pieces, those that are going, or both.
  enum class Pieces { Whole, Going, All };
  /// Without a GPU the driver sets up every triangle of a scene on this thread before its
  /// rasteriser threads start on any of it. So a long draw of one mesh is handed to them in parts
  /// of about this many triangles, a draw each, and they draw one part while this thread sets up
  /// the next.
  static constexpr std::size_t kTrianglesAPart = 10'000;

  explicit SolidPainter(DrawCounts& counts);

  /// For the draws that follow. Nothing below `floorY` is drawn.
  void SetView(const View& view, std::optional<float> floorY);
  /// Draws those of `solids` that have this finish and are in view, one draw a mesh, or one a
  /// part where the mesh's draw is long (see `kTrianglesAPart`).
  void Paint(std::span<const Solid> solids, Finish finish);
  void Paint(const EatenSolid& eaten, Pieces which = Pieces::All);

  /// Leaves out of the draws that follow the solids wholly outside this part of the view, given
  /// from -1 to 1 as in clip space; their shadows and the eaten solids are still drawn.
  void SetWindow(Vec2 low, Vec2 high);

  /// In the mesh's own space.
  const Bounds& BoundsOf(const Solid& solid);
  bool InView(const Solid& solid) { return InWindow(solid, Vec2(-1), Vec2(1)); }

  void EndFrame();

 private:
  bool InWindow(const Solid& solid, Vec2 low, Vec2 high);
  /// Whether any of it could lie below the floor.
  FloorCut CutFor(const Solid& solid);
  const gl::Program& RigidFor(FloorCut cut) const {
    return rigid_.at(static_cast<std::size_t>(cut));
  }

  struct Instance {
    Vec4 placeAndGloss;
    Vec4 rotation;
    Vec4 scaleAndPose;
    Color tint;
    float contour;
  };

  /// A mesh as OpenGL holds it.
  struct Geometry {
    explicit Geometry(const Mesh& mesh);
    void SetIndices(std::span<const std::uint32_t> list, GLenum usage);

    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    gl::Buffer instances;
    gl::VertexArray inputs;
    std::size_t indexCount = 0;
  };

  struct Poses {
    explicit Poses(const CreatureModel& model);

    gl::Texture texture;
  };

  /// Which triangles are drawn changes as the solid is eaten, so the two are kept together.
  struct SortedPieces {
    explicit SortedPieces(const PieceMesh& solid) : sorter(solid), whole(solid.mesh) {}

    PieceSorter sorter;
    Geometry whole;
  };

  void PaintBatch(std::span<const Solid* const> batch, FloorCut cut);
  void Draw(Geometry& geometry, std::span<const Solid* const> batch);
  /// Only `count` of its indices, from `start`.
  void Draw(Geometry& geometry, std::span<const Solid* const> batch, std::size_t start,
            std::size_t count);

  DrawCounts* counts_;
  View view_;
  Vec2 windowLow_{-1};
  Vec2 windowHigh_{1};
  std::optional<float> floorY_;
  /// Uncut and cut, in the order of `FloorCut`.
  std::array<gl::Program, 2> rigid_;
  std::array<gl::Program, 2> creature_;
  AssetCache<Bounds> bounds_;
  AssetCache<Geometry> geometry_;
  /// The model keeps no copy of what is uploaded, so these last as long as it does.
  AssetCache<Poses> poses_{AssetCache<Poses>::Keep::WhileAlive};
  AssetCache<SortedPieces> pieces_;
  Geometry shrinking_{Mesh{}};
  /// Uncut and cut.
  std::array<std::vector<const Solid*>, 2> chosen_;
  std::vector<Instance> instances_;
};

}  // namespace wrigglet
