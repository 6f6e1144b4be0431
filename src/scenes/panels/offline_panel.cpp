// The panel that welcomes the player back with what the colony earned meanwhile.
#include "game/offline_controller.h"
#include "scenes/kit/motions.h"
#include "scenes/panels/panel_parts.h"
#include "scenes/panels/panels.h"

namespace wrigglet {
namespace {

// Shared by the block with the sum and by the coin burst, so a change moves both.
constexpr Vec2 kEarnedAt{0, 220};

/// One of three small figures side by side; `column` is -1, 0 or 1.
Text& AddFigure(Node& card, std::string name, float column, std::string caption) {
  // Wells 252 wide at steps of 268 leave gaps of 16. The row runs from -394 to 394 and so fits the
  // card's width of 900.
  Node& well = AddWell(card, {{column * 268, 530}, {252, 140}}).GetNode();
  AddParagraph(well, "", {{0, 32}, {224, 44}}, std::move(caption), 34);
  return AddLabel(well, std::move(name), {{0, -24}, {224, 60}}, "", 48);
}

void AddEarnings(Node& card, OfflineController& offline) {
  // The heading and the prize hang under one node, so the controller can treat them as a unit
  // through its reference. Their places count from that node: the prize stands at 220 + 10 = 230
  // in the card.
  Node& earned = AddRect(card, "youEarnedTxt", {kEarnedAt, {700, 320}});
  offline.youEarnedTxt = earned;
  AddParagraph(earned, "", {{0, 150}, {700, 80}}, "Your maggots earned", 58);
  offline.currencyEarned = AddPrize(earned, "currencyEarned", {0, 10});
}

void AddSpeakingMaggot(Node& card, OfflineController& offline) {
  constexpr Vec2 kMaggotAt{-250, -30};
  // Two empty markers. The maggot is built at the end one; the start one is at x = -250 - 700 =
  // -950, well beyond the card's left edge at -450.
  offline.magStart = AddRect(card, "magStart", {.at = kMaggotAt - Vec2{700, 0}});
  offline.magEnd = AddRect(card, "magEnd", {.at = kMaggotAt});
  offline.maggot = AddIcon(card, "maggot", kMaggotAt, 280).GetNode();
  offline.maggot->Add<Bob>().tilt = 4;

  Node& speech = AddRect(card, "magSpeech", {{150, -10}, {470, 180}});
  offline.magSpeech = speech;
  const BoxShape outlined{.radius = BoxShape::kRound, .outline = 6, .outlineColor = Palette::kInk};
  // The two bubbles lead from the maggot to the speech. The body is built after them, so it hides
  // the part of the larger one that reaches past the body's left edge at -235.
  AddBox(speech, "", {{-272, -62}, {30, 30}}, kWhite, outlined);
  AddBox(speech, "", {{-234, -40}, {56, 56}}, kWhite, outlined);
  AddBox(speech, "", kWholeParent, kWhite,
         {.radius = 70, .outline = 6, .outlineColor = Palette::kInk});
  AddParagraph(speech, "", Inset(26), "We never stopped munching!", 46);
}

}  // namespace

void BuildOfflinePanel(const SceneContext& scene) {
  // `offlineCon` must be set before this runs. The button callbacks below keep a reference to that
  // controller, so it has to outlive the buttons.
  OfflineController& offline = *scene.game.offlineCon;
  const KitPanel panel =
      AddPanel(scene.offline, "offlinePanel", {900, 1400}, "Welcome Back!", Palette::kBlue);
  Node& card = panel.card;
  // The controller scales the panel in itself.
  card.Get<PopIn>()->SetEnabled(false);
  offline.offlinePanel = panel.root;
  offline.welcomeTxt = panel.title.GetNode();
  offline.playerCurrency = AddBalance(panel.root, "playerCurrency");

  offline.offlineTimeTxt = AddFigure(card, "offlineTimeTxt", -1, "Time away");
  offline.maxOfflineTime = AddFigure(card, "maxOfflineTime", 0, "Max time");
  offline.maxOfflineEarning = AddFigure(card, "maxOfflineEarning", 1, "Earning");
  AddEarnings(card, offline);
  AddSpeakingMaggot(card, offline);

  const TenfoldButton tenfold = AddTenfoldButton(scene, card, "videoBtn", "currencyEarnedExtraText",
                                                 {0, -330}, [&offline] { offline.CollectX10(); });
  offline.videoBtn = tenfold.node;
  // The button has a `PopIn` of its own, which switching off the card's does not affect.
  offline.videoBtn->Add<PopIn>();
  offline.currencyEarnedExtraText = tenfold.amount;
  offline.noThanksBtn =
      AddCollectButton(card, "noThanksBtn", {0, -555}, [&offline] { offline.ClosePanel(); });
  offline.offlineParticle = AddCoinBurst(scene, "offlineParticle", kEarnedAt);
}

}  // namespace wrigglet
