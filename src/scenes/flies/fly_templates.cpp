/*
 * Shapes and animates the adult fly, and gives the game its templates for a fly and a life bar. A
 * fly is three layers, the body, the trim and the wings, each baked from a mesh and a set of
 * functions that move its vertices by phase. The layers of one fly share an `Animator`, which
 * keeps them in step. The baked models belong to a service of the world, in a small version for
 * the swarm and a whole one for close-ups, and `BuildFlies` has both preloaded.
 */
#include "scenes/flies/fly_templates.h"

#include <cmath>

#include "art/models.h"
#include "core/constant.h"
#include "engine/draw/preload.h"
#include "events/flies/base_fly_handler.h"
#include "maggots/routes/path_controller.h"
#include "scenes/creatures/rhythm.h"
#include "scenes/kit/kit.h"
#include "scenes/scene_context.h"

namespace wrigglet {
namespace {

constexpr std::string_view kBodyModel = "creatures/fly";
constexpr std::string_view kTrimModel = "creatures/fly_trim";
constexpr std::string_view kWingsModel = "creatures/fly_wings";

constexpr float kSizeInLevel = 0.31F;
/// Puts its mouth on the part that it eats.
constexpr Vec3 kOffsetInLevel{0, 0.13F, -0.16F};

// ---- Motions ------------------------------------------------------------------------------------

Vec3 TurnAbout(Vec3 pivot, Vec3 degrees, Vec3 point) {
  return pivot + FromEuler(degrees) * (point - pivot);
}

/// The head and the tail each turn about the chest.
Vec3 Bend(Vec3 point, Vec3 head, Vec3 tail) {
  // No point is turned by both: the head's share grows from z = 0 to 0.05, and the tail's from
  // -0.02 to -0.1. A point at z = -0.06 is halfway along and takes half of the tail's turn.
  const Vec3 degrees =
      head * glm::smoothstep(0.0F, 0.05F, point.z) + tail * glm::smoothstep(0.02F, 0.1F, -point.z);
  return TurnAbout(Vec3{0}, degrees, point);
}

// The roll runs a quarter of a cycle ahead of the bob. The body and the wings must both end with
// this, at the same phase, or the wings would drift off the back.
Vec3 Hover(Vec3 point, float phase) {
  return FromEuler({0, 0, 5 * Wave(phase + 0.25F)}) * point + kUp * (0.022F * Wave(phase));
}

/// `fold` lays a wing back along the body, and `lift` raises its tip; both in degrees.
Vec3 HoldWing(Vec3 point, float fold, float lift) {
  // Mirrors the hinge and both angles, so that one pair of values serves both wings: a fold of 28
  // turns the left one by -28.
  const float side = point.x < 0 ? -1 : 1;
  return TurnAbout({side * 0.03F, 0.085F, -0.02F}, {0, side * fold, side * lift}, point);
}

Vec3 BodyFlying(const Vertex& vertex, float phase) {
  return Hover(Bend(vertex.position, {-8, 0, 0}, {7 * Wave(phase) - 6, 0, 0}), phase);
}

Vec3 WingsFlying(const Vertex& vertex, float phase) {
  // Must be a whole number, so that the last beat ends where the loop begins again.
  constexpr float kBeats = 7;
  const float beat = kBeats * phase;
  // The sweep is a quarter of a beat ahead of the lift, so a wing tip goes round a loop and not up
  // and down a line.
  return Hover(HoldWing(vertex.position, 9 * Wave(beat + 0.25F), 12 + 36 * Wave(beat)), phase);
}

// The head nods at twice the pace of the tail's sway.
Vec3 BodyEating(const Vertex& vertex, float phase) {
  return Bend(vertex.position, {30 * Swell(2 * phase), 0, 0}, {10, 12 * Wave(phase), 0});
}

// Uses the same doubled phase as the head, so the wings rise with each nod.
Vec3 WingsEating(const Vertex& vertex, float phase) {
  return HoldWing(vertex.position, 28, 10 + 16 * Swell(2 * phase));
}

Vec3 BodyResting(const Vertex& vertex, float phase) {
  return Bend(vertex.position, {0, 9 * Wave(phase), 5 * Wave(phase)}, Vec3{0});
}

Vec3 WingsResting(const Vertex& vertex, float /*phase*/) {
  constexpr Vec3 kCrumpled{0.8F, 1, 0.8F};
  // Applied after the fold, so it draws the wings in toward the body's middle and leaves their
  // height as it was.
  return HoldWing(vertex.position, 56, 0) * kCrumpled;
}

std::vector<Motion> BodyMotions() {
  return {{std::string(Constant::FlyWalkAnim), BodyFlying, 8},
          {std::string(Constant::FlyEatAnim), BodyEating, 12},
          {std::string(kFlyRestAnim), BodyResting, 8}};
}

std::vector<Motion> WingMotions() {
  // Flying gets 56 for its seven beats, 8 to a beat, as the body has 8 for its single cycle. The
  // resting wings ignore the phase, so 1 is enough.
  return {{std::string(Constant::FlyWalkAnim), WingsFlying, 56},
          {std::string(Constant::FlyEatAnim), WingsEating, 12},
          {std::string(kFlyRestAnim), WingsResting, 1}};
}

// These give only the timing; the shapes come from `BodyMotions` and `WingMotions`, so the names
// must agree in all three.
Animator::Clips FlyClips() {
  return {{.name = std::string(Constant::FlyWalkAnim), .length = 0.75s, .loops = true},
          {.name = std::string(Constant::FlyEatAnim), .length = 0.7s, .loops = true},
          {.name = std::string(kFlyRestAnim), .length = 2.4s, .loops = true}};
}

// ---- Models -------------------------------------------------------------------------------------

struct FlyLayers {
  using Mesher = Deferred<Mesh> (*)(std::string_view);

