// The panel at the end of a food level: three rivals line up, and the player's row climbs past two
// of them.
#include "core/game_data.h"
#include "engine/world/animator.h"
#include "engine/world/tween.h"
#include "game/roles/decay_object.h"
#include "scenes/kit/motions.h"
#include "scenes/panels/panel_parts.h"
#include "scenes/panels/panels.h"

namespace wrigglet {
namespace {

// Builds the ranking panel, hidden parts included, and the clips that move its rows. `RowAt` and
// `RivalAt` are the one source of row positions, shared by the clips, the resting copies and the
// player's markers, so that they agree. The rows' texts and flags go into parallel lists of
// `UIData` in the order in which the rows are added. The ranges for the player's results are
// written to `GameData` along the way.
constexpr Vec2 kCardSize{900, 1130};
constexpr Vec2 kCardAt{0, 160};
constexpr Vec2 kPrizeAt{0, -440};
constexpr Vec2 kRowSize{780, 108};

// Places count from 0 at the top. The rivals start at 0, 1 and 2 with the player below them at 3;
// at the finish the player is at 1 and the rivals at 0, 2 and 3.
constexpr int kRivals = 3;
constexpr int kPlayerStart = 3;
constexpr int kPlayerFinish = 1;

// Rows are 108 high and 118 apart, which leaves 10 between them: place 0 is at 80 and place 3 at
// -274.
constexpr Vec2 RowAt(float place) { return {0, 80 - 118 * place}; }

/// Where a rival stands when the share `climb` of the player's climb is done.
constexpr Vec2 RivalAt(int rival, float climb) {
  // Only rivals at or below the player's final place give way, by one row: rival 1 goes from 1 to
  // 2 as `climb` goes from 0 to 1, and rival 0 stays.
  return RowAt(static_cast<float>(rival) + (rival >= kPlayerFinish ? climb : 0));
}

/// The lists of `UIData` that the parts of a row go into.
struct Columns {
  UIData::Texts &names, &ranks, &money;
  UIData::Images& flags;
};

Node& AddRow(Node& parent, Vec2 at, Color color, const Columns& columns) {
  Node& face = AddSlab(parent, "", {at, kRowSize}, color, 30).GetNode();
  Text& name = AddParagraph(face, "", {{10, 0}, {230, 70}}, "", 50);
  name.style = {.size = 50, .align = Align::Left};
  Text& money = AddLabel(face, "", {{250, 0}, {220, 70}}, "", 48, Palette::kGold);
  money.style.align = Align::Right;
  // Each row adds one entry to each list, so one index finds all the parts of a row.
  columns.names.emplace_back(name);
  columns.money.emplace_back(money);
  columns.ranks.emplace_back(AddBadge(face, "", {{-300, 0}, {140, 66}}, "", Palette::kPurple));
  columns.flags.emplace_back(AddPicture(face, "", {{-168, 0}, {90, 60}}, {}));
  return *face.Parent();
}

/// The rows spring up one after another, and then make room for the player's.
Animator::Clips LineUpClips() {
  const auto lineUp = [](Node& content, float phase) {
    for (int rival = 0; rival < kRivals; ++rival) {
      Node& row = content.Child(rival);
      // Set again on every run, because `MakeRoom` leaves the lower rivals one row down.
      row.SetLocalPosition({RivalAt(rival, 0), 0});
      // Each row takes a quarter of the clip and starts 0.15 after the one before: rival 2 grows
      // from phase 0.3 to 0.55.
      row.SetLocalScale(ApplyEase(Ease::OutBack, 4 * phase - 0.6F * static_cast<float>(rival)));
    }
  };
  const auto makeRoom = [](Node& content, float phase) {
    for (int rival = 0; rival < kRivals; ++rival) {
      content.Child(rival).SetLocalPosition({RivalAt(rival, ApplyEase(Ease::InOutSine, phase)), 0});
    }
  };
  return {{.name = "FruitContentAnim", .length = 1.2s, .pose = lineUp, .next = "MakeRoom"},
          {.name = "MakeRoom", .length = 0.3s, .pose = makeRoom}};
}

void BuildRanking(Node& card, UIData& ui) {
  // Centred between places 0 and 3, at 80 - 177 = -97. The four rows span 3 * 118 + 108 = 462, so
  // 502 leaves 20 above and below.
  AddWell(card, {RowAt(1.5F), {kRowSize.x + 40, 502}});
  const Columns moving{ui.playerNames, ui.playerRanks, ui.playerEarnedMoney, ui.playerCountries};
  const Columns resting{ui.playerDummyNames, ui.playerDummyRanks, ui.playerDummyEarnedMoney,
                        ui.playerDummyCountries};
  Node& content = AddRect(card, "flcContent");
  // A hidden copy of the rivals as they stand after the climb.
  ui.flcContentOrgPos = AddHidden(card, "flcContentOrgPos");
  for (int rival = 0; rival < kRivals; ++rival) {
    AddRow(content, RivalAt(rival, 0), kWhite, moving);
    AddRow(*ui.flcContentOrgPos, RivalAt(rival, 1), kWhite, resting);
  }
  ui.flcContent = content.Add<Animator>(LineUpClips());
  // Added after the rivals, so the player is entry 3 of the `moving` lists. The row hangs on the
  // card and not on `content`, whose children the clips address by index.
  ui.flcPlayerObj = AddRow(card, RowAt(kPlayerStart), Palette::kGreen, moving);
  ui.pObjOrgPos = AddRect(card, "", {.at = RowAt(kPlayerStart)});
  ui.pObjComPos = AddRect(card, "", {.at = RowAt(kPlayerFinish)});
}

/// The food as it was before the maggots came, and how quickly it went.
void BuildHeadline(const SceneContext& scene, Node& card) {
  constexpr Vec2 kPortraitAt{-230, 318};
  AddSunburst(scene, card, kPortraitAt, 340);
  Image& portrait = AddPicture(card, "", {kPortraitAt, {270, 270}}, {});
  portrait.GetNode().Add<Bob>().tilt = 3;
  scene.game.LevelEntered.Subscribe(
      portrait, [&portrait] { portrait.picture = CurrentObject()->playedItemIcon; });

  AddParagraph(card, "", {{170, 420}, {460, 64}}, "You ate faster than", 46);
  scene.ui.rankPercentage =
      AddLabel(card, "rankPercentage", {{170, 325}, {460, 140}}, "", 130, Palette::kGreen);
  AddParagraph(card, "", {{170, 226}, {460, 64}}, "of your rivals!", 46);
}

void BuildCollectButtons(const SceneContext& scene, Node& root) {
  UIData& ui = scene.ui;
  Node& buttons = AddHidden(root, "", {.at{0, -650}});
  buttons.Add<PopIn>();
  ui.flcClaimBtn = buttons;
  ui.fruitExtraText = AddTenfoldButton(scene, buttons, "CloseFruitLcReward", "fruitExtraText",
                                       {0, 90}, Calls(&UIController::CloseFruitLcReward))
                          .amount;
  AddCollectButton(buttons, "flcClaimBtn", {0, -110}, Calls(&UIController::CloseFruitLC));
  // The card's offset is added since the burst is not placed on the card: 160 - 440 = -280.
  ui.flcCoin = AddCoinBurst(scene, "flcCoin", kCardAt + kPrizeAt);
  ui.newFlcCoin = AddCoinBurst(scene, "newFlcCoin", kCardAt + kPrizeAt);
}

/// With every food that is finished, the player's rank and percentage get better.
void SetStandings(GameData& data) {
  // The four lists are parallel, with 11 entries each, and neighbouring ranges meet: the first is
  // 800 to 1000 at 70 to 75 percent, the next 700 to 800 at 75 to 79.
  data.minFruitRanks = {800, 700, 600, 500, 400, 300, 200, 120, 60, 20, 2};
  data.maxFruitRanks = {1000, 800, 700, 600, 500, 400, 300, 200, 120, 60, 20};
  data.minFruitPercentages = {70, 75, 79, 82, 85, 88, 91, 93, 95, 97, 99};
  data.maxFruitPercentages = {75, 79, 82, 85, 88, 91, 93, 95, 97, 99, 100};
}

}  // namespace

void BuildFoodCompletionPanel(const SceneContext& scene) {
  UIData& ui = scene.ui;
  const KitPanel panel =
      AddPanel(scene.completion, "newFruitLc", kCardSize, "All Eaten!", Palette::kOrange);
  panel.card.Get<RectTransform>()->SetAnchoredPosition(kCardAt);
  // Takes over the card's index, so the confetti comes before the card among the root's children.
  AddConfetti(panel.root, "").SetSiblingIndex(panel.card.SiblingIndex());
  ui.newFruitLc = panel.root;
  ui.fruitLcCurrency = AddBalance(panel.root, "fruitLcCurrency");

  BuildHeadline(scene, panel.card);
  BuildRanking(panel.card, ui);
  ui.fruitRewardText = AddPrize(panel.card, "fruitRewardText", kPrizeAt);
  BuildCollectButtons(scene, panel.root);
  SetStandings(GameData::Instance());
}

}  // namespace wrigglet
