#include "engine/draw/paint/rehearsal.h"

#include <array>
#include <bit>

#include <glm/ext/matrix_transform.hpp>

#include "engine/draw/creature_model.h"

namespace wrigglet {
namespace {

constexpr Color kBackground = Rgb(0x808080);
constexpr float kBlurredSize = 2;

/// A small triangle lying on the ground, seen from above.
Mesh Triangle() {
  Mesh mesh;
  for (const Vec3 corner : {Vec3{-0.5F, 0.2F, -0.5F}, Vec3{0, 0.2F, 0.5F}, Vec3{0.5F, 0.2F, 0}}) {
    mesh.vertices.push_back({.position = corner});
  }
  mesh.indices = {0, 1, 2};
  return mesh;
}

PieceMesh OnePiece() {
  PieceMesh solid{.mesh = Triangle()};
  solid.pieces.push_back({.skin = {0, 3}});
  return solid;
}

View FromAbove() {
  return {.viewProjection = glm::rotate(Mat4(1), glm::radians(90.0F), Vec3{1, 0, 0}),
          .position = {0, 5, 0},
          .orthographic = true};
}

}  // namespace

/// Made once, and shared by every scene, as a level's meshes are by its frames.
struct Rehearsal::Props {
  Deferred<Mesh> mesh = Deferred<Mesh>::Of(Triangle());
  Deferred<CreatureModel> creature = Deferred<CreatureModel>::Of(BakeCreature(Triangle(), {}));
  Deferred<PieceMesh> pieces = Deferred<PieceMesh>::Of(OnePiece());

