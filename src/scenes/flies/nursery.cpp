// The fly screen's scenery: a big leaf in the undergrowth, laid with five cuts of meat.
#include <array>
#include <cmath>

#include "art/models.h"
#include "engine/draw/mesh_renderer.h"
#include "scenes/backdrop/flat_art.h"
#include "scenes/backdrop/props.h"
#include "scenes/flies/fly_screen.h"

namespace wrigglet {
namespace {

constexpr float kLeafLength = 0.98F;  // From its middle to either tip.
constexpr float kLeafWidth = 0.64F;
constexpr float kLeafTurn = -14;
constexpr Color kMoss = Rgb(0x2f8a72);

// In `kCuts`, one bearing differs from the next by 134 to 148 degrees, which sends the larva
// nearly straight across its home each time.
struct Cut {
  std::string_view model;
  float bearing;  ///< From the larva's home, as a yaw.
  float yaw;
};

/// Each lies across the leaf from the one before, so the larva always arrives head on.
constexpr std::array kCuts{Cut{"scenery/steak", 152, -24}, Cut{"scenery/ham", 294, -55},
                           Cut{"scenery/drumstick", 68, -62}, Cut{"scenery/bacon", 216, 34},
                           Cut{"scenery/sausage", 2, 184}};
/// From where a piece is bitten to its middle.
constexpr float kCutRadius = 0.085F;

// Pinches an oval toward its tips: at nine tenths of the way to a tip it keeps about 0.61 of the
// oval's width.
Contour LeafOutline(float scale, Vec2 at = Vec2{0}) {
  constexpr int kCorners = 96;
  Contour outline = Oval({kLeafWidth, kLeafLength}, kCorners);
  for (Vec2& point : outline) {
    const float along = point.y / kLeafLength;
    // The extra 0.001 keeps the base positive if rounding takes `along` just past 1; a fractional
    // power of a negative number is not a number.
    point.x *= std::pow(1.001F - along * along, 0.3F);
  }
  return Placed(outline, at, scale, kLeafTurn);
}

void PaintVeins(FlatArt& art) {
  constexpr Color kVein = Rgb(0xc4ee86);
  const auto paint = [&art, kVein](Vec2 from, float degrees, Vec2 radii) {
    // Moved up by its own half length first, so that the vein starts at the origin and turns about
    // its root, not its middle.
    const Contour vein = Placed(Oval(radii, 24), {0, radii.y});
    art.Fill(Placed(Placed(vein, from, 1, degrees), Vec2{0}, 1, kLeafTurn), kVein);
  };
  // Starts at -1.25, beyond the leaf's tip at -0.98, so the midrib sticks out as a stalk.
  paint({0, -1.25F}, 0, {0.02F, 1.07F});
  for (int pair = 0; pair < 5; ++pair) {
    // The pairs start at -0.74, -0.45, -0.16, 0.13 and 0.42. The half length is greatest near
    // -0.25, about 0.34, and falls to 0.15 for the last pair, which keeps the veins within the
    // leaf.
    const float along = -0.74F + 0.29F * static_cast<float>(pair);
    const float reach = 0.34F - 0.42F * (along + 0.25F) * (along + 0.25F);
    for (const float side : {-52.0F, 52.0F}) paint({0, along}, side, {0.009F, reach});
  }
}

// Painted from the ground up, a sheet for each layer: the moss, its patches, the leaf's shadow,
// its rim, its face and the veins.
Mesh PaintLeafOnMoss() {
  constexpr int kPatches = 70;
  FlatArt art;
  art.Fill(Oval({4, 5}, 24), Rgb(0x3fa583), Rgb(0x1f6a66));
  art.NextSheet();
  // The fixed seed gives the same patches every time.
  Random random(1);
  for (int i = 0; i < kPatches; ++i) {
    const Vec2 at{random.Float(-1.3F, 1.3F), random.Float(-1.7F, 2.8F)};
    art.Fill(Placed(Oval({0.07F, 0.04F}, 20), at, random.Float(0.4F, 1.4F)), kMoss);
  }
  art.NextSheet();
  // The shadow is the same outline, a little larger and shifted. The face further on is drawn at
  // 0.96, which leaves the full-size one showing as a rim.
  art.Fill(LeafOutline(1.02F, {0.025F, -0.045F}), Rgb(0x266f60));
  art.NextSheet();
  art.Fill(LeafOutline(1), Rgb(0x62b848));
  art.NextSheet();
  art.Fill(LeafOutline(0.96F), Rgb(0xb4e872), Rgb(0x84d052));
  art.NextSheet();
  PaintVeins(art);
  return std::move(art).Finish();
}

// All of it stands clear of the meat: the nearest piece, the acorn, is about 0.82 from the larva's
// home, and the meat is bitten at 0.36.
void AddUndergrowth(Node& parent) {
  for (const Landmark& landmark : std::initializer_list<Landmark>{
           {kToadstool, {-0.48F, 0.92F}, kRed, 3.4F},
           {kToadstool, {-0.68F, 0.68F}, kOrange, 2.1F, 40},
           {kFlower, {0.62F, 0.82F}, kPink, 2.6F},
           {kFlower, {-0.12F, 1.3F}, kWhite, 2.4F, 30},
           {kFern, {0.6F, 1.35F}, kMint, 2.6F},
           {kFern, {-0.7F, 1.6F}, kMint, 2.8F, 70},
           {kToadstool, {0.25F, 2}, kViolet, 3.2F},
           {kStone, {-0.35F, 2.3F}, kGrey, 3},
           {kAcorn, {0.54F, -0.62F}, kWhite, 2.2F, 30},
           {kFlower, {-0.62F, -0.74F}, kYellow, 2},
           {kStone, {0.42F, -1.02F}, kGrey, 1.9F},
           {kFern, {0.95F, 0.1F}, kMint, 2.1F, 20},
           {kStone, {-0.88F, -0.1F}, kGrey, 2, 60},
           {kFern, {-0.5F, -1.4F}, kMint, 1.8F},
       }) {
    AddLandmark(parent, landmark);
  }
}

/// The piece's node is where it is bitten, so it shrinks toward the larva's mouth.
Node& AddCut(Node& parent, const Cut& cut) {
  const Vec3 outward = FromEuler({0, cut.bearing, 0}) * kForward;
  Node& piece = parent.AddChild("meat", outward * kMeatRing);
  // The middle lies further out on the same bearing, at 0.36 + 0.085 = 0.445. The yaw is given to
  // this child alone, so turning a cut does not move the place where it is bitten.
  Node& model = piece.AddChild("", outward * kCutRadius);
  model.SetLocalEuler({0, cut.yaw, 0});
  model.Add<MeshRenderer>(WholeMesh(cut.model), kBlobShadow);
  return piece;
}

}  // namespace

std::vector<Ref<Node>> BuildNursery(Node& parent) {
  Node& scenery = parent.AddChild("nursery");
  scenery.SetLayer(kSceneryLayer);
  // Passes the function itself, so the leaf is painted only when the mesh is wanted.
  scenery.Add<MeshRenderer>(Deferred<Mesh>(PaintLeafOnMoss)).gloss = 0;
  AddUndergrowth(scenery);

  std::vector<Ref<Node>> pieces;
  pieces.reserve(kCuts.size());
  // The order of `kCuts` is the order of eating. The pieces hang on `parent` and not on the
  // scenery, so they can be hidden or scaled one by one without touching the leaf.
  for (const Cut& cut : kCuts) pieces.emplace_back(AddCut(parent, cut));
  return pieces;
}

}  // namespace wrigglet
