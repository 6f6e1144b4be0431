// The card game as a player meets it, inside the whole game.
#include "scenes/cards/card_game.h"

#include <limits>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/game_data.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/camera.h"
#include "engine/input/inspect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "minigame/board/board_view.h"
#include "minigame/board/fx_manager.h"
#include "minigame/board/play_game_controller.h"
#include "minigame/greedy_player.h"
#include "minigame/integration_demo.h"
#include "minigame/scene_manager.h"
#include "minigame/screens/card_screens.h"
#include "minigame/zud_game_controller.h"
#include "scenes/cards/card_tiles.h"
#include "scenes/kit/kit.h"
#include "support/test_game.h"

namespace wrigglet {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Enough faces lie open on this level to fill the holder.
constexpr int kWideLevel = 19;

// These helpers go through the hub on each call, so they stay right after the card game has been
// left and entered again. They need a hub to exist, and a reference taken from one must not be
// kept across a departure.
SceneManager& Progress() { return *CardHub().sceneManager; }
PlayGameController& Board() { return *Progress().board; }
const CardTable& Table() { return Board().Table(); }
Node& NodeOf(CardNo card) { return Board().view->Card(card).GetNode(); }
bool GateIsOpen() { return ZudGameController::IsInputActive(); }

// Starts the whole game with the tutorials behind it and walks into the card game, so a test
// begins with a dealt board and an open gate.
class CardVisit : public TestGame {
 public:
  explicit CardVisit(StoredValues save = {}, Vec2 screen = {540, 960})
      : TestGame({.save = PastTutorials(std::move(save)), .screen = screen}) {
    Enter();
  }

  void Enter() {
    Until("PressZudBtn", 10s);
    Tap("PressZudBtn");
    // Gives the tap a few frames to act before the gate is looked at. Entering again within one
    // test keeps the same store, so progress and powers carry over.
    Step(5);
    Settle();
  }

  // A gate that stays shut is recorded as a failure, but the test goes on.
  void Settle() { EXPECT_TRUE(WaitUntil(GateIsOpen, 10s)); }

  void Press(std::string_view control) {
    Tap(control);
    Settle();
  }

  // Goes by the name of the card's node and through a real tap, so the card must lie open; a
  // covered one cannot be picked this way.
  void Pick(CardNo card) { Press(std::string(NodeOf(card).name)); }

  void ClearBoard() {
    while (!Table().BoardIsEmpty()) Pick(GreedyChoice(Table()));
  }

  void Win() {
    ClearBoard();
    Until("OnButtonHomeClick", 4s);
  }

  void Lose() {
    // Three alike would leave the holder, so the next card is the open one whose face is held
    // least often. With A, A and B held, an open C (0) goes before B (1) and A (2). The level must
    // offer enough different faces, hence kWideLevel.
    const auto held = [](CardNo card) { return Table().Holder().Count(Table().Card(card).cardID); };
    while (!Table().Holder().Full()) Pick(std::ranges::min(Table().ListCardCanClick(), {}, held));
  }

  void ExpectBackInMainGame() {
    Step();
    EXPECT_EQ(CurrentScreen(), Screen::Animal);
    EXPECT_FALSE(ZudGameController::Instance());
    EXPECT_TRUE(CanTap("PressZudBtn"));
    EXPECT_TRUE(Camera::Main());
  }

  int Played(std::string_view sound) { return world.Service<Audio>().TimesPlayed(sound); }

