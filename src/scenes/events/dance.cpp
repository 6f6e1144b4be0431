// The dancing maggot in the level's front left corner, with its bubble over its head.
#include "engine/draw/particle_system.h"
#include "engine/world/animator.h"
#include "events/offers/dance_rv_controller.h"
#include "scenes/creatures/maggot_templates.h"
#include "scenes/events/event_parts.h"
#include "scenes/events/level_events.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motions.h"

namespace wrigglet {
namespace {

constexpr Vec3 kWings{-1.05F, 0, -0.53F};
// The puff, the bubble and the tag are placed from this point too, so changing it moves them all.
constexpr Vec3 kSpot{-0.4F, 0, -0.53F};
constexpr float kDancerSize = 1.35F;
constexpr Color kDancerGold = Rgb(0xffc400);

constexpr ParticleEffect kPuff{.count = 14,
                               .lifetime = 0.55F,
                               .spawnArea = {0.05F, 0.08F, 0.05F},
                               .scatter = Vec3{0.25F},
                               .startSize = 0.13F,
                               .endSize = 0.04F};

void BuildDancer(Node& stage, DanceRvController& dance) {
  Node& dancer = stage.AddChild("dancingMaggotObj");
  dancer.Hide();
  dancer.SetLayer(kFrontLayer);
  dancer.SetLocalScale(kDancerSize);
  dance.dancingMaggotObj = dancer;
  dance.danceMaggotAnim = AddDancer(dancer, kDancerGold);
  dance.danceStartPos = kWings;
  dance.danceEndPos = kSpot;

  // A child of the stage, not of the dancer, so hiding the dancer leaves it alone and the dancer's
  // scale of 1.35 does not enlarge it.
  Node& puff = stage.AddChild("", kSpot + kUp * 0.1F);
  puff.SetLayer(kFrontLayer);
  dance.puff = puff.Add<ParticleSystem>(kPuff);
}

void BuildOffer(Node& canvas, DanceRvController& dance) {
  const BurstingBubble bubble =
      AddBurstingBubble(canvas, "danceBubble", 190, [&dance] { dance.DanceEarning(); });
  AddIcon(bubble.inside, "coin", {0, 0}, 116).GetNode().Add<Pulse>().period = 0.45F;
  // Bubble and tag are pinned to the same point, 285 above it and 38 below, so they stay 323 apart
  // wherever it falls on the screen.
  PinToLevel(bubble.animator.GetNode(), kSpot, {0, 285});
  dance.danceBubble = bubble.animator;

  dance.danceDollarValText =
      AddBadge(canvas, "danceDollarValText", {.size{230, 66}}, "", Palette::kOrange);
  // The badge hands back its text, so hiding, popping in and pinning go to the parent to take the
  // whole badge along.
  Node& tag = *dance.danceDollarValText->GetNode().Parent();
  tag.Hide();
  tag.Add<PopIn>();
  PinToLevel(tag, kSpot, {0, -38});
  dance.canvasRot = tag;
}

}  // namespace

void BuildDance(const EventsContext& events) {
  auto& dance = events.controllers.Add<DanceRvController>();
  BuildDancer(*events.scene.ui.gameEnv, dance);
  BuildOffer(events.canvas, dance);
  events.scene.game.drCon = dance;
}

}  // namespace wrigglet
