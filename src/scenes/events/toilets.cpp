// The three toilets at the back of the level, and the older toilet button.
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

namespace wrigglet {
namespace {

constexpr std::string_view kModel = "scenery/toilet";
constexpr float kSize = 1.2F;
/// A visitor sits facing right.
constexpr Vec3 kFacingRight{0, 90, 0};
/// A maggot rears up on its tail, so its middle goes a little ahead of the seat's.
constexpr Vec3 kAheadOfSeat{0.028F, 0, 0};
constexpr Color kLockedTint = Rgb(0xc9c3cf);

constexpr float kRowZ = 0.8F;
struct Stall {
  float x;
  /// The stretch of ground in front of it on which its queue waits.
  float queueLeft, queueRight;
};
/// The row fits between the food race's board and the cards button. The first is open from the
/// start, and stands farthest to the side, where a tall food hides the least of it.
constexpr Stall kStalls[] = {{0.38F, 0.26F, 0.6F}, {0.1F, -0.04F, 0.26F}, {-0.18F, -0.38F, -0.04F}};
constexpr float kQueueNear = 0.42F;
constexpr float kQueueFar = 0.6F;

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
PlusMarker AddPlusMarker(Node& parent, std::string name, Vec3 toilet, std::function<void()> onTap) {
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

ToiletScript& AddToilet(Node& row, ToiletManager& manager, int index) {
  const Stall& stall = kStalls[index];
  const Vec3 place{stall.x, 0, kRowZ};
  Node& node = row.AddChild("toilet");
  auto& toilet = node.Add<ToiletScript>();
  toilet.IsDefaultUnlocked = index == 0;
  toilet.tr_area_BottomLeftCorner = {stall.queueLeft, 0, kQueueNear};
  toilet.tr_area_TopRightCorner = {stall.queueRight, 0, kQueueFar};

  toilet.g_Toilet = AddToiletModel(node, place);
  const Vec3 seat = LoadModel(kModel).Marker("seat");
  toilet.tr_pottyPoint = toilet.g_Toilet->Global().Apply(seat) + kAheadOfSeat;
  toilet.g_Toilet->AddChild("", seat).Add<ParticleSystem>(kGleam);

  toilet.g_ToiletDisabled = node.AddChild();
  AddToiletModel(*toilet.g_ToiletDisabled, place, kLockedTint);
  const auto unlock = [&manager, index] {
    LogInfo("toilet");
    manager.UnlockToilet(index);
  };
  toilet.vipIcon = AddPlusMarker(*toilet.g_ToiletDisabled, "UnlockToilet", place, unlock).crown;
  Hide(toilet.g_Toilet, toilet.g_ToiletDisabled);
  return toilet;
}

ToiletHandler& AddOlderButton(Node& row) {
  constexpr Vec3 kPlace{0.48F, 0, -0.45F};
  auto& button = AddToiletModel(row, kPlace).Add<ToiletHandler>();
  const PlusMarker marker =
      AddPlusMarker(row, "RewardToilet", kPlace, [&button] { button.RewardToilet(); });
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
  for (int i = 0; i < std::ssize(kStalls); ++i) {
    manager.toilets.emplace_back(AddToilet(row, manager, i));
  }
  ui.toiletHandlers.emplace_back(AddOlderButton(row));
  events.scene.game.toilets = manager;
}

}  // namespace wrigglet