  /// The volume of every tune that is playing.
  std::map<bool, float> TunesByIsCards() {
    std::map<bool, float> tunes;
    const Ref<ZudGameController> hub = ZudGameController::Instance();
    // Looping sources count as tunes, which keeps short sounds out. A muted tune still appears,
    // with volume 0, while a stopped one is absent. The hub is tested before its BgMusic is read
    // because it is gone once the player is back in the main game.
    for (const Ref<AudioSource>& source : world.Root().GetAll<AudioSource>()) {
      if (source->loop && source->IsPlaying())
        tunes[hub && source == hub->BgMusic] = source->volume;
    }
    return tunes;
  }
};

/// Every card in play is drawn where the rules have it, shaded and tappable as they say.
void ExpectScreenToMatchRules() {
  const BoardView& view = *Board().view;
  // The order of the holder's row decides the place: the card in slot n must sit on child n of
  // HolderAnimPos.
  for (int slot = 0; slot < std::ssize(Table().Holder().Row()); ++slot) {
    const Node& card = NodeOf(Table().Holder().Row()[slot]);
    EXPECT_LT(glm::distance(card.Position(), view.HolderAnimPos->Child(slot).Position()), 0.01F);
    EXPECT_FLOAT_EQ(card.Global().scale.x, CARD_SCALE_ON_HOLDER);
  }
  // Collects what the input side would let a player tap, to be held against CanClick, which is
  // what the rules say.
  std::set<std::string> tappable;
  for (const ControlReport& control : ListControls()) {
    if (control.reach == Reach::Tappable) tappable.insert(control.name);
  }
  for (CardNo card = 0; card < Table().Cards().size(); ++card) {
    const CardBase& state = Table().Card(card);
    EXPECT_EQ(NodeOf(card).IsActive(), state.Status != CardStatus::Disappear);
    // Cards in the holder or gone have no place on the board, so name, shade and layer are checked
    // for the Normal ones alone.
    if (state.Status != CardStatus::Normal) continue;
    // Built the way the nodes are named: layer 0, position 12 and cardID 4 give "card-0-12-4".
    const auto name = fmt::format("card-{}-{}-{}", state.CardLayer, state.Position, state.cardID);
    EXPECT_EQ(tappable.contains(name), state.CanClick) << name;
    EXPECT_EQ(view.Card(card).Block->color.a > 0, !state.CanClick) << name;
    EXPECT_EQ(NodeOf(card).Parent(), view.TemplateGroup[state.CardLayer].Get());
  }
}

TEST(CardGame, TheFirstVisitEverGrantsThePowers) {
  // The grant adds five to what the save holds: 2 hints become 7, and the missing undo count
  // becomes 5.
  CardVisit game({{"HINT", 2}});
  EXPECT_EQ(TextOf("HintNum"), "7");
  EXPECT_EQ(TextOf("UndoNum"), "5");
  const std::string records = std::get<std::string>(game.Store().Snapshot().at("USER_DATA"));
  // The records take six characters a level; the first level's begin with "+1" and the second's
  // with "+0".
  EXPECT_TRUE(records.starts_with("+1-0-0+0-0-0"));
  EXPECT_EQ(records.size(), 6U * kCardLevels);

  game.Press("ShuffleBtn");
  game.Press("OnBackClick");
  game.Enter();
  // One shuffle of five was spent. A grant repeated on the second visit would show 9 here.
  EXPECT_EQ(TextOf("ShuffleNum"), "4");
}

TEST(CardGame, TheGateOpensOnceTheCardsHaveLanded) {
  CardVisit game;
  std::vector<int> loaded;
  CardHub().onLevelLoaded.Subscribe(CardHub(), [&](int level) { loaded.push_back(level); });
  game.Pick(Table().ListCardCanClick().front());

  const double start = GameTime();
  game.Press("OnReplayClick");
  // For 18 cards this is 0.4 + 0.36 + 0.82 = 1.58 s, give or take 0.1. A change to the deal's
  // timing or to the number of cards has to be carried over here.
  EXPECT_NEAR(GameTime() - start, 2 * 0.2 + 18 * 0.02 + 0.82, 0.1);
  EXPECT_THAT(loaded, ElementsAre(0));
  EXPECT_TRUE(Table().Holder().Empty());
  // The cards of the earlier deal must be gone, or there would be 36.
  EXPECT_EQ(Board().GetNode().GetAll<CardTemplateController>(true).size(), 18U);
  ExpectScreenToMatchRules();
}

TEST(CardGame, AWinIsReportedOnceAndEitherButtonLeadsOnToTheNextLevel) {
  for (const char* button : {"OnButtonHomeClick", "OnClickWatchVideo"}) {
    CardVisit game;
    std::string heard;
    GameCompleteData result;
    ZudGameController& hub = CardHub();
    hub.onRewardSpecialCardMatched.Subscribe(hub, [&](const auto&) { heard += "special "; });
    hub.on3CardMatched.Subscribe(hub, [&](const auto&) { heard += "triple "; });
    hub.onGameCompleted.Subscribe(hub, [&](const GameCompleteData& data) { result = data; });

    game.ClearBoard();
    // The board is empty but the win has not been reported yet: the result arrives together with
    // the buttons, after the last cards have flown off.
    EXPECT_FALSE(result.isGameWin);
    EXPECT_GE(hub.fxManager->GetNode().ChildCount(), kTriple);
    game.Wait(2.5s);
    // The buttons must stay out of reach for 2.5 s and have come by 3.5 s.
    EXPECT_FALSE(CanTap(button));
    game.Wait(1s);
    EXPECT_EQ(hub.fxManager->GetNode().ChildCount(), 0);
    EXPECT_TRUE(result.isGameWin);
    // One special and five normal sets make six triples, which accounts for the level's 18 cards
    // and for the six collect sounds below.
    EXPECT_EQ(result.specialCardsCollected.size(), 1U);
    EXPECT_EQ(result.normalCardsCollected.size(), 5U);
    // The special match is announced first, with its triple directly after it.
    EXPECT_THAT(heard, testing::HasSubstr("special triple"));
    EXPECT_EQ(game.Played("cards_collect"), 6);
    EXPECT_EQ(game.Played("cards_win"), 1);

    game.Press(button);
    game.ExpectBackInMainGame();
    game.Enter();
    EXPECT_EQ(TextOf("cardLevelText"), "Level 2");
  }
}

TEST(CardGame, EveryWayOutOfAnUnwonLevelKeepsTheLevelAndOpensTheGate) {
  const std::pair<std::string, std::string> exits[] = {
      {"giveUpButton", "gave up 19"}, {"videoButton", "home"}, {"OnBackClick", "gave up 19"}};
  for (const auto& exit : exits) {
    CardVisit game({{"currentlevel", kWideLevel}});
    std::string heard;
    ZudGameController& hub = CardHub();
    hub.onLevelGiveUp.Subscribe(hub, [&](int level) { heard += fmt::format("gave up {}", level); });
    hub.onHomeBtnClickedFromGameCompleted.Subscribe(hub, [&] { heard += "home"; });
    // Going back is done in the middle of play, while the other two buttons belong to the screen
    // that follows a loss.
    if (exit.first != "OnBackClick") game.Lose();

    game.Tap(exit.first);
    game.ExpectBackInMainGame();
    // The whole string is compared, so a second report, or a "home" next to a "gave up", fails as
    // well. Levels are reported from 0 but shown from 1, so 19 appears as "Level 20".
    EXPECT_EQ(heard, exit.second);
    game.Enter();
    EXPECT_EQ(TextOf("cardLevelText"), "Level 20");
  }
}

TEST(CardGame, LeavingWhileTheGateIsShutStillOpensIt) {
  CardVisit game;
  game.Tap("OnReplayClick");
  ASSERT_FALSE(GateIsOpen());
  // Called directly, because the gate is shut to taps at this point.
  Board().OnBackClick();
  game.ExpectBackInMainGame();
}

TEST(CardGame, GoingBackFromAClearedBoardDoesNotForfeitTheWin) {
  CardVisit game;
  game.ClearBoard();
  // The tap falls between the last pick and the win screen. The win must still come, and the
  // stored level must move from 0 to 1.
  game.Tap("OnBackClick");
  game.Until("OnButtonHomeClick", 4s);
  EXPECT_EQ(game.Store().GetInt("currentlevel"), 1);
}

TEST(CardGame, AWildSaveStillPlays) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The save has no records, so this counts as a first visit and the grant applies: five more on
  // the largest int would overflow, and the count must stay at its limit instead. The level of -3
  // is taken as the first.
  CardVisit game({{"currentlevel", -3}, {"HINT", kMost}});
  EXPECT_EQ(TextOf("cardLevelText"), "Level 1");
  EXPECT_EQ(Progress().GetHint(), kMost);
}

