/*
 * Builds the card game's board as a node tree and wires its controller, view, intro and power bar
 * to one another. The controller and the view are created first, since the table, the tray and the
 * buttons are written into their fields as they are made. No cards are placed here: the view is
 * given sprites, layer nodes, slot markers and a function that builds a card. Button presses go
 * back to the controller.
 */
#include "scenes/cards/card_board.h"

#include "engine/ui/canvas_group.h"
#include "game/widgets/pumping_animation.h"
#include "minigame/board/board_intro.h"
#include "minigame/board/board_view.h"
#include "minigame/board/play_game_controller.h"
#include "minigame/board/power_bar.h"
#include "minigame/rules/card_grid.h"
#include "scenes/cards/card_tiles.h"
#include "scenes/cards/power_looks.h"
#include "scenes/kit/kit.h"

namespace wrigglet {
namespace {

constexpr float kTopBarY = -110;
constexpr Vec2 kTopButtonSize{136, 136};

struct PowerButtonRow {
  Power power;
  const char* button;
  const char* counter;
  float x;
  void (PlayGameController::*press)();
};

constexpr PowerButtonRow kPowerButtons[] = {
    {Power::Undo, "UndoBtn", "UndoNum", -290, &PlayGameController::OnUndoClick},
    {Power::Hint, "hintBtn", "HintNum", 0, &PlayGameController::OnHightLightClick},
    {Power::Shuffle, "ShuffleBtn", "ShuffleNum", 290, &PlayGameController::OnShuffleClick},
};

/// Levels are laid out around cell (10, 10).
void AddTable(BoardView& view) {
  constexpr float kCellsFromCorner = 9;
  constexpr float kLayerLift = 8;
  constexpr float kRowOverlap = 5;

  // A cell is half a card wide and about half a card high, so neighbouring cells hold overlapping
  // cards. FirstIndex lies nine cells left of and above the table's middle; counting it as cell
  // (1, 1) puts cell (10, 10) on the middle.
  view.WidthPerCard = kCardSize.x / 2;
  view.HeightPerCard = (kCardSize.y - kRowOverlap) / 2;
  view.FirstIndex = kCellsFromCorner * Vec2(-view.WidthPerCard, view.HeightPerCard);
  view.TableCard = view.GetNode().AddChild("TableCard");
  // The bound is inclusive, which gives kMaxLevelLayers + 1 nodes. Each sits 8 higher than the one
  // before, so layer 3 is lifted by 24.
  for (int layer = 0; layer <= kMaxLevelLayers; ++layer) {
    const Vec3 lift{0, kLayerLift * static_cast<float>(layer), 0};
    view.TemplateGroup.emplace_back(view.TableCard->AddChild("layer", lift));
  }
  view.specialReturnParent = view.GetNode().AddChild("specialReturnParent", {0, -290, 0});
  view.AnimHolder = AddHidden(view.GetNode(), "AnimHolder");
}

Node& AddHolder(Node& board, BoardView& view) {
  constexpr float kSlotPitch = 138;
  constexpr Color kWood = Rgb(0xe9a868);
  constexpr Color kHollow = Rgb(0x9c5f41);

  const Place place{{0, BoardIntro::kHolderY}, {MAX_HOLDER * kSlotPitch + 56, 214}};
  Node& tray = AddSlab(board, "cardHolderBg", place, kWood, 48).GetNode();
  Node& hollows = tray.AddChild("hollows");
  view.HolderAnimPos = tray.AddChild("HolderAnimPos");
  for (int slot = 0; slot < MAX_HOLDER; ++slot) {
    // Centres the row on the tray. Dividing by 2.F keeps the half for an even number of slots:
    // four would stand at -207, -69, 69 and 207.
    const Vec2 at{kSlotPitch * (static_cast<float>(slot) - (MAX_HOLDER - 1) / 2.F), 0};
    AddBox(hollows, "", {at, kCardSize * CARD_SCALE_ON_HOLDER - 4.F}, kHollow,
           {.radius = 26,
            .outline = 4,
            .outlineColor = Darker(kHollow),
            .shade = {1.15F, 1.15F, 1.1F, 1}});
    // The markers share the hollows' positions and are added in slot order, so a child's index is
    // its slot number.
    view.HolderAnimPos->AddChild("slot", {at, 0});
  }
  return *tray.Parent();
}

void AddHintPoints(Node& board, BoardView& view) {
  constexpr float kScale = 2.8F;
  // Three points, 210 apart, as a match takes three cards.
  for (const float x : {-210.F, 0.F, 210.F}) {
    Node& point = board.AddChild("hintPoint", {x, -120, 0});
    point.SetLocalScale(kScale);
    view.HintAnimBox.emplace_back(point);
  }
}

Node& AddPowerButtons(PlayGameController& controller) {
  Node& panel = AddRect(controller.GetNode(), "buttomButtonPanel",
                        {.at{0, BoardIntro::kButtonsY}, .anchor = Anchor::kBottom});
  auto& bar = panel.Add<PowerBar>();
  for (const PowerButtonRow& row : kPowerButtons) {
    const PowerLook& look = kPowerLooks[row.power];
    // The handler copies press but holds controller by reference, so it must not outlive the
    // controller; the button sits under the controller's own node.
    const KitButton made = AddButton(panel, row.button, {{row.x, -35}, {220, 200}},
                                     {look.color, look.icon, look.title},
                                     [&controller, press = row.press] { (controller.*press)(); });
    bar.buttons[row.power] = made.button;
    bar.counters[row.power] = AddBadge(
        made.node, row.counter, {{-12, -10}, {84, 76}, Anchor::kTopRight}, "", Palette::kGreen);
  }
  // Reads a button that the loop above has stored, so it has to stay after the loop. The pumping
  // is off until something enables it.
  bar.HintBtnAnimator = bar.buttons[Power::Hint]->GetNode().Add<PumpingAnimation>();
  bar.HintBtnAnimator->SetEnabled(false);
  controller.powerBar = bar;
  AddLabel(panel, "", {{0, -188}, {960, 56}}, "Match three alike before the tray fills up", 42);
  return panel;
}

void AddTopBar(PlayGameController& controller) {
  constexpr float kFromSide = 110;
  Node& board = controller.GetNode();
  AddButton(board, "OnBackClick", {{kFromSide, kTopBarY}, kTopButtonSize, Anchor::kTopLeft},
            {.color = Palette::kBlue, .icon = "back"}, [&controller] { controller.OnBackClick(); });
  AddButton(board, "OnReplayClick", {{-kFromSide, kTopBarY}, kTopButtonSize, Anchor::kTopRight},
            {.color = Palette::kBlue, .icon = "replay"},
            [&controller] { controller.OnReplayClick(); });
  controller.levelText = AddRibbon(board, {{0, kTopBarY}, {440, 130}, Anchor::kTop}, "");
  controller.levelText->GetNode().name = "cardLevelText";
}

}  // namespace

CardBoard AddCardBoard(Node& parent, const CardFaces& faces) {
  Node& board = AddRect(parent, "board");
  auto& controller = board.Add<PlayGameController>();
  controller.PlayGame = board.Add<CanvasGroup>();

  auto& view = board.Add<BoardView>();
  view.normalCardsSprite = faces.normal;
  view.specialCardsSprite = faces.special;
  view.TemplateCard = BuildCard;
  controller.view = view;

  auto& intro = board.Add<BoardIntro>();
  intro.view = view;
  controller.intro = intro;

  AddTable(view);
  intro.cardHolderBg = AddHolder(board, view).Get<RectTransform>();
  intro.buttomButtonPanel = AddPowerButtons(controller).Get<RectTransform>();
  AddTopBar(controller);
  AddHintPoints(board, view);
  // AddTopBar must have run by now, as the level ribbon it makes doubles as the goal for special
  // cards.
  return {controller, controller.levelText->GetNode()};
}

}  // namespace wrigglet
