/*
 * Assembles maggots in their several roles: workers, dancers, the jumper and loose wrigglers, as
 * well as still pictures of them. Models are kept in one service per world, so maggots of a kind
 * refer to the same one. `BuildMaggots` hands the colours and two builders to the UI data and
 * registers the models with the crowd, while `DressMaggot` fills in a handler that already sits on
 * its node. An animator and a skin on the same node make up the visible body in each role.
 */
#include "scenes/creatures/maggot_templates.h"

#include <array>
#include <map>

#include "art/models.h"
#include "engine/draw/creature_renderer.h"
#include "engine/draw/decal.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/particle_system.h"
#include "game/level/level_complete_maggot_handler.h"
#include "game/ui_data.h"
#include "maggots/animation_instancing.h"
#include "maggots/base_maggot_handler.h"
#include "maggots/motion/maggot_body.h"
#include "maggots/motion/walker.h"
#include "scenes/creatures/maggot_clips.h"

namespace wrigglet {
namespace {

/// Cream, sky, lemon, mint, lilac, peach: none of them the pink of flesh. The skin takes only a
/// part of each, and comes out pastel.
constexpr std::array kColours{Rgb(0xfff3d6), Rgb(0x6cc6ff), Rgb(0xffdf2e),
                              Rgb(0x4df0d0), Rgb(0xb37dff), Rgb(0xff9560)};
// The kinds that have a worker model of their own. `WorkerModel` looks them up with `at`, so
// asking for a type outside this list throws. The crowd receives its models in this order too.
constexpr std::array kBodiedKinds{MaggotType::Normal, MaggotType::Super, MaggotType::Robot,
                                  MaggotType::Ninja, MaggotType::Wizard};
/// Just behind the button that buys a maggot.
constexpr Vec3 kJumpStart{0.32F, 0, -0.86F};
constexpr float kDancerSize = 1.7F;
/// A full darker edge, so that a maggot reads on flesh, fur and food of any colour.
constexpr float kMaggotContour = 1;

// Shared by the speed and the hunger arrows, which differ in colour alone. An arrow climbs about
// 0.17 in its lifetime, 0.26 times 0.65.
constexpr ParticleEffect kRisingArrows{.shape = SpriteShape::Arrow,
                                       .count = 6,
                                       .duration = 1.35F,
                                       .lifetime = 0.65F,
                                       .spawnArea = {0.035F, 0.01F, 0.02F},
                                       .velocity = {0, 0.26F, 0},
                                       .scatter = Vec3{0},
                                       .startSize = 0.055F,
                                       .endSize = 0.07F};

std::string_view ModelNameOf(MaggotType type) {
  switch (type) {
    case MaggotType::Super:
      return "creatures/super_maggot";
    case MaggotType::Robot:
      return "creatures/robot_maggot";
    case MaggotType::Ninja:
      return "creatures/ninja_maggot";
    case MaggotType::Wizard:
      return "creatures/wizard_maggot";
    default:
      return "creatures/maggot";
  }
}

Color PictureTint(MaggotType type) {
  // This type falls to the plain model in `ModelNameOf`, so in a picture the blue is what tells it
  // from a normal maggot.
  if (type == MaggotType::Special) return Rgb(0x1a4dff);
  return type == MaggotType::Normal ? kColours.front() : kWhite;
}

/// A service of the world, so that all maggots of a kind share one model and are drawn together.
struct MaggotModels {
  MaggotModels() {
    for (const MaggotType type : kBodiedKinds) {
      // Stores a function that bakes the model, not the baked model. `type` is captured by value
      // because the loop variable is gone by the time the function may run.
      workers[type] = Deferred<CreatureModel>(
          [type] { return BakeCreature(CrowdMesh(ModelNameOf(type)).Get(), WorkMotions()); });
    }
  }

