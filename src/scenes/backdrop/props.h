// The trees, stones and other props that landscapes are dressed with, and the tints they come in.
#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/world/node.h"

namespace wrigglet {

struct Prop {
  /// A model of `assets/models/scenery/`.
  std::string_view model;
  /// How much ground it takes up, at scale 1.
  float radius = 0;
  Shadow shadow = kBlobShadow;
};

/// A prop with a place of its own.
struct Landmark {
  Prop prop;
  /// As (x, z).
  Vec2 at{0};
  Color tint = kWhite;
  float scale = 1;
  float yaw = 0;
};

/// Props that go wherever there is room.
struct Scatter {
  Prop prop;
  int count = 0;
  /// They take these in turn.
  std::vector<Color> tints{kWhite};
};

void AddLandmark(Node& parent, const Landmark& landmark);

inline constexpr Shadow kCanopyShadow{.kind = Shadow::Kind::Outline, .opacity = 0.2F};

inline constexpr Prop kAcorn{"acorn", 0.045F};
inline constexpr Prop kBasket{"basket", 0.12F};
inline constexpr Prop kBoat{"boat", 0.13F};
inline constexpr Prop kBucket{"bucket", 0.11F};
inline constexpr Prop kBush{"bush", 0.14F};
inline constexpr Prop kCoral{"coral", 0.06F};
inline constexpr Prop kFence{"fence", 0.15F};
inline constexpr Prop kFern{"fern", 0.11F};
inline constexpr Prop kFlower{"flower", 0.05F};
inline constexpr Prop kLifebuoy{"lifebuoy", 0.1F};
inline constexpr Prop kLily{"lily", 0.07F};
inline constexpr Prop kLog{"log", 0.17F};
inline constexpr Prop kPalm{"palm", 0.1F, kCanopyShadow};
inline constexpr Prop kParasol{"parasol", 0.12F, kCanopyShadow};
inline constexpr Prop kPine{"pine", 0.17F};
inline constexpr Prop kPumpkin{"pumpkin", 0.09F};
inline constexpr Prop kReeds{"reeds", 0.05F};
inline constexpr Prop kSandcastle{"sandcastle", 0.16F};
inline constexpr Prop kShell{"shell", 0.05F};
inline constexpr Prop kStarfish{"starfish", 0.065F};
inline constexpr Prop kStone{"stone", 0.07F};
inline constexpr Prop kStump{"stump", 0.13F};
inline constexpr Prop kToadstool{"toadstool", 0.06F};
inline constexpr Prop kTree{"tree", 0.18F, kCanopyShadow};
inline constexpr Prop kTuft{"tuft", 0.045F};

inline constexpr Color kRed = Rgb(0xf5504b);
inline constexpr Color kOrange = Rgb(0xff9538);
inline constexpr Color kYellow = Rgb(0xffd445);
inline constexpr Color kPink = Rgb(0xff93bd);
inline constexpr Color kBlossom = Rgb(0xffbcd6);
inline constexpr Color kViolet = Rgb(0xb48cff);
inline constexpr Color kBlue = Rgb(0x58b4ff);
inline constexpr Color kLeaf = Rgb(0x4fbb4f);
inline constexpr Color kLime = Rgb(0x86d654);
inline constexpr Color kFir = Rgb(0x2f9a74);
inline constexpr Color kMint = Rgb(0x6fdca4);
inline constexpr Color kGrey = Rgb(0xc9c6d2);
inline constexpr Color kSlate = Rgb(0x9ba4bd);

}  // namespace wrigglet
