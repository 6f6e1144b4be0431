// The larva's model: a head and a string of beads, laid out anew each frame from its form and from
// what it is doing.
#include <algorithm>
#include <array>

#include "art/models.h"
#include "engine/draw/mesh_renderer.h"
#include "events/flies/larva.h"
#include "scenes/creatures/rhythm.h"
#include "scenes/flies/fly_screen.h"

namespace wrigglet {
namespace {

// At a scale of 1. The head and the bead are both modelled with a radius of 0.1.
constexpr float kModelRadius = 0.1F;
constexpr std::array kRadii{0.088F, 0.07F, 0.074F, 0.072F, 0.065F, 0.054F, 0.04F};
constexpr std::size_t kBeads = kRadii.size();
/// Neighbours lie this share of their two radii apart.
constexpr float kSpacing = 0.52F;

constexpr Color kNewbornColour = Rgb(0xfff6e4);
constexpr float kHomeYaw = 218;
constexpr float kWalkingSpeed = 1.5F;
constexpr float kFullShape = 100;

/// Shares of what remains that are made up in a second.
constexpr float kGrowing = 16;
constexpr float kFollowing = 7;
constexpr float kTurning = 5;
constexpr float kTailTurning = 22;

// The cap stops a long frame from overshooting the goal: at 7 a second, a frame of 0.2 s would ask
// for 1.4 of the way and gets 1.
float Catch(float perSecond) { return std::min(1.0F, perSecond * DeltaTime()); }

/// How one bead moves in place.
struct Wriggle {
  float swell = 1;
  float lift = 0;  ///< In radii.
  float pitch = 0;
  float yaw = 0;
};

// Keeps its own eased copies of the larva's form, middle and yaws, and turns them into the beads'
// transforms in `LayOut`. It works in `LateUpdate`, after the frame's ordinary updates have moved
// the larva. `larva` and all the beads must be set before the first of these.
class LarvaBody : public Component {
 public:
  Ref<Larva> larva;
  std::array<Ref<MeshRenderer>, kBeads> beads;  ///< The head is the first.

 private:
  // Makes the next frame jump straight to the goal, so that a larva shown again does not glide in
  // from where it was last seen.
  void OnEnable() override { settled_ = false; }

  void LateUpdate() override {
    if (std::exchange(settled_, true)) {
      Follow();
    } else {
      // The form comes first, because `Goal` measures the body through `Radius`, which reads
      // `form_`.
      form_ = larva->form;
      centre_ = Goal();
      yaws_.fill(Heading());
    }
    LayOut();
  }

  void Follow() {
    const LarvaForm& goal = larva->form;
    const float growth = Catch(kGrowing);
    form_ = {glm::mix(form_.scale, goal.scale, growth),
             glm::mix(form_.newborn, goal.newborn, growth),
             glm::mix(form_.plump, goal.plump, growth), glm::mix(form_.blend, goal.blend, growth)};
    centre_ = glm::mix(centre_, Goal(), Catch(kFollowing));
    // The head turns toward the heading, and each bead toward the one before it, which has already
    // moved this frame. Going from front to back lets a turn run down the body.
    yaws_[0] += DeltaAngle(yaws_[0], Heading()) * Catch(kTurning);
    for (std::size_t i = 1; i < kBeads; ++i) {
      yaws_[i] += DeltaAngle(yaws_[i], yaws_[i - 1]) * Catch(kTailTurning);
    }
  }

  bool IsDoing(std::string_view state) const {
    return larva->larvaObj->IsEnabled() && larva->larvaObj->CurrentState() == state;
  }

  /// Its middle stays back by half its length, so that it is the mouth that gets to the meat.
  Vec3 Goal() const {
    // Half the body's length, from the mouth to the middle. With a reach of 0.2, a larva at the
    // meat, 0.36 out, has its middle at 0.16. The limit of zero keeps one that is longer than the
    // ring at home, where it would otherwise come out on the far side.
    float reach = Radius(0);
    for (std::size_t i = 1; i < kBeads; ++i) reach += Gap(i) / 2;
    return GetNode().Position() * std::max(0.0F, 1 - reach / kMeatRing);
  }

  float Heading() const {
    const Vec3 place = GetNode().Position();
    // From about 0.349 outward, and once it has stopped walking, it faces away from home, toward
    // the meat. Otherwise it keeps its node's own yaw.
    const bool isAtMeat = glm::length(place) > 0.97F * kMeatRing && !IsDoing(Larva::larvaWalk);
    return isAtMeat ? EulerFacing(place).y : GetNode().LocalEuler().y;
  }

  // Runs from 0 at the head to 1 at the tail; the third of the seven is at 0.33.
  static float Rearward(std::size_t bead) { return static_cast<float>(bead) / (kBeads - 1); }

  float Radius(std::size_t bead) const {
    const float back = Rearward(bead);
    // A newborn is mostly head: at 100 this makes the head 2.25 times its plain size and the last
    // bead 0.8 times.
    const float babyish = form_.newborn / kFullShape * (bead == 0 ? 1.25F : 1.1F - 1.3F * back);
    const float fat = form_.plump / kFullShape * 0.42F * Bounce(0.9F * back);
    return kRadii[bead] * form_.scale * (1 + babyish + fat);
  }

  /// From the bead before this one.
  float Gap(std::size_t bead) const {
    // At full plumpness the gaps close to 0.66 of their length, except the first, so that the head
    // is not swallowed by the body.
    const float bunched = 1 - 0.34F * form_.plump / kFullShape;
    return (Radius(bead - 1) + Radius(bead)) * kSpacing * (bead == 1 ? 1 : bunched);
  }