  Solid Rigid(Shadow::Kind shadow = Shadow::Kind::None) const {
    return {.asset = AssetKey::Of(mesh), .mesh = &mesh.Get(), .shadow = {.kind = shadow}};
  }
  Solid Creature() const {
    return {
        .asset = AssetKey::Of(creature), .mesh = &creature.Get().mesh, .creature = &creature.Get()};
  }
  EatenSolid Eaten() const {
    return {.solid = {.asset = AssetKey::Of(pieces), .mesh = &pieces.Get().mesh},
            .pieces = &pieces.Get(),
            .sizes = {0.5F}};
  }
  static Sprite Spot() {
    return {.shape = SpriteShape::Glow, .right = {0.3F, 0, 0}, .up = {0, 0, 0.3F}};
  }
};

namespace {

struct Scene {
  void (*add)(DrawList& list, const Rehearsal::Props& props);
  /// Painted into a part of the picture, where scenery is not kept.
  bool isInPart = false;
  /// Painted again in a step of its own, as in a frame after one in which nothing in it moved.
  bool standsStill = false;
};

constexpr Viewport kPart{.size = {0.5F, 1}};

/// Tilted, so that it crosses the floor that the scenery makes.
Solid Sunk(Solid solid) {
  solid.placement.rotation = glm::angleAxis(glm::radians(-30.0F), Vec3{1, 0, 0});
  return solid;
}

// Each adds one way of drawing to those before, or two at most, so that a frame can afford a
// scene. The first only sums the samples up. Scenery is painted, then painted and kept, then
// shown as kept, so it comes three times.
constexpr std::array<Scene, 15> kScenes{{
    {[](DrawList& /*list*/, const Rehearsal::Props& /*props*/) {}},
    {[](DrawList& list, const Rehearsal::Props& props) {
       list.scenery.solids.push_back(props.Rigid());
     },
     true},
    {[](DrawList& list, const Rehearsal::Props& props) {
      list.scenery.solids.push_back(props.Rigid());
    }},
    {[](DrawList& list, const Rehearsal::Props& props) {
      list.scenery.solids.push_back(props.Rigid());
    }},
    {[](DrawList& list, const Rehearsal::Props& props) {
      list.middle.solids.push_back(props.Creature());
    }},
    {[](DrawList& list, const Rehearsal::Props& props) {
      list.middle.eatenSolids.push_back(props.Eaten());
    }},
    {[](DrawList& list, const Rehearsal::Props& /*props*/) {
      list.middle.decals.push_back(Rehearsal::Props::Spot());
    }},
    {[](DrawList& list, const Rehearsal::Props& /*props*/) {
      list.middle.particles.push_back(Rehearsal::Props::Spot());
    }},
    {[](DrawList& list, const Rehearsal::Props& props) {
      list.middle.solids.push_back(props.Rigid());
    }},
    {[](DrawList& list, const Rehearsal::Props& props) {
      list.middle.solids.push_back(props.Rigid(Shadow::Kind::Blob));
    }},
    {[](DrawList& list, const Rehearsal::Props& props) {
      list.middle.solids.push_back(props.Rigid(Shadow::Kind::Outline));
    }},
    {[](DrawList& list, const Rehearsal::Props& props) {
      Solid glass = props.Rigid();
      glass.tint.a = 0.5F;
      list.front.solids.push_back(glass);
    }},
    {[](DrawList& list, const Rehearsal::Props& props) {
      list.scenery.solids.push_back(props.Rigid());
      list.middle.solids.push_back(Sunk(props.Creature()));
      EatenSolid eaten = props.Eaten();
      eaten.solid = Sunk(eaten.solid);
      list.middle.eatenSolids.push_back(eaten);
    }},
    {[](DrawList& list, const Rehearsal::Props& /*props*/) { list.blurSize = kBlurredSize; }},
    {[](DrawList& list, const Rehearsal::Props& props) {
       list.scenery.solids.push_back(props.Rigid());
       list.middle.solids.push_back(props.Rigid());
       list.middle.eatenSolids.push_back(props.Eaten());
     },
     false, true},
}};

}  // namespace

Rehearsal::Rehearsal(int first, int end)
    : props_(std::make_unique<Props>()), next_(first), end_(end) {}
Rehearsal::~Rehearsal() = default;

bool Rehearsal::DrawNext(ViewPainter& views, ScreenPainter& screen, glm::ivec2 worldSize) {
  if (next_ >= end_) return false;
  const glm::ivec2 size = Miniature(worldSize);
  if (!world_ || world_->Size() != size) {
    world_.emplace(size);
    frame_.emplace(size);
    under_.emplace(size, GL_LINEAR, gl::Holding::AsWindow);
  }
  switch (step_) {
    case Step::Paint: {
      list_.Reset(FromAbove(), DrawList::Patience::Wait);
      const Scene& scene = kScenes.at(next_);
      scene.add(list_, *props_);
      viewport_ = scene.isInPart ? kPart : Viewport{};
      if (scene.standsStill) views.HoldStill(list_, *world_, viewport_, kBackground);
      views.Paint(list_, *world_, viewport_, kBackground);
      views.EndFrame();
      step_ = scene.standsStill ? Step::Still : Step::Flat;
      break;
    }
    case Step::Still:
      // Keeping what stands still copies its depths, and painting over it puts them back: each
      // is compiled in a step of its own.
      views.HoldStill(list_, *world_, viewport_, kBackground);
      step_ = Step::OverStill;
      break;
    case Step::OverStill:
      // Nothing has changed since, so nothing is kept anew.
      views.HoldStill(list_, *world_, viewport_, kBackground);
      views.Paint(list_, *world_, viewport_, kBackground);
      views.EndFrame();
      step_ = Step::Flat;
      break;
    case Step::Flat:
      // Kept scenery is also copied flat, under what stands on it.
      views.CopyScenery(list_, *frame_, viewport_, kBackground, {glm::ivec2(0), size});
      step_ = Step::Resolve;
      break;
    case Step::Resolve:
      world_->ResolveInto(*frame_);
      step_ = Step::Copy;
      break;
    case Step::Copy:
      under_->Bind();
      screen.CopyPixels(frame_->GetTexture(), glm::ivec2(0));
      if (world_->CanBeRead()) screen.CopySamples(*world_, glm::ivec2(0));
      step_ = Step::Blur;
      break;
    case Step::Blur:
      screen.Blur(*frame_, list_.blurSize);
      step_ = Step::Paint;
      ++next_;
      break;
  }
  // Every scene is resolved and copied in the same way as scene 0.
  if (next_ != 0 && (step_ == Step::Resolve || step_ == Step::Copy)) step_ = Step::Blur;
  if (step_ == Step::Blur && list_.blurSize <= 1) {
    step_ = Step::Paint;
    ++next_;
  }
  return true;
}

glm::ivec2 Rehearsal::Miniature(glm::ivec2 size) {
  constexpr int kEven = 4;
  constexpr int kOdd = 3;
  const auto side = [](int extent) {
    return std::has_single_bit(static_cast<unsigned>(extent)) ? kEven : kOdd;
  };
  return {side(size.x), side(size.y)};
}

int Rehearsal::Count() { return static_cast<int>(kScenes.size()); }

std::vector<std::pair<int, int>> Rehearsal::Parts() {
  // The driver files a shader that it compiled under a key that can hang on what its context drew
  // before, though the code is the same: drawn in a context whose first draw was a rigid or an
  // eaten solid, the see-through one of scene 11 is filed apart from the window's own and
  // compiled again in a frame. So what stands in the middle goes on from the creature, in the
  // window's order. The scenery's scenes, 1 to 3, go together; the cut of scene 12 and the blur
  // take longest.
  return {{1, 4}, {4, 12}, {12, 13}, {13, Count()}};
}

}  // namespace wrigglet