  // Nothing is loaded or baked here: each lambda keeps the mesher and calls it when its model is
  // first wanted. The trim takes the body's motions so that it stays on the body.
  explicit FlyLayers(Mesher mesh)
      : body([mesh] { return BakeCreature(mesh(kBodyModel).Get(), BodyMotions()); }),
        trim([mesh] { return BakeCreature(mesh(kTrimModel).Get(), BodyMotions()); }),
        wings([mesh] { return BakeCreature(mesh(kWingsModel).Get(), WingMotions()); }) {}

  Deferred<CreatureModel> body, trim, wings;
};

/// A service of the world, so that all flies share their models and are drawn together.
struct FlyModels {
  FlyLayers swarm{SmallMesh};
  FlyLayers closeUp{WholeMesh};
};

const FlyLayers& LayersOf(FlyDetail detail) {
  // The reference points into the current world's service, so it must not be kept beyond that
  // world.
  const auto& models = World::Current().Service<FlyModels>();
  return detail == FlyDetail::Swarm ? models.swarm : models.closeUp;
}

CreatureRenderer& AddLayer(Animator& animator, Deferred<CreatureModel> model, Shadow shadow) {
  auto& layer = animator.GetNode().Add<CreatureRenderer>();
  layer.model = std::move(model);
  layer.animator = animator;
  layer.shadow = shadow;
  return layer;
}

// ---- Templates ----------------------------------------------------------------------------------

Ref<Fly> BuildFly(Node& root) {
  root.name = "fly";
  root.SetLayer(kFrontLayer);
  // Out of sight until something scales it up; the full size goes to the handler as
  // `initialScale`.
  root.SetLocalScale(0);
  Node& model = root.AddChild("model", kOffsetInLevel);
  auto& fly = root.Add<BaseFlyHandler>();
  fly.initialScale = Vec3{kSizeInLevel};
  fly.walker = root.Add<Walker>();
  fly.flyMesh = AddFlyModel(model, FlyDetail::Swarm);
  // `AddFlyModel` is what puts the `Animator` on `model`, so this has to follow it.
  fly.flyAnim = model.Get<Animator>();
  return fly;
}

Ref<Node> BuildLifeBar(Node& root) {
  constexpr BoxShape kPill{.radius = BoxShape::kRound};
  root.name = "flyCanvas";
  root.Hide();
  root.Add<RectTransform>();
  // The fill is set in by 4 on each side, which leaves 76 by 12 of the track's 84 by 20.
  Node& track = AddBox(root, "", {{0, 34}, {84, 20}}, Palette::kInk, kPill).GetNode();
  AddBox(track, "flyFill", Inset(4), Palette::kGreen, kPill);
  return root;
}

}  // namespace

FlyMesh AddFlyModel(Node& node, FlyDetail detail) {
  const FlyLayers& layers = LayersOf(detail);
  auto& animator = node.Add<Animator>(FlyClips());
  // Only the body has a blob shadow, or three would pile up under one fly.
  return {.body = AddLayer(animator, layers.body, kBlobShadow),
          .trim = AddLayer(animator, layers.trim, {}),
          .wings = AddLayer(animator, layers.wings, {})};
}

// Takes the plain meshes and not the baked models, so the portrait shows the fly as it was
// modelled, with no motion applied.
Picture FlyPicture(const FlyTexture& texture) {
  return Picture(Portrait{.parts = {{WholeMesh(kBodyModel), texture.body},
                                    {WholeMesh(kTrimModel), texture.trim},
                                    {WholeMesh(kWingsModel), texture.wings}},
                          .view = {28, 205, 0},
                          .size = 512,
                          .outline = 7,
                          .outlineColor = Palette::kInk});
}

void BuildFlies(const SceneContext& scene) {
  scene.ui.flyHandlerPrefab = BuildFly;
  scene.ui.flyCanvas = BuildLifeBar;
  scene.game.pathCon->Load("fly");

  // As soon as the player can grow one, so that the screen does not open on an empty stage.
  auto& preload = scene.ui.growFlyBtn->Add<Preload>();
  // Six models in all: three layers at each of two levels of detail.
  for (const FlyDetail detail : {FlyDetail::Swarm, FlyDetail::CloseUp}) {
    const FlyLayers& layers = LayersOf(detail);
    for (const auto& model : {layers.body, layers.trim, layers.wings}) preload.Add(model);
  }
}

}  // namespace wrigglet