TEST(CardGame, AnUndoneCardIsDrawnInItsPlaceAmongItsNeighbours) {
  CardVisit game({{"currentlevel", kWideLevel}});
  const std::vector<CardNo> open = Table().ListCardCanClick();
  // The second to last open card goes first, then the last. Undone cards put simply at the end of
  // their layer would upset the order of positions checked below.
  game.Pick(open[open.size() - 2]);
  game.Pick(open.back());
  game.Press("UndoBtn");
  game.Press("UndoBtn");
  EXPECT_EQ(Progress().GetUndo(), 3);
  for (const Ref<Node>& layer : Board().view->TemplateGroup) {
    const auto cell = [](const auto& card) { return card->CurrentCard.Position; };
    EXPECT_TRUE(std::ranges::is_sorted(layer->GetAll<CardTemplateController>(), {}, cell));
  }
}

TEST(CardGame, APickWithAFullHolderDoesNothing) {
  CardVisit game({{"currentlevel", kWideLevel}});
  game.Lose();
  EXPECT_THAT(game.log.Infos(), Contains("Game over"));
  // Calls the board directly, past the screen that now covers it. The flip count must stay at
  // MAX_HOLDER, so the extra pick made no move.
  Board().OnSelectCardClick(Table().ListCardCanClick().front());
  EXPECT_TRUE(CanTap("giveUpButton"));
  EXPECT_EQ(game.Played("cards_flip"), MAX_HOLDER);
}

