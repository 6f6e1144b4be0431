// The egg, the pupa and the adult of the fly screen, with the laying and the ten cracks.
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "art/models.h"
#include "core/constant.h"
#include "engine/draw/decal.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/world/tween.h"
#include "events/flies/growth.h"
#include "scenes/creatures/rhythm.h"
#include "scenes/flies/fly_screen.h"
#include "scenes/flies/fly_templates.h"
#include "scenes/flies/pupa_shards.h"

namespace wrigglet {
namespace {

constexpr int kCracks = kLastGrowTap - kLastLarvaTap;
constexpr Seconds kCrackTime = 0.5s;
constexpr Seconds kHatchingTime = 1.6s;
constexpr float kFacingViewer = 180;
constexpr float kMotherSize = 0.8F;

/// The share of the way from one moment of a clip to another.
float Between(float from, float to, float phase) {
  return std::clamp((phase - from) / (to - from), 0.0F, 1.0F);
}

/// Dies down over a clip.
float Shudder(float phase) { return Wave(2.5F * phase) * (1 - phase); }

/// One clip for each crack, named by `prefix` and its number.
void AddCrackClips(Animator::Clips& clips, std::string_view prefix,
                   const std::function<void(Node&, int crack, float phase)>& pose) {
  for (int crack = 1; crack <= kCracks; ++crack) {
    clips.push_back({.name = fmt::format("{}{}", prefix, crack),
                     .length = crack == kCracks ? kHatchingTime : kCrackTime,
                     .pose = [pose, crack](Node& node, float phase) { pose(node, crack, phase); }});
  }
}

// ---- The egg ------------------------------------------------------------------------------------

MeshRenderer& AddEgg(Node& parent) {
  return parent.AddChild("egg").Add<MeshRenderer>(WholeMesh("creatures/fly_egg"), kBlobShadow);
}

/// Something stirs in it now and then.
void Stir(Node& egg, float phase) {
  const float stir = Bounce(Between(0.55F, 1, phase));
  egg.SetLocalEuler({0, 0, 13 * stir * Wave(7 * phase)});
  egg.SetLocalScale({1 - 0.04F * stir, 1 + 0.08F * stir, 1 - 0.04F * stir});
}

// ---- The pupa -----------------------------------------------------------------------------------

/// A shard springs off at its crack and is left lying on the leaf; the last crack takes the rest.
void PoseShard(Node& shard, int index, int crack, float phase) {
  const int leavesAt = std::min(index + 1, kCracks);
  const float quick = crack == kCracks ? kHatchingTime / kCrackTime : 1;
  const float flown =
      leavesAt == crack ? Between(0, 0.9F, phase * quick) : static_cast<float>(leavesAt < crack);

  const Vec3 home = PupaShardCentre(index);
  const Vec3 outward = glm::normalize(Vec3{home.x, 0, home.z});
  // The cracks open toward the top, and the bottom stays a cup.
  const float gape = home.y * (0.02F + 0.003F * static_cast<float>(crack) + 0.06F * Bounce(phase));
  const Quat shake = FromEuler({0, 0, (crack % 2 == 0 ? 9.0F : -9.0F) * Shudder(phase)});
  const Vec3 start = (flown > 0 ? home : shake * home) + outward * gape;
  const Vec3 landing = outward * (0.26F + 0.1F * home.y) + kUp * 0.03F;
  const Quat upturned =
      glm::angleAxis(flown * (kPi + 2 * (0.5F - home.y)), glm::cross(kUp, outward));

  shard.SetLocalPosition(glm::mix(start, landing, flown) + kUp * (0.32F * Bounce(flown)));
  shard.SetLocalRotation(flown > 0 ? upturned : shake);
  shard.SetLocalScale(1 - 0.7F * flown * flown);
}

void PosePupa(Node& pupa, int crack, float phase) {
  for (int i = 0; i < pupa.ChildCount(); ++i) PoseShard(pupa.Child(i), i, crack, phase);
}

void AddPupa(Node& parent, FlyController& screen) {
  Node& pupa = parent.AddChild("pupaObj");
  pupa.Hide();
  for (const Deferred<Mesh>& shard : PupaShards()) {
    screen.pupaMesh.emplace_back(pupa.AddChild("shard").Add<MeshRenderer>(shard));
  }
  auto& shadow = pupa.Add<Decal>();
  shadow.shape = SpriteShape::Glow;
  shadow.color = Rgb(0x331a29, 0.3F);
  shadow.radius = 0.3F;
  Animator::Clips clips;
  AddCrackClips(clips, FlyController::pupaGrow, PosePupa);
  screen.pupaObj = pupa.Add<Animator>(clips);
}

// ---- The adult ----------------------------------------------------------------------------------

struct Adult {
  Ref<Node> model;
  Ref<Node> egg;  ///< Stands in for the real one until the mother has gone.

