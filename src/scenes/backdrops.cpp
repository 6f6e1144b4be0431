/*
 * Holds a table of backdrops and turns a row of it into a node tree, or into a list of meshes to
 * load ahead. Both paths gather their props from the same three sources: the row's landmarks, the
 * far props of its ground kind and the scatter. The painted ground goes through a weak cache, so a
 * preload and a backdrop on show share one mesh, which is dropped once neither holds it. The index
 * picks the row and the cache slot, and also seeds the painting.
 */
#include "scenes/backdrops.h"

#include <array>
#include <string>
#include <vector>

#include "art/models.h"
#include "engine/draw/look_ahead.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/world/world.h"
#include "scenes/backdrop/dressing.h"
#include "scenes/backdrop/ground.h"
#include "scenes/backdrop/props.h"

namespace wrigglet {
namespace {

using enum Ground::Kind;
using enum Ground::Feature;

struct Backdrop {
  Ground ground;
  std::vector<Landmark> landmarks;
  /// Of its flowers, starfish or toadstools.
  std::vector<Color> accents;
};

// Takes the list by value, extends it and hands it back. Offsets count from kPondCentre, so the
// plants follow if the pond moves: the first lily lands at (0.42 - 0.2, 1.36 - 0.08) = (0.22,
// 1.28).
std::vector<Landmark> PondWith(std::vector<Landmark> others) {
  others.insert(others.end(), {{kLily, kPondCentre + Vec2(-0.2F, -0.08F)},
                               {kLily, kPondCentre + Vec2(0.14F, 0.02F), kWhite, 1.2F, 120},
                               {kReeds, kPondCentre + Vec2(-0.48F, 0.06F)},
                               {kReeds, kPondCentre + Vec2(0.26F, -0.28F), kWhite, 1.1F}});
  return others;
}

std::vector<Landmark> FenceWith(std::vector<Landmark> others) {
  // Seven pieces, 0.34 apart, run from x = -1.02 to 1.02 behind the object.
  for (int length = -3; length <= 3; ++length) {
    others.push_back({kFence, {0.34F * static_cast<float>(length), 1.2F}});
  }
  return others;
}

// Built on the first call and kept, so references to its rows stay valid. A row's position is its
// index: inserting one shifts the ground seed and cache slot of all that follow. Too few rows
// would still compile and leave blank white meadows at the end, so kBackdropCount and the table
// have to change together.
const std::array<Backdrop, kBackdropCount>& Backdrops() {
  static const std::array<Backdrop, kBackdropCount> backdrops{{
      {{Meadow, Rgb(0x8fd958), Rgb(0xdcae78)},
       FenceWith({{kTree, {-0.6F, 1.5F}, kLeaf, 1.2F}, {kBush, {0.72F, 0.86F}, kLeaf}}),
       {kWhite, kPink, kYellow}},
      {{Meadow, Rgb(0x82d264), Rgb(0xe2b67e)},
       {{kTree, {0.66F, 1.15F}, kLeaf, 1.15F}, {kLog, {-0.5F, 1.14F}, kWhite, 1.1F, -22}},
       {kViolet, kWhite}},
      {{Meadow, Rgb(0x9ade5c), Rgb(0xe6bf8a), {}, MownStripes},
       FenceWith({{kBucket, {-0.69F, 0.82F}, kBlue}, {kTree, {0.55F, 1.6F}, kLime, 1.2F}}),
       {kRed, kYellow}},
      {{Meadow, Rgb(0x70cc7c), Rgb(0xd9b088)},
       {{kTree, {-0.68F, 1.1F}, kBlossom, 1.15F},
        {kTree, {0.66F, 1.35F}, kPink},
        {kStump, {0.1F, 1.2F}}},
       {kBlue, kViolet, kWhite}},
      {{Meadow, Rgb(0xa9dc58), Rgb(0xdfad72), {}, MownStripes},
       FenceWith({{kPumpkin, {0.7F, 0.9F}}, {kPumpkin, {-0.69F, 0.62F}, kWhite, 0.85F}}),
       {kOrange, kYellow, kWhite}},
      {{Meadow, Rgb(0x84d86a), Rgb(0xcfa070), Rgb(0x56c8f0), Pond},
       PondWith({{kTree, {-0.68F, 1.2F}, kLeaf, 1.1F}}),
       {kPink, kWhite}},

      {{Shore, Rgb(0xf5cd80), Rgb(0xdba663), Rgb(0x3cc6ea)},
       {{kPalm, {-0.72F, 0.82F}},
        {kBoat, {0.36F, 1.42F}, kRed, 1, 12},
        {kBucket, {0.66F, -0.3F}, kBlue}},
       {kOrange, kPink}},
      {{Shore, Rgb(0xefc988), Rgb(0xd0a06c), Rgb(0x3ad2cc)},
       {{kPalm, {0.74F, 0.8F}, kWhite, 1, 180},
        {kLily, {-0.4F, 1.4F}},
        {kLily, {0.1F, 1.36F}},
        {kReeds, {-0.66F, 0.98F}},
        {kLog, {-0.36F, -0.92F}, kWhite, 0.9F, 16}},
       {kViolet, kOrange}},
      {{Shore, Rgb(0xf6d188), Rgb(0xdeb273), Rgb(0x40bcf2)},
       {{kSandcastle, {-0.68F, 0.92F}, kWhite, 1, -15},
        {kParasol, {0.72F, 0.8F}, kRed},
        {kLifebuoy, {-0.2F, 1.42F}, kRed}},
       {kYellow, kBlue}},
      {{Shore, Rgb(0xf5c590), Rgb(0xd9a276), Rgb(0x44b0ee)},
       {{kStone, {0.62F, 1.2F}, kSlate, 2.2F},
        {kPalm, {-0.72F, 0.7F}, kWhite, 1.1F},
        {kBoat, {-0.1F, 1.5F}, kYellow, 1, -15}},
       {kRed, kMint}},
      {{Shore, Rgb(0xf2bea0), Rgb(0xcf978e), Rgb(0x7aa2f5)},
       {{kParasol, {-0.7F, 0.85F}, kViolet},
        {kPalm, {0.74F, 0.72F}, kWhite, 1, 180},
        {kLifebuoy, {0.25F, 1.4F}, kOrange}},
       {kViolet, kMint}},

      {{Forest, Rgb(0x3f9e7c), Rgb(0xa87a5c)},
       {{kTree, {-0.68F, 1.12F}, kOrange, 1.15F}, {kLog, {0.45F, 1.14F}, kWhite, 1.1F, 20}},
       {kRed}},
      {{Forest, Rgb(0x429478), Rgb(0x94705e)},
       {{kPine, {-0.7F, 1.05F}, kFir, 1.1F},
        {kTree, {0.68F, 1.2F}, kYellow, 1.1F},
        {kStump, {-0.2F, 1.2F}}},
       {kRed, kOrange}},
      {{Forest, Rgb(0x56a070), Rgb(0xb0825a)},
       FenceWith({{kPumpkin, {-0.7F, 0.88F}, kWhite, 1.1F},
                  {kPumpkin, {0.69F, 0.55F}},
                  {kTree, {0.6F, 1.5F}, kRed, 1.2F}}),
       {kYellow, kRed}},
      {{Forest, Rgb(0x368c84), Rgb(0xa07868)},
       {{kFern, {-0.72F, 0.98F}, kMint, 1.9F},
        {kToadstool, {0.68F, 1.06F}, kViolet, 2.8F},
        {kStone, {0, 1.22F}, kSlate, 2}},
       {kViolet, kBlue}},
      {{Forest, Rgb(0x46a080), Rgb(0xb08862), Rgb(0x58bfe0), Pond},
       PondWith({{kTree, {-0.68F, 1.15F}, kRed, 1.15F}}),
       {kOrange, kRed}},
      // The foods are served here too.
      {{Forest, Rgb(0x55ac78), {}, {}, PicnicCloth},
       {{kBasket, {0.68F, 0.92F}, kWhite, 1.1F, 25},
        {kTree, {-0.68F, 1.15F}, kOrange, 1.15F},
        {kStump, {0.15F, 1.25F}}},
       {kRed, kYellow}},
  }};
  return backdrops;
}

/// The big things come first, while there is still room for them.
std::vector<Scatter> ScatterFor(const Backdrop& backdrop) {
  const std::vector<Color>& accents = backdrop.accents;
  if (backdrop.ground.kind == Meadow) {
    // Colours are dealt in turn, so three accents on ten flowers come out as 4, 3 and 3.
    return {{kBush, 3, {kLeaf}},
            {kFlower, 10, accents},
            {kToadstool, 2, {kRed}},
            {kStone, 4, {kGrey}},
            {kTuft, 12, {kLeaf}}};
  }
  if (backdrop.ground.kind == Shore) {
    return {{kStone, 6, {kGrey, kSlate}},
            {kCoral, 4, {kPink, kRed}},
            {kStarfish, 6, accents},
            {kShell, 7, {kBlossom, kWhite}},
            {kTuft, 5, {kLime}}};
  }
  // Reached by any kind that is neither Meadow nor Shore, so a new kind gets forest props here,
  // and pines in DistanceFor, until it has a branch of its own.
  return {{kFern, 7, {kLime, kMint}},
          {kBush, 2, {kOrange, kYellow}},
          {kToadstool, 8, accents},
          {kStone, 4, {kSlate}},
          {kAcorn, 4},
          {kTuft, 6, {kLime}}};
}

/// Only the tallest screens see this far.
std::vector<Landmark> DistanceFor(const Ground& ground) {
  if (ground.kind == Meadow) return {{kTree, {0.25F, 2.2F}, kLeaf, 1.2F}};
  if (ground.kind == Shore) return {{kBoat, {-0.4F, 2.2F}, kBlue, 1.1F, -10}};
  return {{kPine, {0.45F, 2.1F}, kFir, 1.2F}, {kPine, {-0.4F, 2.2F}, kFir, 1.1F}};
}

/// One for each backdrop, shared for as long as somebody holds it: its backdrop while on show, or
/// the preload of the next levels. It can be asked for before the backdrop is built.
struct Grounds {
  // Weak handles keep nothing alive; a slot whose ground was dropped, or never asked for, locks to
  // an empty handle.
  std::array<Deferred<Mesh>::Weak, kBackdropCount> meshes;
};

Deferred<Mesh> GroundOf(int index) {
  Deferred<Mesh>::Weak& kept = World::Current().Service<Grounds>().meshes.at(index);
  Deferred<Mesh> held = kept.Lock();
  if (!held) {
    // Only the index is captured, and the painting is put off until the mesh is needed. With the
    // index as seed, a ground that was let go is painted again from the same seed.
    held = Deferred<Mesh>([index] { return PaintGround(Backdrops().at(index).ground, index); });
    // Without this the next call would find the slot empty and paint a second copy of a ground
    // still in use.
    kept = Deferred<Mesh>::Weak(held);
  }
  return held;
}

/// A ground is the one mesh of a backdrop that no other shares, so it is let go while its backdrop
/// is hidden.
class GroundWhileShown : public Component {
 public:
  int index = 0;