TEST(CardGame, AfterTheLastLevelThereIsStillAWayHome) {
  // Levels count from 0, so this index is one past the last level.
  CardVisit game({{"currentlevel", kCardLevels}});
  EXPECT_EQ(TextOf("comingSoonText"), "More Will Come Soon");
  game.Tap("OnButtonHomeClick");
  game.ExpectBackInMainGame();
}

TEST(CardGame, ATapOnACoveredCardOnlyMakesASound) {
  CardVisit game;
  // The offset is in the card's own space and goes through its transform to a pixel, so the tap
  // follows the card's scale and place. Tapping by name would not do for a card that cannot be
  // reached.
  const Vec3 corner = NodeOf(0).Global().Apply({-20, 20, 0});
  game.TapPixel(Canvas::ToScreen(corner));
  EXPECT_EQ(game.Played("cards_no_match"), 1);
  EXPECT_TRUE(Table().Holder().Empty());
}

TEST(CardGame, AUsedUpPowerOffersOneMoreAndDoesNotSpendIt) {
  // The save already holds a USER_DATA entry, so no powers are granted and the counters start at
  // "+".
  CardVisit game({{"USER_DATA", std::string()}, {"currentlevel", kWideLevel}});
  game.Press("UndoBtn");
  EXPECT_FALSE(CanTap("OnAdBtnClicked")) << "there is nothing to undo";
  // Gives the undo something to take back; without it the button makes no offer.
  game.Pick(Table().ListCardCanClick().front());

  const std::pair<const char*, const char*> powers[] = {
      {"UndoBtn", "UndoNum"}, {"hintBtn", "HintNum"}, {"ShuffleBtn", "ShuffleNum"}};
  for (const auto& [button, counter] : powers) {
    // The first press opens the offer and closing it changes nothing. The second press and the
    // video bring the counter to 1 without using the power, and the third press uses it, back to
    // "+".
    game.Press(button);
    EXPECT_FALSE(CanTap("OnBackClick"));
    game.Press("OnClosedBtnClicked");
    EXPECT_EQ(TextOf(counter), "+");
    game.Press(button);
    game.Press("OnAdBtnClicked");
    EXPECT_EQ(TextOf(counter), "1");
    game.Press(button);
    EXPECT_EQ(TextOf(counter), "+");
  }
}