  void Act(bool flies, Vec3 position, Vec3 euler, Vec3 scale) const {
    model->Get<Animator>()->Play(flies ? Constant::FlyWalkAnim : kFlyRestAnim);
    model->SetLocalPosition(position);
    model->SetLocalEuler(euler);
    model->SetLocalScale(scale);
  }

  /// She swoops in, strains twice, and is lifted off by the egg.
  void Lay(float phase) const {
    constexpr Vec3 kFrom{0.95F, 0.8F, 0.5F};
    constexpr Vec3 kSeat{-0.1F, 0.12F, -0.05F};
    constexpr Vec3 kTo{-1.25F, 1.1F, -0.2F};
    const float come = ApplyEase(Ease::OutQuad, Between(0, 0.28F, phase));
    const float strain = Swell(2 * Between(0.28F, 0.6F, phase));
    const float laid = Between(0.56F, 0.74F, phase);
    const float gone = ApplyEase(Ease::InQuad, Between(0.74F, 1, phase));

    const Vec3 seat = kSeat + Vec3{-0.17F, 0.1F, -0.06F} * ApplyEase(Ease::OutCubic, laid);
    Act(come < 1 || laid > 0, glm::mix(glm::mix(kFrom, seat, come), kTo, gone),
        {-16 * strain, 240, 28 * (1 - come) - 25 * gone},
        kMotherSize * Vec3{1 + 0.14F * strain, 1 - 0.16F * strain, 1});
    egg->SetLocalScale(ApplyEase(Ease::OutBack, laid));
  }

  /// It sits in the pupa and comes up a little with each crack. At the last it takes to the air.
  void Hatch(int crack, float phase) const {
    const float risen = (static_cast<float>(crack) - 1 + phase) / kCracks;
    const float out = crack == kCracks ? ApplyEase(Ease::OutBack, Between(0.05F, 0.45F, phase)) : 0;
    const float twirl = crack == kCracks ? glm::smoothstep(0.25F, 0.8F, phase) : 0;
    const float size = 0.62F + 0.42F * risen + 0.3F * out;
    Act(out > 0, {0, 0.3F + 0.03F * Bounce(phase) + 0.2F * out, 0},
        {-44 + 20 * out, kFacingViewer + 360 * twirl, 9 * Shudder(phase)}, Vec3{size});
    egg->SetLocalScale(0);
  }
};

void AddAdult(Node& parent, FlyController& screen) {
  Node& root = parent.AddChild("flyObj");
  root.Hide();
  screen.eggMesh.emplace_back(AddEgg(root));
  const Adult adult{root.AddChild("model"), screen.eggMesh.back()->GetNode()};
  screen.flyMesh = AddFlyModel(*adult.model, FlyDetail::CloseUp);

  Animator::Clips clips{{.name = std::string(FlyController::flyEggPlace),
                         .length = FlyController::kLayingTime,
                         .pose = [adult](Node&, float phase) { adult.Lay(phase); }}};
  AddCrackClips(clips, FlyController::flyGrow,
                [adult](Node&, int crack, float phase) { adult.Hatch(crack, phase); });
  screen.flyObj = root.Add<Animator>(clips);
}

}  // namespace

void BuildBrood(Node& parent, FlyController& screen) {
  screen.eggMesh.emplace_back(AddEgg(parent));
  screen.eggObj = screen.eggMesh.back()->GetNode();
  screen.eggObj->Add<Animator>(
      Animator::Clips{{.name = "Stir", .length = 1.8s, .loops = true, .pose = Stir}});
  AddPupa(parent, screen);
  AddAdult(parent, screen);
}

}  // namespace wrigglet
