#include "scenes/creatures/maggot_clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "core/constant.h"
#include "engine/world/world.h"
#include "scenes/creatures/rhythm.h"

namespace wrigglet {
namespace {

// Along the model's z. The head, in front of the neck, moves as one piece.
constexpr float kTailTip = -0.085F;
constexpr float kSeat = -0.062F;
constexpr float kNeck = -0.002F;
constexpr float kSpineHeight = 0.014F;

/// 0 at the neck and in front of it, 1 at the tip of the tail.
float Rearward(Vec3 point) {
  return std::clamp((kNeck - point.z) / (kNeck - kTailTip), 0.0F, 1.0F);
}

/// Turns the head about the neck, and the chest partly with it.
Vec3 TurnHead(Vec3 point, Vec3 degrees) {
  constexpr Vec3 kPivot{0, kSpineHeight, -0.012F};
  const float share = glm::smoothstep(-0.03F, kNeck, point.z);
  return kPivot + FromEuler(degrees * share) * (point - kPivot);
}

/// A hump runs from the tail to the head, and the body snakes a little.
Vec3 Crawl(const Vertex& vertex, float phase) {
  const float back = Rearward(vertex.position);
  const float wave = phase + 0.85F * back;
  return TurnHead(vertex.position, {6 * Wave(phase + 0.1F), 7 * Wave(phase), 0}) +
         Vec3{0.007F * back * Wave(wave + 0.25F),
              (0.004F + 0.012F * std::sin(kPi * back)) * Swell(wave), -0.0065F * Wave(wave)};
}

/// It nods at the food twice, a gulp runs down its body, and its tail wags.
Vec3 Chew(const Vertex& vertex, float phase) {
  const float back = Rearward(vertex.position);
  const float gulp = 1 + 0.3F * std::sin(kPi * back) * Swell(phase - 0.8F * back);
  const Vec3 point = vertex.position * Vec3{gulp, gulp, 1};
  const float bite = Swell(2 * phase);
  return TurnHead(point, {-26 + 44 * bite, 9 * Wave(phase), 0}) +
         Vec3{0.016F * back * back * Wave(phase), 0.012F * back * back, 0.005F * bite * (1 - back)};
}

/// A maggot that rears up and sits on its tail.
struct Posture {
  float upright = 1;
  float lean = 0;     ///< Degrees to the side.
  float twist = 0;    ///< Degrees by which the head turns.
  float stretch = 1;  ///< Of its height.
  float lift = 0;     ///< Off the ground.
};

Vec3 Rear(const Vertex& vertex, const Posture& posture) {
  constexpr int kLinks = 10;
  const Vec3 point = vertex.position;
  const auto pitchAt = [&](float z) {
    return -posture.upright * (88 * glm::smoothstep(kSeat - 0.012F, kSeat + 0.016F, z) -
                               68 * glm::smoothstep(kNeck - 0.014F, kNeck, z));
  };
  const float end = std::clamp(point.z, kTailTip, kNeck);
  const float link = (end - kTailTip) / kLinks;
  Vec3 spine{0, kSpineHeight, kTailTip};
  for (int i = 0; i < kLinks; ++i) {
    const float pitch = glm::radians(pitchAt(kTailTip + (static_cast<float>(i) + 0.5F) * link));
    spine += link * Vec3{0, -std::sin(pitch), std::cos(pitch)};
  }
  const float high = 1 - Rearward(point);
  const Quat turn = FromEuler({pitchAt(end), posture.twist * high, 0});
  Vec3 reared = spine + turn * (point - Vec3{0, kSpineHeight, end});
  reared.z -= kSeat * posture.upright * 0.8F;

  const float girth = 1 / std::sqrt(posture.stretch);
  reared *= Vec3{girth, posture.stretch, girth};
  return FromEuler({0, 0, posture.lean * high}) * reared + kUp * posture.lift;
}

Vec3 SitDown(const Vertex& vertex, float phase) {
  const float settled = glm::smoothstep(0.0F, 0.6F, phase);
  return Rear(vertex, {.upright = settled,
                       .twist = 35 * Wave(phase) * settled,
                       .lift = 0.02F * Bounce(std::min(phase / 0.6F, 1.0F))});
}

Vec3 Strain(const Vertex& vertex, float phase) {
  return Rear(vertex,
              {.lean = 4 * Wave(4 * phase) * Swell(phase), .stretch = 1 - 0.25F * Swell(phase)});
}

Vec3 GetUp(const Vertex& vertex, float phase) {
  const float relief = Bounce(std::min(phase / 0.5F, 1.0F));
  return Rear(vertex, {.upright = 1 - glm::smoothstep(0.5F, 1.0F, phase),
                       .stretch = 1 + 0.25F * relief,
                       .lift = 0.025F * relief});
}

Vec3 Prance(const Vertex& vertex, float phase) {
  const float hop = Bounce(2 * phase);
  return Rear(vertex,
              {.lean = 11 * Wave(phase), .stretch = 0.88F + 0.24F * hop, .lift = 0.016F * hop});
}

Vec3 Pirouette(const Vertex& vertex, float phase) {
  const Posture leap{.stretch = 0.88F + 0.35F * Bounce(phase), .lift = 0.07F * Bounce(phase)};
  return FromEuler({0, 360 * glm::smoothstep(0.0F, 1.0F, phase), 0}) * Rear(vertex, leap);
}

Vec3 Boogie(const Vertex& vertex, float phase) {
  return Rear(vertex, {.lean = 24 * Wave(phase),
                       .twist = 25 * Wave(phase + 0.15F),
                       .stretch = 0.88F + 0.26F * Swell(2 * phase),
                       .lift = 0.008F * Swell(2 * phase)});
}

struct Move {
  std::string_view state;
  Vec3 (*deform)(const Vertex&, float);
  Seconds length;
  bool loops = true;
  int frames = 16;
};

constexpr std::array kWork{
    Move{Constant::MaggotWalkAnim, Crawl, 0.6s},
    Move{Constant::MaggotEatAnim, Chew, 0.8s},
    Move{Constant::IAPMaggotWalkAnim, Crawl, 0.42s},
    Move{Constant::IAPMaggotEatAnim, Chew, 0.55s},
    Move{"Going", SitDown, 1.5s, false},
    Move{"Toilet", Strain, 0.62s},
    Move{"Comeing", GetUp, 1.5s, false},
};

constexpr std::array kDance{
    Move{Constant::MaggotDanceAnim, Prance, 0.7s},
    Move{Constant::MaggotVictoryAnim, Pirouette, 1s, false, 24},
    Move{Constant::MaggotDanceLoopAnim, Boogie, 0.9s},
};

Animator::Clips ClipsOf(std::span<const Move> moves) {
  Animator::Clips clips;
  for (const Move& move : moves) {
    clips.push_back({.name = std::string(move.state), .length = move.length, .loops = move.loops});
  }
  return clips;
}

std::vector<Motion> MotionsOf(std::span<const Move> moves) {
  std::vector<Motion> motions;
  for (const Move& move : moves)
    motions.push_back({std::string(move.state), move.deform, move.frames});
  return motions;
}

/// Swings the body round, a little each frame, to a pitch and yaw relative to the node that carries
/// it.
void SwingTo(Node& body, float pitch, float yaw) {
  constexpr float kSwing = 9;
  const Vec3 now = body.LocalEuler();
  const Vec3 turn{pitch - now.x, DeltaAngle(now.y, yaw), 0};
  body.SetLocalEuler(now + turn * std::min(1.0F, kSwing * DeltaTime()));
}

void FaceAhead(Node& body, float /*phase*/) { SwingTo(body, 0, 0); }

void FaceViewer(Node& body, float /*phase*/) {
  // The camera looks down, and would see nothing but the head of an upright dancer.
  constexpr float kLeanBack = -32;
  SwingTo(body, kLeanBack, 180 - body.Parent()->LocalEuler().y);
}

/// Pops up, turns a somersault, and comes to rest in ever smaller hops.
void Leap(Node& body, float phase) {
  struct Hop {
    float until;
    float height;
    float somersault;
  };
  constexpr std::array kHops{Hop{0.36F, 0.17F, 360}, Hop{0.6F, 0.1F, 0}, Hop{0.78F, 0.05F, 0},
                             Hop{0.91F, 0.02F, 0}, Hop{1, 0, 0}};
  float from = 0;
  for (const Hop& hop : kHops) {
    if (phase <= hop.until) {
      const float share = (phase - from) / (hop.until - from);
      const float arch = -150 * hop.height * Wave(share);
      body.SetLocalPosition(kUp * (4 * hop.height * share * (1 - share)));
      body.SetLocalEuler({arch + hop.somersault * glm::smoothstep(0.2F, 0.9F, share), 0, 0});
      break;
    }
    from = hop.until;
  }
  body.SetLocalScale(glm::smoothstep(0.0F, 0.06F, phase));
}

}  // namespace

std::shared_ptr<const Animator::Clips> WorkClips() {
  static const auto clips = std::make_shared<const Animator::Clips>(ClipsOf(kWork));
  return clips;
}

std::vector<Motion> WorkMotions() { return MotionsOf(kWork); }

Animator::Clips JumpInClips() { return {{.name = "JumpIn", .length = 3s, .pose = Leap}}; }

Animator::Clips DanceClips() {
  Animator::Clips clips = ClipsOf(kDance);
  for (AnimationClip& clip : clips) {
    clip.pose = clip.name == Constant::MaggotDanceAnim ? FaceAhead : FaceViewer;
  }
  return clips;
}

std::vector<Motion> DanceMotions() { return MotionsOf(kDance); }

}  // namespace wrigglet
