/*
 * Runs a simulated startup scene with an InitManager and checks when the game scene opens and
 * which remote values have reached Constant by then. One JSON text feeds two sources:
 * RemoteConfigService delivers defaultPlayerCurrency and PublisherSdk delivers rvMultiplier. A
 * test can therefore disturb one source and still see the other's value arrive. Launch prepares
 * the world, and nothing proceeds until a test advances its clock through ReachesTheGameWithin,
 * Wait or Step.
 */
#include "core/init_manager.h"

#include <gmock/gmock.h>

#include "engine/store/stored_settings.h"
#include "services/analytics.h"
#include "services/publisher_sdk.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// A launch whose server changes one value of each source.
struct Launch {
  Launch() {
    world->Service<RemoteConfigFile>().SetText(
        R"({"defaultPlayerCurrency": 50, "rvMultiplier": 3})");
    // Both scene builders capture this, so a Launch has to stay where it was constructed.
    world->AddScene([this](Node& root) {
      manager = root.AddChild().Add<InitManager>();
      manager->progressSlider = root.AddChild().Add<Image>();
      manager->progressSlider->fillAmount = 0.3999F;
      manager->progressText = root.AddChild().Add<Text>();
    });
    world->AddScene([this](Node&) { ++gameScenes; });
    world->LoadScene(kStartupSceneIndex);
  }

  [[nodiscard]] bool ReachesTheGameWithin(Seconds limit) {
    return world.WaitUntil([this] { return gameScenes > 0; }, limit);
  }
  int NewUserEvents() { return world->Service<AnalyticsService>().TimesSent("new_user"); }

  // Declared first and so destroyed last, after the Ref that points into it.
  TestWorld world;
  Ref<InitManager> manager;
  int gameScenes = 0;
};

int StartingBalance() { return Constant::Get().defaultPlayerCurrency.ToInt(); }

TEST(Startup, TakesBothSourcesAndOpensTheGameOnce) {
  Launch launch;
  ASSERT_TRUE(launch.ReachesTheGameWithin(0.5s));
  EXPECT_EQ(StartingBalance(), 50);
  EXPECT_EQ(Constant::Get().rvMultiplier, 3);
  EXPECT_THAT(launch.world.log.Infos(), Contains("Game continue with remote value"));
  EXPECT_THAT(launch.world.log.Warnings(), IsEmpty());

  // 7 is neither the server's 50 nor the built-in 2000, so any second fetch or fallback would
  // show.
  Constant::Get().defaultPlayerCurrency = 7;
  launch.manager->InitGame();
  launch.world.Wait(1s);
  EXPECT_EQ(launch.gameScenes, 1);
  EXPECT_EQ(StartingBalance(), 7) << "a second run fetches nothing";
}

TEST(Startup, OnlyTheFirstLaunchIsANewUser) {
  // Empty for the first launch; the second gets the first one's snapshot and must send no event.
  StoredValues save;
  for (const int expected : {1, 0}) {
    Launch launch;
    launch.world->Service<StoredSettings>().Restore(save);
    ASSERT_TRUE(launch.ReachesTheGameWithin(0.5s));
    EXPECT_EQ(launch.NewUserEvents(), expected);
    save = launch.world->Service<StoredSettings>().Snapshot();
  }
}

TEST(Startup, NoTroubleWithTheServiceKeepsThePlayerOut) {
  for (const std::string step :
       {"CheckDependencies", "SetConfigSettings", "SetDefaults", "Fetch", "Activate"}) {
    for (const Conduct conduct : {Conduct::Fail(), Conduct::NeverAnswer(), Conduct::Stall(4)}) {
      SCOPED_TRACE(step + (conduct.fails ? " fails" : " is slow"));
      Launch launch;
      launch.world->Service<RemoteConfigService>().Behave(step, conduct);
      // A failure is known at once, but silence ends only by timeout, so those cases get just over
      // three seconds.
      ASSERT_TRUE(launch.ReachesTheGameWithin(conduct.fails ? 0.5s : 3.1s));
      // Runs on so that an answer stalled for 4 s can still come in; the balance must not change
      // under a running game.
      launch.world.Wait(2s);
      // A failed SetConfigSettings or SetDefaults does not stop the fetch, so the server's 50
      // still arrives. When the same steps are merely slow, the time runs out and 2000 stays.
      const bool isHarmless = conduct.fails && step.starts_with("Set");
      EXPECT_EQ(StartingBalance(), isHarmless ? 50 : 2000);
      EXPECT_EQ(Constant::Get().AnimalEarning.AnimalEarnings.size(), 17U);
      EXPECT_EQ(Constant::Get().rvMultiplier, 3);
      EXPECT_EQ(launch.NewUserEvents(), 1);
    }
  }
}

TEST(Startup, NoTroubleWithThePublisherKeepsThePlayerOut) {
  for (const Conduct conduct : {Conduct::Fail(), Conduct::NeverAnswer(), Conduct::Stall(4)}) {
    Launch launch;
    launch.world->Service<PublisherSdk>().Behave(conduct);
    ASSERT_TRUE(launch.ReachesTheGameWithin(3.1s));
    launch.world.Wait(2s);
    EXPECT_EQ(Constant::Get().rvMultiplier, 75);
    EXPECT_EQ(StartingBalance(), 50);
  }
}

TEST(Startup, ARemoteFileThatIsNoObjectIsAFailedFetch) {
  Launch launch;
  launch.world->Service<RemoteConfigFile>().SetText("[1, 2]");
  ASSERT_TRUE(launch.ReachesTheGameWithin(0.5s));
  EXPECT_EQ(StartingBalance(), 2000);
  EXPECT_THAT(launch.world.log.Infos(), Contains("Game continue with local value"));
}

TEST(Startup, WaitsForASlowSourceWhileTheBarCreeps) {
  Launch launch;
  launch.world->Service<PublisherSdk>().Behave(Conduct::Stall(2));
  ASSERT_FALSE(launch.ReachesTheGameWithin(1.9s));
  EXPECT_EQ(launch.manager->progressSlider->fillAmount, 0.4F);
  EXPECT_EQ(launch.manager->progressText->text, "40%");

  std::string last;
  // The text is read before each step, and the loop ends once the game scene is counted, so last
  // holds the final text of the startup scene.
  for (int frame = 0; frame < 60 && launch.gameScenes == 0; ++frame, launch.world.Step()) {
    last = launch.manager->progressText->text;
  }
  EXPECT_EQ(last, "80%");
  EXPECT_EQ(Constant::Get().rvMultiplier, 3);
}

}  // namespace
}  // namespace wrigglet