 private:
  // Needs a MeshRenderer on the same node and the index set beforehand; neither is checked. If a
  // preload still holds the ground, this picks up that same mesh.
  void OnEnable() override { GetNode().Get<MeshRenderer>()->mesh = GroundOf(index); }
  void OnDisable() override { GetNode().Get<MeshRenderer>()->mesh = {}; }
};

}  // namespace

std::vector<Deferred<Mesh>> BackdropMeshes(int index) {
  const Backdrop& backdrop = Backdrops().at(index);
  // Models are not deduplicated. Backdrop 0 gives 16 handles: its ground, nine landmarks of which
  // seven are fence pieces, one far tree and five scatters.
  std::vector<Deferred<Mesh>> meshes{GroundOf(index)};
  const auto add = [&](const Prop& prop) {
    meshes.push_back(WholeMesh("scenery/" + std::string(prop.model)));
  };
  for (const Landmark& landmark : backdrop.landmarks) add(landmark.prop);
  for (const Landmark& landmark : DistanceFor(backdrop.ground)) add(landmark.prop);
  for (const Scatter& scatter : ScatterFor(backdrop)) add(scatter.prop);
  return meshes;
}

Node& BuildBackdrop(Node& parent, int index) {
  const Backdrop& backdrop = Backdrops().at(index);
  Node& root = parent.AddChild("backdrop");
  // Hidden before the components arrive: GroundWhileShown reads its index when it is enabled, and
  // the index is assigned only after Add returns.
  root.Hide();
  root.SetLayer(kSceneryLayer);
  root.Add<FarAway>();
  root.Add<MeshRenderer>().gloss = 0;
  root.Add<GroundWhileShown>().index = index;

  Dresser dresser(root, backdrop.ground, index);
  // Landmarks have fixed places and go in before the scatter, which has to make do with the room
  // that is left.
  for (const Landmark& landmark : backdrop.landmarks) dresser.Add(landmark);
  for (const Landmark& landmark : DistanceFor(backdrop.ground)) dresser.Add(landmark);
  for (const Scatter& scatter : ScatterFor(backdrop)) dresser.Add(scatter);
  return root;
}

}  // namespace wrigglet
