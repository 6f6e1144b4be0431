// Where the chicken and the crow come and go, and the crow's tutorial.
#include "events/birds/crow_handler.h"
#include "scenes/creatures/bird_templates.h"
#include "scenes/events/event_parts.h"
#include "scenes/events/level_events.h"
#include "scenes/kit/kit.h"

namespace wrigglet {
namespace {

/// Beyond the side of the widest screen.
constexpr float kWingsX = 1.25F;

void AddStarts(BirdHandler& handler, float y, std::initializer_list<float> depths) {
  for (const float z : depths) {
    handler.leftStartPos.emplace_back(-kWingsX, y, z);
    handler.rightStartPos.emplace_back(kWingsX, y, z);
  }
}

void BuildChickenVisits(const EventsContext& events) {
  auto& chicken = events.controllers.Add<ChickenHandler>();
  AddStarts(chicken, 0, {-0.42F, -0.52F, -0.6F});
  chicken.midPos = {0, 0, -0.5F};
  chicken.birdObj = BuildChicken;
  chicken.inSpeed = 6s;
  chicken.outSpeed = 2.6s;
  events.scene.game.chickenHandler = chicken;
}

/// It stops no taps. The hint keeps clear of the dancer, whose first turn comes with it, and of the
/// hand that points at the nursery.
void BuildCrowTutorial(Node& canvas, CrowHandler& crow) {
  Node& panel = AddHidden(canvas, "crowTutorial");
  crow.crowTutorial = panel;
  PinToLevel(AddHand(panel, "", {0, 0}), crow.midPos + kUp * kCrowAltitude, {30, -40});

  Node& hint = AddHint(panel, "", {{200, 735}, {600, 160}, Anchor::kBottom},
                       "Tap the crow before it steals a maggot!");
  Node& dial = AddBox(hint, "", {{-50, 0}, {150, 150}, Anchor::kLeft}, Palette::kInk,
                      {.radius = BoxShape::kRound})
                   .GetNode();
  crow.fill =
      AddBox(dial, "fill", Inset(8), Palette::kRed, {.radius = BoxShape::kRound, .ring = 16});
  crow.fill->fillMethod = FillMethod::Radial;
  crow.progressText = AddLabel(dial, "progressText", Inset(20), "", 76);
}

void BuildCrowVisits(const EventsContext& events) {
  auto& crow = events.controllers.Add<CrowHandler>();
  AddStarts(crow, 0.08F, {-0.45F, -0.28F, -0.1F});
  crow.midPos = {0.3F, 0.12F, 0.02F};
  crow.birdObj = BuildCrow;
  crow.inSpeed = 5s;
  crow.outSpeed = 2.6s;
  BuildCrowTutorial(events.canvas, crow);
  events.scene.game.crowHandler = crow;
}

}  // namespace

void BuildBirds(const EventsContext& events) {
  BuildChickenVisits(events);
  BuildCrowVisits(events);
  PreloadBirds(events.scene.ui.gameEnv->AddChild("birdModels"));
}

}  // namespace wrigglet
