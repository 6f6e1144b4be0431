/*
 * Builds the panels that open over the card game's board: three end screens, and three pop-ups
 * that offer a power. A builder adds its controller to the given node first, then the panel, then
 * buttons whose callbacks hold that controller by reference, so it has to live as long as they do.
 * The end screens share a raised card, a verdict and a button row, while the pop-ups go through
 * one function that takes the power's look from a table.
 */
#include "scenes/cards/card_panels.h"

#include <fmt/core.h>

#include "minigame/screens/card_screens.h"
#include "minigame/zud_game_controller.h"
#include "scenes/cards/card_tiles.h"
#include "scenes/cards/power_looks.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motions.h"

namespace wrigglet {
namespace {

constexpr Vec2 kEndPanelSize{860, 760};
constexpr Vec2 kEndButtonSize{410, 160};
// Buttons 410 wide, centred at -225 and 225, leave a gap of 40 and reach out to 430, which is just
// the edge of a panel 860 wide.
constexpr float kEndButtonX = 225;
constexpr float kPictureY = 90;

Node& AddOpenPanel(Node& root, Vec2 size, std::string title, Color ribbon) {
  const KitPanel panel = AddPanel(root, "", size, std::move(title), ribbon);
  panel.root.Show();
  return panel.card;
}

/// The paper of an end screen, raised to leave room for the buttons below it.
Node& AddEndPanel(Node& root, std::string title, Color ribbon) {
  Node& card = AddOpenPanel(root, kEndPanelSize, std::move(title), ribbon);
  card.Get<RectTransform>()->SetAnchoredPosition({0, 225});
  return card;
}

// The row's middle lies 125 below the card's lower edge, so buttons 160 high begin 45 under it.
// The motion is on the row, which makes its buttons pop in as one.
Node& AddButtonRow(Node& card) {
  Node& row = AddRect(card, "", {.at{0, -125}, .anchor = Anchor::kBottom});
  row.Add<PopIn>();
  return row;
}

void AddPrize(Node& card, std::string_view icon, float y, float size) {
  AddRays(card, {0, y}, size * 1.6F).Add<Spin>();
  AddIcon(card, icon, {0, y}, size).GetNode().Add<Bob>().tilt = 4;
}

/// A hand of cards of which no two match.
void AddOddCards(Node& card) {
  constexpr float kScale = 2.6F;
  const std::vector<CardSprite>& faces = GetCardFaces().normal;
  for (std::size_t i = 0; i < 4; ++i) {
    // Runs through -1.5, -0.5, 0.5 and 1.5, which makes the fan symmetric. The outer cards stand
    // 247.5 from the middle, 36 below the top of the arc and tilted by 13.5 degrees; the inner
    // ones stand at 82.5, 4 below it and tilted by 4.5.
    const float side = static_cast<float>(i) - 1.5F;
    // Takes faces 0, 4, 8 and 12, which are different rows of the face table. With fewer than 13
    // rows `at` would throw.
    Node& tile = *BuildStillCard(card.AddChild(), faces.at(i * 4));
    tile.SetLocalPosition({side * 165, kPictureY + 20 - side * side * 16, 0});
    tile.SetLocalScale(kScale);
    tile.SetLocalEuler({0, 0, -9 * side});
    auto& sway = tile.Add<Bob>();
    sway.reach = {0, 3};
    sway.phase = side / 4;
  }
}

void AddVerdict(Node& card, std::string headName, std::string head, std::string wordsName,
                std::string words) {
  AddLabel(card, std::move(headName), {{0, -160}, {760, 100}}, std::move(head), 76, Palette::kGold);
  AddParagraph(card, std::move(wordsName), {{0, -270}, {740, 110}}, std::move(words), 46);
}

PowerPopup& Dress(PowerPopup& popup, Power power, int gift) {
  const PowerLook& look = kPowerLooks[power];
  Node& card = AddOpenPanel(popup.GetNode(), {820, 900}, look.title, look.color);
  AddPrize(card, look.icon, 150, 260);
  AddParagraph(card, "", {{0, -130}, {680, 130}}, look.description);

  // The number is written into the caption once, when the pop-up is built: a gift of 3 reads "Get
  // 3 free". A later change of the setting does not reach the text.
  const std::string offer = fmt::format("Get {} free", gift);
  AddButton(card, "OnAdBtnClicked", {{0, 140}, {540, 160}, Anchor::kBottom},
            {Palette::kGreen, "gift", offer}, [&popup] { popup.OnAdBtnClicked(); });
  AddCloseButton(card, "OnClosedBtnClicked", [&popup] { popup.OnClosedBtnClicked(); });
  return popup;
}

}  // namespace

Ref<Node> BuildWinScreen(Node& root) {
  auto& screen = root.Add<WinGameController>();
  Node& card = AddEndPanel(root, "You Win!", Palette::kGreen);
  AddPrize(card, "trophy", kPictureY, 290);
  AddVerdict(card, "cowRewardText", "Board cleared!", "cashRewardText",
             "Every card found its match.");
  // Takes over the card's place among its siblings, so that the confetti comes before the card and
  // falls behind it, not across the words.
  AddConfetti(*card.Parent(), "").SetSiblingIndex(card.SiblingIndex());

  screen.buttons = AddButtonRow(card);
  AddButton(*screen.buttons, "OnButtonHomeClick", {{-kEndButtonX, 0}, kEndButtonSize},
            {Palette::kBlue, "home", "Home"}, [&screen] { screen.OnButtonHomeClick(); });
  AddButton(*screen.buttons, "OnClickWatchVideo", {{kEndButtonX, 0}, kEndButtonSize},
            {Palette::kGreen, "check", "Done"}, [&screen] { screen.OnClickWatchVideo(); });
  return root;
}

Ref<Node> BuildOutOfSpaceScreen(Node& root) {
  auto& screen = root.Add<OutOfSpaceController>();
  Node& card = AddEndPanel(root, "Out of Space", Palette::kRed);
  AddOddCards(card);
  AddVerdict(card, "", "No three alike!", "", "Next time brings a fresh deal.");

  screen.buttons = AddButtonRow(card);
  screen.giveUpButton =
      AddButton(*screen.buttons, "giveUpButton", {{-kEndButtonX, 0}, kEndButtonSize},
                {Palette::kRed, "close", "Give Up"}, [&screen] { screen.OnGiveUpClick(); })
          .node;
  screen.videoButton =
      AddButton(*screen.buttons, "videoButton", {{kEndButtonX, 0}, kEndButtonSize},
                {Palette::kBlue, "home", "Home"}, [&screen] { screen.OnVideoClick(); })
          .node;
  return root;
}

Ref<Node> BuildComingSoonScreen(Node& root) {
  auto& screen = root.Add<CardScreen>();
  Node& card = AddEndPanel(root, "All Cleared!", Palette::kPurple);
  AddPrize(card, "crown", kPictureY, 290);
  AddVerdict(card, "comingSoonText", "More Will Come Soon", "", "You have won every card level.");
  AddButton(AddButtonRow(card), "OnButtonHomeClick", {.size = kEndButtonSize},
            {Palette::kBlue, "home", "Home"}, [&screen] { screen.OnButtonHomeClick(); });
  return root;
}

Ref<PowerPopup> BuildHintPopup(Node& root) {
  return Dress(root.Add<HintPopup>(), Power::Hint, CardHub().hintPowerReceivedByAd);
}

Ref<PowerPopup> BuildShufflePopup(Node& root) {
  return Dress(root.Add<ShufflePopup>(), Power::Shuffle, CardHub().shufflePowerReceivedByAd);
}

Ref<PowerPopup> BuildUndoPopup(Node& root) {
  return Dress(root.Add<UndoPopup>(), Power::Undo, CardHub().undoPowerReceivedByAd);
}

}  // namespace wrigglet
