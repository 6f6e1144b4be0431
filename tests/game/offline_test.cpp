/*
 * Checks what a colony earns while the player is away, when the panel shows it and how it is paid.
 * The rate follows from the numbers: 2 a second for each maggot, so 40 for the colony of 20, up to
 * a cap of 15 minutes. Absence is played either within one game or by starting a second one from
 * the first one's save at a later time. Pay is compared with some slack, since the colony goes on
 * earning in play.
 */
#include <string>
#include <vector>

#include "core/date_text.h"
#include "game/flow_fixture.h"
#include "game/offline_controller.h"

namespace wrigglet {
namespace {

GameSetup TwentyMaggots(StoredValues more = {}) {
  // Keeps a colony the caller has already put in, because emplace does not overwrite.
  more.emplace("currentMaggotNo0", Amount(20));
  return {.save = Idle(more), .remote = Calm()};
}

double Earned() { return Vm().OfflineCells.Get().RealValue(); }
bool IsPanelOpen() { return Game().offlineCon->offlinePanel->IsActive(); }

TEST(Offline, EarnsByColonyAndTimeUpToTheCap) {
  struct Case {
    LocalTime::duration away;
    double earned;
    const char* shown;
  };
  // 16 s at 40 a second make 640 and 10 minutes make 24000. Anything over 15 minutes stops at
  // 36000, though the text still shows the real absence, without whole days: 26 h reads 02:00:00.
  for (const Case& each : {Case{16s, 640, "00:00:16"}, Case{10min, 24000, "00:10:00"},
                           Case{3h, 36000, "03:00:00"}, Case{26h, 36000, "02:00:00"}}) {
    TestGame game(TwentyMaggots());
    game.Wait(0.7s);
    game.Away(each.away);
    game.Until("videoBtn", 4s);
    EXPECT_NEAR(Earned(), each.earned, 0.01);
    EXPECT_EQ(TextOf("offlineTimeTxt"), each.shown);
    EXPECT_EQ(TextOf("maxOfflineTime"), "00:15:00");
  }
}

TEST(Offline, ANonsenseCapIsReplacedByItsDefault) {
  // Pasted into the remote JSON as they stand, so the last one arrives as a quoted string and not
  // as a number.
  for (const std::string cap : {"-1", "1e38", "\"-0.5\""}) {
    TestGame game({.save = Idle({{"currentMaggotNo0", Amount(20)}}),
                   .remote = Calm(R"("offlineMaxTime": )" + cap)});
    game.Wait(0.7s);
    // Well past any sensible cap, so the 36000 below proves that the default of 15 minutes was
    // used.
    game.Away(3h);
    game.Until("videoBtn", 4s);
    EXPECT_EQ(TextOf("maxOfflineTime"), "00:15:00") << cap;
    EXPECT_NEAR(Earned(), 36000, 0.01) << cap;
  }
}

TEST(Offline, ShowsNothingWhenItIsNotDue) {
  struct Case {
    const char* why;
    StoredValues save;
    LocalTime::duration away;
  };
  // 15 s is the longest absence that shows nothing, as the 16 s of the test above already open the
  // panel.
  const std::vector<Case> cases{
      {"15 s is too short", Idle(), 15s},
      {"the clock was set back", Idle(), -1h},
      {"the tutorial is not over", {}, 1h},
      {"every animal is finished", Idle(Finished(kAnimalsInSceneOrder, 17)), 1h},
      {"the stored time does not parse", Idle({{"lastDateTime", "yesterday"}}), 0s},
  };
  for (const Case& each : cases) {
    TestGame game({.save = each.save});
    game.Away(each.away);
    game.Wait(2s);
    EXPECT_FALSE(IsPanelOpen() || Data().isPopUp) << each.why;
  }
}

TEST(Offline, PaysOnceForEachOpening) {
  TestGame game(TwentyMaggots());
  double expected = Balance();
  // Refusing pays the 24000 once and the video ten times. Both buttons are tapped again
  // afterwards, and those taps must add nothing.
  for (const auto& [button, times] : {std::pair{"noThanksBtn", 1}, std::pair{"videoBtn", 10}}) {
    game.Away(10min);
    game.Wait(5s);
    game.Tap(button);
    game.Tap("videoBtn");
    game.Tap("noThanksBtn");
    game.Wait(1.7s);
    expected += 24000 * times;
    EXPECT_NEAR(Balance(), expected, 500) << button;
    EXPECT_FALSE(IsPanelOpen() || Data().isPopUp || Data().isOfflinePopUp);
  }
}

TEST(Offline, CountsAClosedWindowAndKeepsEarningsThatWereNotCollected) {
  StoredValues save;
  {
    TestGame game(TwentyMaggots());
    save = game.Close();
  }
  {
    TestGame game({.save = save, .later = 5min});
    game.Until("videoBtn", 5s);
    EXPECT_NEAR(Earned(), 12000, 50);
    const int arrived = CountMaggots();
    game.Wait(1s);
    EXPECT_EQ(CountMaggots(), arrived);
    save = game.Close();
  }
  // Both delays count from the same start. The 5 minutes that were shown but not collected are
  // therefore part of these 10, which make 24000.
  TestGame game({.save = save, .later = 10min});
  game.Until("videoBtn", 5s);
  EXPECT_NEAR(Earned(), 24000, 50);
}

TEST(Offline, AfterACrashTheTimeAwayCountsFromTheLastMomentPlayed) {
  GameSetup setup = TwentyMaggots();
  {
    TestGame game(setup);
    game.Wait(2min);
    // Killed: no pause, no closing.
    setup.save = game.Store().Snapshot();
  }
  // Two minutes played and 20 s away. Only the 20 s may earn, which makes 800.
  setup.later = 2min + 20s;
  {
    TestGame game(setup);
    game.Until("videoBtn", 5s);
    EXPECT_NEAR(Earned(), 20 * 20 * 2, 100);
    game.Wait(1min);
    setup.save = game.Store().Snapshot();
  }
  // The earnings that were not collected count from the first departure.
  setup.later += 1min + 10s;
  // 20 s from the first absence, the minute played since and 10 s more make 90 s, or 3600.
  TestGame game(setup);
  game.Until("videoBtn", 5s);
  EXPECT_NEAR(Earned(), 20 * 90 * 2, 100);
  game.Tap("videoBtn");
  game.Wait(1min);
  // Collecting lets the stored time follow the clock again, so after a minute of play it may lag
  // by a second at most.
  const auto left = ParseDateTime(Vm().LastDateTime.Get());
  ASSERT_TRUE(left);
  EXPECT_LE(std::chrono::floor<std::chrono::seconds>(World::Current().Now()) - *left, 1s);
}

TEST(Offline, LeavingDuringACollectPaysItAndOpensAFreshPanel) {
  TestGame game(TwentyMaggots());
  game.Away(10min);
  game.Until("videoBtn", 5s);
  game.Tap("videoBtn");
  // Leaves before the collect has played out. The full 240000 must be on the balance all the same,
  // on top of the first 1000.
  game.Away(1min);
  EXPECT_NEAR(Balance(), 241000, 500);

  game.Wait(7s);
  game.Tap("noThanksBtn");
  game.Wait(2s);
  // The new panel covers only the minute just spent away, which is 2400.
  EXPECT_NEAR(Balance(), 243400, 500);
  EXPECT_FALSE(IsPanelOpen());
}

TEST(Offline, ShrinkingThePanelAwayPaysNothingAndLetsTheGameGoOn) {
  TestGame game(TwentyMaggots());
  game.Away(10min);
  game.Until("videoBtn", 5s);
  // Called directly, without either button, so the panel closes with no reward chosen.
  Game().offlineCon->CollectOffline();
  game.Wait(2s);
  EXPECT_NEAR(Balance(), 1000, 500);
  EXPECT_FALSE(IsPanelOpen() || Data().isPopUp || Data().isOfflinePopUp);
}

TEST(Offline, ClosingOverAnotherPanelLeavesThatOneInCharge) {
  TestGame game(TwentyMaggots());
  game.Tap("PressSettings");
  game.Away(1min);
  game.Until("videoBtn", 5s);
  EXPECT_FALSE(CanTap("CloseSettings"));
  game.Tap("videoBtn");
  game.Wait(2s);
  // The settings are still open underneath, so the shared flag must stay set until they close too.
  EXPECT_TRUE(Data().isPopUp);
  game.Tap("CloseSettings");
  EXPECT_FALSE(Data().isPopUp);
}

}  // namespace
}  // namespace wrigglet
