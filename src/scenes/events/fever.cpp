// The offer of a fever, and the banner that counts it down.
#include "engine/ui/ui_particles.h"
#include "events/offers/rv_special_maggot_handler.h"
#include "game/level/special_kinds.h"
#include "scenes/creatures/maggot_templates.h"
#include "scenes/events/level_events.h"
#include "scenes/kit/motions.h"
#include "scenes/panels/panel_parts.h"

namespace wrigglet {
namespace {

void AddFlame(Node& parent, Vec2 at, float size) {
  auto& flicker = AddIcon(parent, "flame", at, size).GetNode().Add<Pulse>();
  flicker.amount = 0.08F;
  flicker.period = 0.45F;
}

/// The four kinds, hopping one after the other.
void AddChorusLine(Node& card, float y) {
  constexpr float kSpacing = 186;
  Node& well = AddWell(card, {{0, y}, {790, 230}}).GetNode();
  // Counts from -1.5 to 1.5, which centres a row of four: the maggots stand at -279, -93, 93 and
  // 279. Another number of kinds would sit off centre.
  float place = -1.5F;
  for (const SpecialKind& kind : kSpecialMaggots) {
    Image& maggot =
        AddPicture(well, "", {{place * kSpacing, 0}, {196, 196}}, MaggotPicture(kind.type));
    auto& hop = maggot.GetNode().Add<Bob>();
    hop.period = 0.7F;
    // The step must come after the picture's position has read place. Dividing by 4 sets
    // neighbours a quarter of a turn apart, from -0.375 to 0.375; place is a float, so no fraction
    // is lost.
    hop.phase = place++ / 4;
    hop.tilt = 5;
  }
}

void BuildOffer(const SceneContext& scene, RVSpecialMaggotHandler& fever) {
  constexpr Vec2 kFlameAt{0, 385};
  // Goes in the scene's pop-ups, not on the level's canvas with the banner, so the offer does not
  // come and go with that canvas.
  const KitPanel panel =
      AddPanel(scene.popUps, "feverPopUp", {880, 1300}, "Fever Mode!", Palette::kRed);
  Node& card = panel.card;
  fever.feverPopUp = panel.root;

  AddSunburst(scene, card, kFlameAt, 400);
  AddFlame(card, kFlameAt, 250);
  AddChorusLine(card, 95);
  AddParagraph(card, "", {{0, -115}, {740, 140}},
               "Turn your whole colony into\nspecial maggots for a while!");
  const KitButton accept = AddButton(
      card, "RVIdleSpecialMaggot", {{0, 345}, {600, 170}, Anchor::kBottom},
      {Palette::kGreen, "flame", "Start fever"}, [&fever] { fever.RVIdleSpecialMaggot(); });
  AddVipMark(accept.node, "");
  AddButton(card, "CloseFever", {{0, 150}, {420, 130}, Anchor::kBottom},
            {.color = Palette::kBlue, .label = "No thanks"}, [&fever] { fever.CloseFever(); });
}

void AddEmbers(Node& parent) {
  auto& embers = AddRect(parent, "", {.anchor = Anchor::kBottom}).Add<UiParticles>();
  embers.picture = Icon("sparkle");
  embers.count = 36;
  embers.lifetime = 3;
  embers.loop = true;
  embers.area = {1400, 900};
  embers.spread = 30;
  embers.speed = 900;
  embers.drag = 0.6F;
  embers.gravity = 0;
  embers.size = {72, 72};
  embers.colors = {Palette::kGold, Palette::kOrange};
}

/// Just above the line of offers, with embers rising over the whole level.
void BuildBanner(Node& canvas, RVSpecialMaggotHandler& fever) {
  Node& alert = AddHidden(canvas, "feverModeAlert");
  // Fever is built last, so the alert would come after the other events' widgets. Index 0 puts it,
  // embers and all, before them among the canvas's children.
  alert.SetSiblingIndex(0);
  fever.feverModeAlert = alert;
  AddEmbers(alert);

  Node& face =
      AddSlab(alert, "", {{20, 570}, {440, 104}, Anchor::kBottom}, Palette::kRed).GetNode();
  // The slab hands back its inner face, so the pop-in goes on the parent to take the whole slab
  // with it.
  face.Parent()->Add<PopIn>();
  // Centred 205 to the left on a slab 440 wide, the flame spans -267 to -143 and sticks out 47
  // past the edge. The word takes -147 to 23 and the timer 36 to 196.
  AddFlame(face, {-205, 14}, 124);
  AddLabel(face, "", {{-62, 0}, {170, 70}}, "FEVER", 50, Palette::kGold);
  fever.feverTimer = AddLabel(face, "feverTimer", {{116, 0}, {160, 70}}, "", 52);
}

}  // namespace

void BuildFever(const EventsContext& events) {
  auto& fever = events.controllers.Add<RVSpecialMaggotHandler>();
  BuildOffer(events.scene, fever);
  BuildBanner(events.canvas, fever);
  events.scene.game.rvFever = fever;
}

}  // namespace wrigglet