TEST(CardGame, TheScreenFollowsTheRulesThroughPicksAndPowersToAWinByHints) {
  CardVisit game({{"currentlevel", 9}, {"HINT", 99}, {"UNDO", 99}, {"SHUFFLE", 99}});
  constexpr std::array kButtons{"hintBtn", "UndoBtn", "ShuffleBtn"};
  // The fixed seed repeats the same run of moves each time.
  Random random(5);
  while (!Table().BoardIsEmpty() && !HasFailure()) {
    // Hints are forced when six cards are held or at most three remain on the board, to steer the
    // game away from a loss. Otherwise about one turn in three uses a random power and the rest
    // pick a random open card.
    const bool mustHint = Table().Holder().Row().size() == 6 || Table().CardsOnBoard().size() <= 3;
    if (mustHint || random.Index(3) == 0) {
      game.Press(mustHint ? kButtons[0] : random.Pick(kButtons));
    } else {
      game.Pick(random.Pick(Table().ListCardCanClick()));
    }
    // Cards in motion are not yet where the rules have them, so they get time to land before the
    // comparison.
    game.Wait(0.35s);
    ExpectScreenToMatchRules();
  }
  game.Until("OnButtonHomeClick", 4s);
  EXPECT_EQ(CardHub().GetCurrentLevelIndex(), 10);
}

TEST(CardGame, TheHintButtonThrobsForFiveSecondsInFifteen) {
  CardVisit game;
  game.Press("hintBtn");
  const Node& button = *Board().GetNode().Find("hintBtn");
  const auto throbs = [&] { return button.LocalScale().x > 1; };
  // The cycle is ten quiet seconds and five of throbbing. Counted from the hint, nothing may move
  // up to 9.5 s, at 13.5 s the button is throbbing, and from 15.5 to 23.5 s it is quiet again.
  EXPECT_FALSE(game.WaitUntil(throbs, 9.5s));
  game.Wait(4s);
  EXPECT_TRUE(game.WaitUntil(throbs, 0.5s));
  game.Wait(2s);
  EXPECT_FALSE(game.WaitUntil(throbs, 8s));
  Board().OffHint();
  // These eight seconds run to about 31.5 s and so span the next throb, due from 25 to 30 s, which
  // OffHint must have cancelled.
  EXPECT_FALSE(game.WaitUntil(throbs, 8s));
}

TEST(CardGame, OneTunePlaysAtATimeAndBothFollowTheSettings) {
  using Tunes = std::map<bool, float>;
  {
    CardVisit game;
    EXPECT_EQ(game.TunesByIsCards(), (Tunes{{true, 1}}));
    game.Press("OnBackClick");
    EXPECT_EQ(game.TunesByIsCards(), (Tunes{{false, 1}}));
  }
  CardVisit game({{"isMusicOn", 0}, {"isSoundOn", 0}});
  // With music off the card tune still plays, at volume 0, whereas the main game's tune does not
  // play at all once the player is back, which leaves the map empty.
  EXPECT_EQ(game.TunesByIsCards(), (Tunes{{true, 0}}));
  game.Win();
  EXPECT_EQ(CardHub().AllSound.front()->volume, 0);
  EXPECT_EQ(CardHub().fxManager->cardCollectSound->volume, 0);
  game.Press("OnButtonHomeClick");
  EXPECT_EQ(game.TunesByIsCards(), Tunes{});
}

TEST(CardGame, TheMainGameWaitsAndThenGoesOn) {
  CardVisit game({{"NumberTapped0", 5}});
  game.Press("OnBackClick");
  game.Wait(30s);
  game.Enter();
  game.Wait(10s);
  const int eaten = GameData::Instance().curDecayInx;
  game.Wait(60s);
  // The count is read ten seconds into the second visit and must not move for a minute; back in
  // the main game it has to rise again.
  EXPECT_EQ(GameData::Instance().curDecayInx, eaten);
  game.Press("OnBackClick");
  game.Wait(30s);
  EXPECT_GT(GameData::Instance().curDecayInx, eaten);
}

