/*
 * Builds the two birds from a look, a list of moves and the sides on which prey hangs. A move's
 * gait is a plain function from clip phase to a stance, and the rig turns that stance into
 * transforms of the body, head, wings and legs. The animator sits on a scaled figure node below
 * the bird's root, and the rig's joints hang below that figure. Collider and feathers belong to
 * the root, so the figure's size and the clips leave them alone.
 */
#include "scenes/creatures/bird_templates.h"

#include <array>
#include <cmath>
#include <string>

#include "art/models.h"
#include "core/constant.h"
#include "engine/draw/creature_renderer.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/preload.h"
#include "engine/physics/collider.h"
#include "events/birds/bird_clicker.h"
#include "scenes/creatures/maggot_templates.h"
#include "scenes/creatures/rhythm.h"

namespace wrigglet {
namespace {

struct BirdLook {
  const char* name;
  std::string_view model;
  // Scales the figure about its own origin, and leaves `altitude`, `middle` and `reach` as they
  // are.
  float size;
  float altitude;  ///< Of the model's origin.
  float middle;    ///< The height that a tap is aimed at.
  float reach;
  Color feathers;
};

constexpr BirdLook kChickenLook{"chickenObj", "creatures/chicken", 1.05F, 0, 0.2F, 0.28F, kWhite};
constexpr BirdLook kCrowLook{"crowObj", "creatures/crow", 1.0F, kCrowAltitude, kCrowAltitude,
                             0.23F,     Rgb(0x4d4a78)};

constexpr float kTapRadius = 0.24F;
/// The birds lean away from the camera, or it would see little but their backs.
constexpr float kLean = 24;

constexpr ParticleEffect kFeathers{.count = 12,
                                   .lifetime = 0.7F,
                                   .spawnArea = Vec3{0.06F},
                                   .velocity = {0, 0.2F, 0},
                                   .scatter = Vec3{0.4F},
                                   .gravity = 0.5F,
                                   .startSize = 0.09F,
                                   .endSize = 0.03F,
                                   .spin = 200};

/// A bird at one moment of a clip. Angles are in degrees.
struct Stance {
  float lift = 0;
  float pitch = 0;
  float roll = 0;
  float nod = 0;
  float glance = 0;
  float thrust = 0;  ///< How far the head is pushed forward.
  float wings = 0;   ///< Raised from where the model has them.
  float stride = 0;
};

// Copied into the pose of every clip, which is cheap enough because it holds references to the
// joints and not the joints themselves. `neck` is the head's place at rest.
struct Rig {
  Ref<Node> body, head;
  Vec3 neck;
  /// The right one first. A bird in flight has no legs that move.
  std::vector<Ref<Node>> wings, legs;