  Color Colour(std::size_t bead) const {
    const Color young =
        glm::mix(larva->look.larvaTexture1, kNewbornColour, 0.8F * form_.newborn / kFullShape);
    // Stripes come as it fattens, and then the second colour takes over.
    const float stripe = bead % 2 == 1 ? form_.plump / kFullShape : 0;
    // The larger share wins and the two are not added, so the stripes fade into the second colour
    // as it spreads.
    return glm::mix(young, larva->look.larvaTexture2, std::max(stripe, 0.75F * form_.blend));
  }

  // Each bead's phase is shifted by how far back it sits, so movements travel along the body.
  // While it walks the wave runs from the tail to the head; while it eats, the bulge runs from the
  // head to the tail, like a swallow.
  Wriggle WriggleOf(std::size_t bead) const {
    const float back = Rearward(bead);
    const float phase = larva->larvaObj->Phase();
    if (IsDoing(Larva::larvaWalk)) {
      return {.lift = 0.6F * Swell(phase + 1.1F * back) * (0.35F + Bounce(back)),
              .yaw = 11 * Wave(phase + 0.9F * back)};
    }
    if (IsDoing(Larva::larvaEat)) {
      const float bite = bead == 0 ? Swell(2 * phase) : 0;
      return {.swell = 1 + 0.16F * Swell(phase - back) * Bounce(back),
              .lift = bead == 0 ? 0.4F * (1 - bite) : 0,
              .pitch = 36 * bite,
              .yaw = 24 * back * back * Wave(phase)};
    }
    // Breathing goes by the game's clock, because it has to continue when no clip is running. The
    // remainder is taken before the narrowing to `float`, which would lose precision in a long
    // session.
    const auto breath = static_cast<float>(std::fmod(GameTime() / 2.2, 1));
    // The head's spurt lasts from phase 0 to 0.625 and the tail's from 0.375 to 1, so growth
    // passes down the body.
    const float spurt =
        IsDoing(Larva::larvaGrow) ? Bounce(std::clamp(1.6F * phase - 0.6F * back, 0.0F, 1.0F)) : 0;
    return {.swell = 1 + 0.035F * Wave(breath - 0.5F * back) + 0.24F * spurt,
            .lift = 0.45F * spurt + (bead == 0 ? 0.3F : 0),
            .pitch = bead == 0 ? -16.0F : 0,
            .yaw = (4 + 22 * back * back) * Wave(breath - 0.4F * back)};
  }

  // Takes two passes: the whole spine has to be known, measured from the head, before it can be
  // centred.
  void LayOut() {
    std::array<Wriggle, kBeads> wriggles;
    std::array<Vec3, kBeads> spine{};
    for (std::size_t i = 0; i < kBeads; ++i) {
      wriggles[i] = WriggleOf(i);
      const Vec3 ahead = FromEuler({0, yaws_[i] + wriggles[i].yaw, 0}) * kForward;
      if (i > 0) spine[i] = spine[i - 1] - ahead * Gap(i);
    }
    // Puts the midpoint between the first and the last bead on `centre_`.
    const Vec3 head = centre_ - spine.back() / 2.0F;
    for (std::size_t i = 0; i < kBeads; ++i) {
      const Wriggle& wriggle = wriggles[i];
      const float radius = Radius(i) * wriggle.swell;
      Node& node = beads[i]->GetNode();
      // Lifted by its own radius, a bead just rests on the ground, however much it swells.
      node.SetPosition(head + spine[i] + kUp * (radius * (1 + wriggle.lift)));
      // The beads are children of the walker, so its yaw, and below it its scale, are taken out
      // again; they would count twice otherwise.
      node.SetLocalEuler({wriggle.pitch, yaws_[i] + wriggle.yaw - GetNode().LocalEuler().y, 0});
      node.SetLocalScale(radius / kModelRadius / GetNode().LocalScale().x);
      beads[i]->tint = Colour(i);
    }
  }

  bool settled_ = false;
  LarvaForm form_;
  Vec3 centre_{0};
  std::array<float, kBeads> yaws_{};
};

}  // namespace

Larva& BuildLarva(Node& parent) {
  Node& root = parent.AddChild("larva");
  auto& larva = root.Add<Larva>();
  larva.speed = kWalkingSpeed;
  larva.larvaPos = root.AddChild("larvaPos");
  larva.larvaPos->SetLocalEuler({0, kHomeYaw, 0});

  Node& walker = root.AddChild("larvaObj");
  // `LarvaBody` sits on this node too, so showing it is what brings on `OnEnable`.
  walker.Hide();
  // The clips have no poses. They serve as clocks, whose state and phase `WriggleOf` reads.
  larva.larvaObj = walker.Add<Animator>(
      Animator::Clips{{.name = std::string(Larva::larvaWalk), .length = 0.6s, .loops = true},
                      {.name = std::string(Larva::larvaGrow), .length = 0.35s},
                      {.name = std::string(Larva::larvaEat), .length = 0.9s, .loops = true}});

  auto& body = walker.Add<LarvaBody>();
  body.larva = larva;
  for (std::size_t i = 0; i < kBeads; ++i) {
    const Deferred<Mesh> mesh = WholeMesh(i == 0 ? "creatures/larva_head" : "creatures/larva_bead");
    body.beads[i] = walker.AddChild().Add<MeshRenderer>(mesh, kBlobShadow);
  }
  return larva;
}

}  // namespace wrigglet