TEST(CardGame, EveryLevelFitsBetweenTheTopBarAndTheHolderWithCardsLargeEnoughToTap) {
  CardVisit game;
  // The limits are taken from the centres of the two nodes, 70 below the back button and 110 above
  // the holder's background.
  const float top = Board().GetNode().Find("OnBackClick")->Position().y - 70;
  const float bottom = Board().GetNode().Find("cardHolderBg")->Position().y + 110;
  for (int level = 0; level < kCardLevels; ++level) {
    // The first call deals level 0 again, and each later one moves on by one without a win. The
    // level text is asserted so that a slip ends the test and does not check the wrong level.
    CardHub().PlayNextGame();
    game.Settle();
    ASSERT_EQ(TextOf("cardLevelText"), fmt::format("Level {}", level + 1));
    for (const CardNo card : Table().CardsOnBoard()) {
      const Transform place = NodeOf(card).Global();
      const Vec2 half = kCardSize * place.scale.x / 2.F;
      ASSERT_GE(2 * half.x, kLeastTapSize) << level;
      // Measured against half of the least canvas width, so the cards fit the narrowest screen;
      // the absolute value covers both sides.
      ASSERT_LT(std::abs(place.position.x) + half.x, Canvas::kLeastSize.x / 2) << level;
      ASSERT_LT(place.position.y + half.y, top) << level;
      ASSERT_GT(place.position.y - half.y, bottom) << level;
    }
  }
}

TEST(CardGame, ALostLevelCanGoOnWithCardsReturnedToTheBoard) {
  CardVisit game({{"currentlevel", kWideLevel}});
  // The first two rescues leave four cards in the holder and the third leaves six. After the
  // fourth loss no further video is offered.
  for (const std::size_t heldAfter : {4, 4, 6}) {
    while (!Table().Holder().Full()) {
      const auto cost = [](CardNo card) {
        const CardBase& state = Table().Card(card);
        // Pairs compare by their first member, so positions from 500 up are picked when nothing
        // else is open; among equals the face held least often goes first, as in Lose.
        return std::pair(state.Position >= 500, Table().Holder().Count(state.cardID));
      };
      game.Pick(std::ranges::min(Table().ListCardCanClick(), {}, cost));
    }
    EXPECT_TRUE(CanTap("videoButton"));
    // Takes the place of a video watched to its end.
    CardHub().GetNode().GetInChildren<OutOfSpaceController>()->WatchVideoCallBack();
    game.Wait(0.5s);
    EXPECT_EQ(Table().Holder().Row().size(), heldAfter);
    ExpectScreenToMatchRules();
  }
  game.Lose();
  EXPECT_FALSE(CanTap("videoButton"));
  game.Tap("giveUpButton");
  game.ExpectBackInMainGame();
}

TEST(CardGame, ASpreadAndARepeatedOpeningLeaveEveryCardInReach) {
  CardVisit game;
  Board().RandomRemainCard();
  Board().DisplayGameStartAnimation();
  // Two seconds outlast the opening, which takes about 1.6 s for 18 cards.
  game.Wait(2s);
  EXPECT_EQ(Table().ListCardCanClick().size(), 18U);
  ExpectScreenToMatchRules();
}

TEST(CardGame, TheHintLevelCountsRoundFromOneToFive) {
  CardVisit game;
  std::vector<int> seen;
  for (int i = 0; i < 6; ++i) {
    // The level is raised before it is read, so the first value seen is 1, and after 5 it returns
    // to 1, not 0.
    Progress().SetHintLevel();
    seen.push_back(Progress().GetHintLevel());
  }
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 5, 1));
}

TEST(CardGame, ASecondHubIsRefusedAndTheStandAloneStarterStartsTheFirst) {
  CardVisit game;
  const Ref<ZudGameController> first = CardHub();
  Hide(game.AddNode().Add<ZudGameController>());
  EXPECT_EQ(ZudGameController::Instance(), first);
  EXPECT_THAT(game.log.Warnings(), Contains("Duplicate instace of the Zud game"));

  game.AddNode().Add<DemoStart>();
  // The starter does not act at once: five steps on the gate is still open, and three steps later
  // the new deal has shut it.
  game.Step(5);
  EXPECT_TRUE(GateIsOpen());
  game.Step(3);
  EXPECT_FALSE(GateIsOpen());
}

}  // namespace
}  // namespace wrigglet
