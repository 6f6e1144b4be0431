// The three toilets at the back of the level, and the older toilet button.
#include <algorithm>
#include <array>

#include "art/models.h"
#include "engine/base/log.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/particle_system.h"
#include "events/toilets/toilet_handler.h"
#include "events/toilets/toilet_manager.h"
#include "scenes/events/event_parts.h"
#include "scenes/events/level_events.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motions.h"
#include "scenes/level_objects.h"

namespace wrigglet {
namespace {

constexpr std::string_view kModel = "scenery/toilet";
constexpr float kSize = 1;
/// A visitor sits facing right.
constexpr Vec3 kFacingRight{0, 90, 0};
/// A maggot rears up on its tail, so its middle goes a little ahead of the seat's.
constexpr Vec3 kAheadOfSeat{0.028F, 0, 0};
constexpr Color kLockedTint = Rgb(0xc9c3cf);

struct Stall {
  float x;
  /// The stretch of ground beside the row on which its queue waits.
  float queueLeft, queueRight;
};
constexpr int kStallCount = 3;
/// Where the three toilets stand on a level. Each row fits between the food race's board and the
/// cards button. The first toilet is open from the start, and stands farthest to the side, where a
/// tall food hides the least of it.
struct Row {
  float z;
  std::array<Stall, kStallCount> stalls;
  float queueNear, queueFar;
  /// An object taller than this, in world units, hides the row.
  float tallestInFront;
};
constexpr float kSeenOverAnything = 10;
/// Just behind the object and in front of the holes at the back, with the queues among those. Each
/// level takes the row that hides none of its holes, or the fewest.
constexpr Row kFrontRow{
    .z = 0.6F,
    .stalls = {{{0.23F, 0.12F, 0.4F}, {0, -0.11F, 0.11F}, {-0.23F, -0.36F, -0.12F}}},
    .queueNear = 0.72F,
    .queueFar = 0.86F,
    .tallestInFront = 0.45F};
/// Between the holes in the middle of the back and those at its far edge.
constexpr Row kMiddleRow{
    .z = 0.72F,
    .stalls = {{{0.32F, 0.2F, 0.56F}, {0.08F, -0.04F, 0.2F}, {-0.16F, -0.36F, -0.04F}}},
    .queueNear = 0.48F,
    .queueFar = 0.62F,
    .tallestInFront = kSeenOverAnything};
/// Among the holes at the back, where a tall food hides none of it.
constexpr Row kBackRow{
    .z = 0.8F,
    .stalls = {{{0.32F, 0.2F, 0.56F}, {0.08F, -0.04F, 0.2F}, {-0.16F, -0.36F, -0.04F}}},
    .queueNear = 0.42F,
    .queueFar = 0.6F,
    .tallestInFront = kSeenOverAnything};

constexpr ParticleEffect kGleam{.shape = SpriteShape::Sparkle,
                                .count = 10,
                                .playOnEnable = true,
                                .spawnArea = Vec3{0.08F},
                                .endSize = 0.02F};

Node& AddToiletModel(Node& parent, Vec3 at, Color tint = kWhite) {
  Node& node = parent.AddChild("", at);
  node.SetLocalEuler(kFacingRight);
  node.SetLocalScale(kSize);
  node.Add<MeshRenderer>(WholeMesh(kModel), kBlobShadow).tint = tint;
  return node;
}

struct PlusMarker {
  Node& plus;
  Node& crown;
};

/// A small green plus over a toilet, with a tap area that covers both.
PlusMarker AddPlusMarker(Node& parent, std::string name, Node& toilet,
                         std::function<void()> onTap) {
  Node& canvas = AddCanvas(parent, "", kLevelOrder + 1);
  Node& area = AddRect(canvas, std::move(name), {.size = Vec2(kLeastTapSize)});
  MakeButton(area, std::move(onTap));
  PinToLevel(area, toilet, {20, 4});

  Node& face = AddSlab(area, "", {.size{76, 82}}, Palette::kGreen, 28).GetNode();
  AddIcon(face, "plus", {0, 0}, 54);
  Node& plus = *face.Parent();
  plus.Add<Pulse>();
  Node& crown = AddVipMark(plus, "");
  crown.SetLocalScale(0.7F);
  return {plus, crown};
}

/// Moves the toilet, its queue and the seat that its visitors go to.
void PlaceInRow(ToiletScript& toilet, const Row& row, int index) {
  const Stall& stall = row.stalls.at(index);
  toilet.GetNode().SetLocalPosition({stall.x, 0, row.z});
  toilet.tr_area_BottomLeftCorner = {stall.queueLeft, 0, row.queueNear};
  toilet.tr_area_TopRightCorner = {stall.queueRight, 0, row.queueFar};
  toilet.tr_pottyPoint =
      toilet.g_Toilet->Global().Apply(LoadModel(kModel).Marker("seat")) + kAheadOfSeat;
}

/// The room that a toilet of the row takes up.
Bounds FootprintOf(const Stall& stall, const Row& row) {
  const Bounds own = LoadModel(kModel).body.shape.Box();
  // Turned to face right, its x is the model's z and its z the model's -x.
  const Vec3 low{own.low.z, own.low.y, -own.high.x};
  const Vec3 high{own.high.z, own.high.y, -own.low.x};
  const Vec3 at{stall.x, 0, row.z};
  return {at + low * kSize, at + high * kSize};
}

/// How many of the holes lie, at least in part, under a toilet of the row.
int HolesUnder(const Row& row, const std::vector<Vec3>& holes) {
  int under = 0;
  for (const Vec3 hole : holes) {
    const auto covers = [&](const Stall& stall) {
      const Bounds room = FootprintOf(stall, row);
      const Vec2 at{hole.x, hole.z};
      const Vec2 nearest =
          glm::clamp(at, Vec2{room.low.x, room.low.z}, Vec2{room.high.x, room.high.z});
      return glm::distance(nearest, at) < kHoleRadius;
    };
    under += std::ranges::any_of(row.stalls, covers) ? 1 : 0;
  }
  return under;
}

/// The row that leaves the most of the level's holes in sight, and is not hidden by its object.
const Row& RowForLevel() {
  const std::vector<Vec3> holes = HolesOfCurrentLevel();
  const float height = HeightOfCurrentObject();
  const auto cost = [&](const Row& row) {
    const bool isFree = std::ranges::none_of(row.stalls, [&](const Stall& stall) {
      return CurrentObjectReaches(FootprintOf(stall, row));
    });
    const bool isHidden = height > row.tallestInFront;
    return isFree && !isHidden ? HolesUnder(row, holes) : static_cast<int>(holes.size()) + 1;
  };
  const std::array rows{&kBackRow, &kMiddleRow, &kFrontRow};
  return **std::ranges::min_element(rows, {}, [&](const Row* row) { return cost(*row); });
}

ToiletScript& AddToilet(Node& row, ToiletManager& manager, int index) {
  Node& node = row.AddChild("toilet");
  auto& toilet = node.Add<ToiletScript>();
  toilet.IsDefaultUnlocked = index == 0;

  toilet.g_Toilet = AddToiletModel(node, Vec3{0});
  toilet.g_Toilet->AddChild("", LoadModel(kModel).Marker("seat")).Add<ParticleSystem>(kGleam);

  toilet.g_ToiletDisabled = node.AddChild();
  AddToiletModel(*toilet.g_ToiletDisabled, Vec3{0}, kLockedTint);
  const auto unlock = [&manager, index] {
    LogInfo("toilet");
    manager.UnlockToilet(index);
  };
  toilet.vipIcon = AddPlusMarker(*toilet.g_ToiletDisabled, "UnlockToilet", node, unlock).crown;
  Hide(toilet.g_Toilet, toilet.g_ToiletDisabled);
  PlaceInRow(toilet, kBackRow, index);
  return toilet;
}

ToiletHandler& AddOlderButton(Node& row) {
  constexpr Vec3 kPlace{0.48F, 0, -0.45F};
  Node& model = AddToiletModel(row, kPlace);
  auto& button = model.Add<ToiletHandler>();
  const PlusMarker marker =
      AddPlusMarker(row, "RewardToilet", model, [&button] { button.RewardToilet(); });
  button.plusIcon = marker.plus.Parent();
  button.vipIcon = marker.crown;
  Hide(button, button.plusIcon);
  return button;
}

}  // namespace

void BuildToilets(const EventsContext& events) {
  UIData& ui = events.scene.ui;
  Node& row = ui.gameEnv->AddChild("toiletObjs");
  row.Hide();
  ui.toiletObjs = row;

  auto& manager = events.controllers.Add<ToiletManager>();
  for (int i = 0; i < kStallCount; ++i) manager.toilets.emplace_back(AddToilet(row, manager, i));
  Game().LevelEntered.Subscribe(row, [&manager] {
    const Row& placed = RowForLevel();
    for (int i = 0; i < kStallCount; ++i) PlaceInRow(*manager.toilets.at(i), placed, i);
  });
  ui.toiletHandlers.emplace_back(AddOlderButton(row));
  events.scene.game.toilets = manager;
}

}  // namespace wrigglet