  void Take(const Stance& stance) const {
    const Quat heading = body->Parent()->Global().rotation;
    // Wrapping the lean in the parent's heading makes it a turn about the world's x axis,
    // whichever way the bird faces. A bird turned by 180 degrees gets -24 about its own x axis,
    // which tips it the same way on screen. The heading changes as the bird turns, so this is
    // worked out anew for each pose.
    const Quat lean = glm::inverse(heading) * FromEuler({kLean, 0, 0}) * heading;
    body->SetLocalPosition(kUp * stance.lift);
    body->SetLocalRotation(lean * FromEuler({stance.pitch, 0, stance.roll}));
    // Measured from the rest position and not from the last pose, so thrusts do not add up.
    head->SetLocalPosition(neck + kForward * stance.thrust);
    head->SetLocalEuler({stance.nod, stance.glance, 0});
    // `exchange` hands out the present sign and flips it, so the right wing gets +1 and the left
    // -1. Two wings bring the sign back to +1 for the right leg; an odd number of wings would swap
    // the legs' steps.
    float side = 1;
    for (const Ref<Node>& wing : wings) {
      wing->SetLocalEuler({0, 0, std::exchange(side, -side) * stance.wings});
    }
    for (const Ref<Node>& leg : legs) {
      // The legs hang from the body and would tip with it. Taking the pitch off again keeps them
      // under the bird: a body pitched by 42 with no stride gives -42 here.
      leg->SetLocalEuler({std::exchange(side, -side) * stance.stride - stance.pitch, 0, 0});
    }
  }
};

/// `hurry` is 0 at the clip's own speed and 1 at three times that.
using Gait = Stance (*)(float phase, float hurry);

Stance Strut(float phase, float hurry) {
  // The bob and the head's thrust run twice per clip, once for each step of the legs. In a hurry
  // the body tips forward by up to 10 degrees while the head tips back by 14 more, and the wings
  // begin to beat.
  return {.lift = (0.012F + 0.02F * hurry) * Bounce(2 * phase),
          .pitch = 10 * hurry,
          .roll = 5 * Wave(phase),
          .nod = -6 - 14 * hurry,
          .thrust = 0.022F * Wave(2 * phase),
          .wings = 6 + hurry * (25 + 55 * Swell(phase)),
          .stride = 38 * Wave(phase)};
}

Stance Peck(float phase, float /*hurry*/) {
  const float down = Swell(phase);
  // Squaring makes the head follow the body late: halfway down, the pitch is 21 but the nod is 12.
  return {.pitch = 42 * down, .nod = 48 * down * down, .thrust = 0.03F * down, .wings = 30 * down};
}

Stance Flap(float phase, float /*hurry*/) {
  return {.lift = -0.018F * Wave(phase + 0.1F),
          .pitch = -14,
          .nod = 4 * Wave(phase),
          .wings = 10 + 44 * Wave(phase)};
}

Stance Prowl(float phase, float hurry) {
  // Three wingbeats fit into one clip. The factor has to be whole, or the wings would jump where
  // the clip loops.
  Stance stance = Flap(3 * phase, hurry);
  stance.roll = 6 * Wave(phase);
  stance.nod = 24;
  stance.glance = 24 * Wave(phase);
  return stance;
}

/// Drops on the object, stabs at it three times, and climbs again.
Stance Dive(float phase, float hurry) {
  // Climbs from 0 to 1 in the first fifth of the clip, stays there, and falls back in the last.
  // The stabs below come five to a clip, but the first and the last coincide with these ramps and
  // are damped, which leaves three at full depth.
  const float low = glm::smoothstep(0.0F, 0.2F, phase) - glm::smoothstep(0.8F, 1.0F, phase);
  const float stab = low * Swell(5 * phase);
  Stance stance = Flap(6 * phase, hurry);
  stance.lift -= 0.04F * low + 0.03F * stab;
  stance.pitch += 30 * low + 14 * stab;
  stance.nod = 34 * stab;
  stance.wings += 18 * low;
  return stance;
}

struct Move {
  std::string_view state;
  Gait gait;
  Seconds length;
};

constexpr std::array kChickenMoves{Move{Constant::ChickenWalkAnim, Strut, 0.75s},
                                   Move{Constant::ChickenIdleAnim, Peck, 0.5s}};
constexpr std::array kCrowMoves{Move{Constant::CrowFlyAnim, Flap, 0.42s},
                                Move{Constant::CrowFlyLookDownAnim, Prowl, 1.6s},
                                Move{Constant::CrowDiveAnim, Dive, 2s}};

Animator::Clips ClipsOf(std::span<const Move> moves, const Rig& rig) {
  Animator::Clips clips;
  for (const Move& move : moves) {
    // The captures are copies because the clips outlive this call. Speeds of 1, 2 and 3 give a
    // hurry of 0, 0.5 and 1, with no clamping beyond that range. The node must be the one that
    // carries the animator.
    const auto pose = [rig, gait = move.gait](Node& node, float phase) {
      rig.Take(gait(phase, (node.Get<Animator>()->speed - 1) / 2));
    };
    clips.push_back(
        {.name = std::string(move.state), .length = move.length, .loops = true, .pose = pose});
  }
  return clips;
}

Rig AddRig(Node& parent, std::string_view modelName) {
  Rig rig{.body = parent.AddChild("body")};
  rig.body->Add<MeshRenderer>(ModelMesh(modelName), kBlobShadow);
  for (const ModelPart& part : LoadModel(modelName).parts) {
    Node& joint = rig.body->AddChild(part.name, part.pivot);
    joint.Add<MeshRenderer>(PartMesh(modelName, part.name));
    // Joints are collected in the model's own order, so the model has to list the right wing and
    // the right leg first.
    if (part.name.starts_with("wing")) rig.wings.emplace_back(joint);
    if (part.name.starts_with("leg")) rig.legs.emplace_back(joint);
  }
  // Used without a check on the next line, so a bird's model must have a part called "head".
  rig.head = rig.body->Find("head");
  rig.neck = rig.head->LocalPosition();
  return rig;
}

/// It dangles from one side of the beak, by its tail.
Ref<CreatureRenderer> AddPrey(Node& beak, float side) {
  Node& grip = beak.AddChild();
  grip.SetLocalEuler({38, side * 55, 0});
  Node& maggot = AddWriggler(grip, kWhite).GetNode();
  // A maggot's tail tip is 0.085 behind its origin, so moving it 0.072 forward puts the tail at
  // the beak and lets the rest hang from there.
  maggot.SetLocalPosition({0, -0.012F, 0.072F});
  maggot.Hide();
  const Ref<CreatureRenderer> skin = maggot.Get<CreatureRenderer>();
  skin->shadow = {};
  return skin;
}

BirdClicker& BuildBird(Node& root, const BirdLook& look, std::span<const Move> moves,
                       std::initializer_list<float> preySides) {
  root.name = look.name;
  root.SetLayer(kFrontLayer);
  auto& bird = root.Add<BirdClicker>();
  bird.reach = look.reach;
  bird.collider = root.Add<Collider>();
  bird.collider->center = kUp * look.middle;
  bird.collider->radius = kTapRadius;
  bird.feathers =
      root.AddChild("", kUp * look.middle).Add<ParticleSystem>(kFeathers, look.feathers);

  Node& figure = root.AddChild("", kUp * look.altitude);
  figure.SetLocalScale(look.size);
  const Rig rig = AddRig(figure, look.model);
  bird.birdAnim = figure.Add<Animator>(ClipsOf(moves, rig));
  // The marker is given in the model's space, while the new node is relative to the head, whose
  // origin is the neck.
  Node& beak = rig.head->AddChild("beak", LoadModel(look.model).Marker("beak") - rig.neck);
  for (const float side : preySides) bird.magBody.push_back(AddPrey(beak, side));
  return bird;
}

}  // namespace

Ref<BirdClicker> BuildChicken(Node& root) {
  return BuildBird(root, kChickenLook, kChickenMoves, {1, -1});
}

Ref<BirdClicker> BuildCrow(Node& root) { return BuildBird(root, kCrowLook, kCrowMoves, {1}); }

void PreloadBirds(Node& node) {
  auto& preload = node.Add<Preload>();
  // These are the same meshes that `AddRig` asks for, the whole model and one for each part. The
  // two have to change together.
  for (const std::string_view model : {kChickenLook.model, kCrowLook.model}) {
    preload.Add(ModelMesh(model));
    for (const ModelPart& part : LoadModel(model).parts) preload.Add(PartMesh(model, part.name));
  }
}

}  // namespace wrigglet