  std::map<MaggotType, Deferred<CreatureModel>> workers;
  Deferred<CreatureModel> dancer{[] {
    return BakeCreature(WholeMesh(ModelNameOf(MaggotType::Normal)).Get(), DanceMotions());
  }};
  std::map<MaggotType, Picture> pictures;
};

MaggotModels& Models() { return World::Current().Service<MaggotModels>(); }

CreatureRenderer& AddSkin(Animator& animator, Color colour) {
  // Leaves the skin's model unset. `AddDancer` assigns one itself, and `AddWriggler` adds a
  // component to the same node for it.
  auto& skin = animator.GetNode().Add<CreatureRenderer>();
  skin.animator = animator;
  skin.tint = colour;
  skin.contour = kMaggotContour;
  return skin;
}

void SpreadRing(Node& ring, float phase) {
  // The ring grows from 0.35 to full size while its alpha falls from 0.9 to 0; halfway both are
  // 0.675. Since it ends invisible, the jump back to the small ring does not show. The other
  // colour channels are left as they were.
  ring.SetLocalScale(0.35F + 0.65F * phase);
  ring.Get<Decal>()->color.a = 0.9F * (1 - phase * phase);
}

Node& AddRipple(Node& maggot) {
  // Made once and shared by the ripples of all maggots, as the clip holds nothing that belongs to
  // one of them.
  static const auto clips = std::make_shared<const Animator::Clips>(
      Animator::Clips{{.name = "Ripple", .length = 0.55s, .loops = true, .pose = SpreadRing}});
  Node& ripple = maggot.AddChild("rippleEffect", {0, 0.002F, -0.015F});
  ripple.Hide();
  auto& ring = ripple.Add<Decal>();
  ring.shape = SpriteShape::Ring;
  ring.radius = 0.085F;
  ripple.Add<Animator>(clips);
  return ripple;
}

Node& AddSmiley(Node& body, std::string_view mood) {
  Node& smiley = body.AddChild(std::string(mood), {0, 0.085F, 0.015F});
  smiley.Hide();
  // `mood` names the node and also picks the part of the smiley model, so it has to match a part's
  // name.
  smiley.Add<MeshRenderer>(PartMesh("creatures/smileys", mood));
  return smiley;
}

Ref<Node> BuildJumper(Node& root) {
  root.name = "jumpMaggot";
  root.SetLayer(kFrontLayer);
  root.SetLocalPosition(kJumpStart);
  // The leap writes position, rotation and scale to its node in each pose. A node of its own keeps
  // that from overwriting the start position on the root, and the wriggler below it bends with a
  // separate animator.
  Node& leaper = root.AddChild();
  leaper.Add<Animator>(JumpInClips());
  AddWriggler(leaper, kColours.front());
  return root;
}

Ref<LevelCompleteMaggotHandler> BuildDancer(Node& root) {
  root.name = "dancer";
  auto& dancer = root.Add<LevelCompleteMaggotHandler>();
  // The colour follows from the place among the siblings, so the root must be under its parent
  // before this runs. The seventh sibling starts the colours over.
  dancer.lcMaggotAnim = AddDancer(root, MaggotColour(root.SiblingIndex()));
  return dancer;
}

}  // namespace

Deferred<CreatureModel> WorkerModel(MaggotType type) { return Models().workers.at(type); }

void BuildMaggots(Node& root, UIData& ui) {
  ui.maggotTextures.assign(kColours.begin(), kColours.end());
  ui.jumpMaggot = BuildJumper;
  ui.lcMaggotHandler = BuildDancer;

  AnimationInstancing& crowd = Instancing();
  crowd.maggotAnimationNormalPrototype = WorkerModel(MaggotType::Normal);
  // Appends the five worker models, and the dancer's comes after them at index 5 if the list was
  // empty. Running this twice on one crowd would list them twice.
  for (const MaggotType type : kBodiedKinds) crowd.animationTextures.push_back(WorkerModel(type));
  crowd.animationTextures.push_back(Models().dancer);
  root.AddChild("maggotModels").Add<TestAnimationInstancing>();
}

void DressMaggot(BaseMaggotHandler& maggot, MaggotType type) {
  Node& root = maggot.GetNode();
  root.name = "maggot";
  root.SetLayer(kFrontLayer);
  // Root and body both start at scale 0, so the maggot stays invisible until both have been scaled
  // up.
  root.SetLocalScale(0);
  maggot.maggotType = type;
  maggot.modelOf = WorkerModel;
  maggot.walker = root.Add<Walker>();

  // The walker is on the root and the animator on this child, so clips and effects stay relative
  // to wherever the root is.
  Node& body = root.AddChild("body");
  body.SetLocalScale(0);
  maggot.body = body.Add<MaggotBody>();
  maggot.maggotAnim = body.Add<Animator>(WorkClips());
  maggot.bodyMesh = AddSkin(*maggot.maggotAnim, kWhite);
  maggot.eatenParts = body.AddChild("eatenParts");

  maggot.rippleEffect = AddRipple(body);
  maggot.g_HappySmiley = AddSmiley(body, "happy");
  maggot.g_AngrySmiley = AddSmiley(body, "angry");
  Node& arrows = body.AddChild("arrows", {0, 0.05F, 0});
  maggot.speedArrowEffect = arrows.Add<ParticleSystem>(kRisingArrows, Rgb(0x4fd2ff));
  maggot.hungerArrowEffect = arrows.Add<ParticleSystem>(kRisingArrows, Rgb(0xff7a3c));
}

Animator& AddWriggler(Node& parent, Color colour) {
  auto& animator = parent.AddChild("wriggler").Add<Animator>(WorkClips());
  AddSkin(animator, colour);
  animator.GetNode().Add<AssignAnimationInstancingPrototype>();
  return animator;
}

Animator& AddDancer(Node& parent, Color colour) {
  // The dance clips swing this node round relative to its parent, so the parent's own rotation is
  // left to the caller.
  Node& body = parent.AddChild("body");
  body.SetLocalScale(kDancerSize);
  auto& animator = body.Add<Animator>(DanceClips());
  AddSkin(animator, colour).model = Models().dancer;
  return animator;
}

Color MaggotColour(int index) {
  // Wraps round: index 8 gives colour 2. The cast keeps a negative index inside the table as well,
  // though not in sequence, as -1 gives colour 3.
  return kColours[static_cast<std::size_t>(index) % kColours.size()];
}

Picture MaggotPicture(MaggotType type) {
  // Inserts an empty picture on the first request for a type, which the test below then fills.
  // Later requests return the stored one.
  Picture& picture = Models().pictures[type];
  if (!picture) {
    // 142 degrees is 38 short of a half turn, so the maggot is seen at an angle and not head-on.
    const Transform towardViewer{.rotation = FromEuler({0, 142, 0})};
    picture =
        Picture(Portrait{.parts = {{WholeMesh(ModelNameOf(type)), PictureTint(type), towardViewer}},
                         .view = {32, 0, 0},
                         .size = 384});
  }
  return picture;
}

}  // namespace wrigglet
