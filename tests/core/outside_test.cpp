// The components that talk to outside services, against their stand-ins.
#include <gmock/gmock.h>

#include "core/analytics_controller.h"
#include "core/core_world.h"
#include "core/outside/adjust_integration.h"
#include "core/outside/app_tracking_transparency_manager.h"
#include "core/outside/flurry_controller.h"
#include "core/outside/max_sdk_controller.h"
#include "core/outside/quenbry_analytics.h"
#include "core/outside/value_adder_button.h"
#include "services/analytics.h"
#include "services/attribution.h"
#include "services/publisher_sdk.h"
#include "services/service_settings.h"
#include "services/social_sdk.h"

namespace wrigglet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Fixture over CoreWorld, whose world, store and player the tests use directly. SentTo turns a
// service's events into plain lines, so a test can compare names, parameters and order in one
// matcher.
class Outside : public CoreWorld {
 protected:
  /// What a service was sent, each event as "name key=value ...".
  template <class Service>
  std::vector<std::string> SentTo() {
    std::vector<std::string> lines;
    for (const SentEvent& event : world->Service<Service>().Sent()) {
      std::string& line = lines.emplace_back(event.name);
      // An empty value still leaves its equals sign, as in "subLevel=".
      for (const auto& [key, value] : event.parameters) line += fmt::format(" {}={}", key, value);
    }
    return lines;
  }

  AdMediation& ads = world->Service<AdMediation>();
};

TEST_F(Outside, EachKindOfEventReachesItsServices) {
  AnalyticsController& analytics = AnalyticsController::Instance();
  analytics.LogEvent("bare");
  // Checked before the next LogEvent, because ElementsAre compares the entire log. Without a key
  // and value the two middle lines are blank.
  EXPECT_THAT(world.log.Infos(), ElementsAre("bare", "", "", ">>>>>>>>>bare"));
  analytics.LogEvent("rich", "size", "3");
  analytics.SendMessageForAnalytics("Pressed");
  analytics.SendProgressionAnalytics("Start", "Cat");
  world.Step(3);

  EXPECT_THAT(SentTo<AnalyticsService>(), ElementsAre("bare", "rich size=3", "Pressed"));
  // A superset, because activate_app arrives here without the test having logged it.
  EXPECT_THAT(SentTo<SocialSdk>(),
              testing::IsSupersetOf({"bare", "rich size=3", "Pressed", "activate_app"}));
  // Plain LogEvent calls do not reach the publisher, and the progression event reaches it but not
  // AnalyticsService.
  EXPECT_THAT(SentTo<PublisherSdk>(),
              ElementsAre("Pressed", "progression level=Cat score=-1 status=Start subLevel="));
}

TEST_F(Outside, KeysReachTheirServicesAndNothingElse) {
  world.AddNode().Add<MaxSDKController>();
  world.AddNode().Add<AdjustIntegration>();
  FlurryController::Instance();
  world.Step(3);
  AdjustIntegration::LogTutorialCompletedEvent(3);
  AdjustIntegration::LogLevelCompleteEvent("7");
  EXPECT_THAT(SentTo<AttributionService>(),
              ElementsAre("start", "TUTORIAL_COMPLETE level=tutorial 3", "LEVEL_ACHIEVED level=7"));

  const ServiceSettings& settings = world->Service<ServiceSettings>();
  EXPECT_EQ(ads.SdkKey(), settings.adMediationKey);
  EXPECT_EQ(world->Service<AttributionService>().Config().value().appToken,
            settings.attributionAppToken);
  EXPECT_EQ(world->Service<UsageAnalyticsService>().Session().value().apiKey,
            settings.usageAnalyticsKey);

  // Puts the log lines and the ad and usage events into one string, so a single substring search
  // per key covers them all.
  const std::string written =
      testing::PrintToString(std::tuple(world.log.Infos(), world.log.Warnings(),
                                        SentTo<AdMediation>(), SentTo<UsageAnalyticsService>()));
  for (const std::string& secret :
       {settings.adMediationKey, settings.attributionAppToken, settings.usageAnalyticsKey,
        settings.EventToken("LEVEL_ACHIEVED")}) {
    EXPECT_THAT(written, Not(HasSubstr(secret)));
  }
}

TEST_F(Outside, FailedAdLoadsBackOffUntilOneSucceeds) {
  ads.Behave(Conduct::Fail());
  auto& controller = world.AddNode().Add<MaxSDKController>();
  world.Step();
  // Waits until the request count rises above its present value and returns the elapsed time,
  // rounded so that frame length does not matter. The 99 s limit leaves room for the longest delay
  // of 64 s. EXPECT_TRUE is needed because ASSERT macros cannot be used in a lambda that returns a
  // value.
  const auto secondsToNextLoad = [&] {
    const double start = world->Time();
    const int loads = ads.LoadsRequested(AdFormat::Interstitial);
    EXPECT_TRUE(
        world.WaitUntil([&] { return ads.LoadsRequested(AdFormat::Interstitial) > loads; }, 99s));
    return std::lround(world->Time() - start);
  };
  // The delay doubles with each failure, from 2 up to 64 at the sixth, and the seventh shows that
  // it stops growing there.
  for (const int wait : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToNextLoad(), wait);

  // Lets the pending retry succeed, with two frames for its answer, then makes loads fail again.
  // The next delay is 2 and not 64, so one success resets the count.
  ads.Behave({});
  secondsToNextLoad();
  world.Step(2);
  ads.Behave(Conduct::Fail());
  controller.LoadInterstitial();
  EXPECT_EQ(secondsToNextLoad(), 2);
}

TEST_F(Outside, ARewardedAdPaysOnceAndIsReplaced) {
  auto& controller = world.AddNode().Add<MaxSDKController>();
  int rewards = 0;
  // No frame has run, so no ad is loaded yet. Adding 100 here and 1 below tells the callbacks
  // apart: a total of 1 means that only the gift paid.
  controller.ShowRewardedAd("too early", [&] { rewards += 100; });
  world.Step(3);
  controller.ShowRewardedAd("gift", [&] { ++rewards; });
  controller.ShowInterstitial();
  world.Step(3);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(controller.IsRewardVideoCalled);
  // The first load plus the one that replaces the ad just shown.
  EXPECT_EQ(ads.LoadsRequested(AdFormat::Rewarded), 2);
  EXPECT_EQ(ads.LoadsRequested(AdFormat::Interstitial), 2);

  controller.LoadRewardedAd();
  controller.Destroy();
  world.Step(3);  // The answer finds its listener gone.
}

TEST_F(Outside, TheConsentGateOpensAtOnce) {
  auto& gate = world.AddNode().Add<AppTrackingTransparencyManager>();
  int opened = 0;
  // Subscribed before any frame runs, so an opening in the very first frame is counted too.
  gate.onGameReadyToInit.Subscribe(gate, [&] { ++opened; });
  world.Step(3);
  EXPECT_EQ(opened, 1);
}

TEST_F(Outside, OnlyALongPressPaysTheFortuneAndOnlyOnce) {
  auto& button = world.AddNode().Add<ValueAdderButton>();
  button.onLongPressed.Subscribe(button, ValueAdderButton::OnLongPressedEvent);
  const auto holdFor = [&](Seconds duration) {
    button.Press({});
    world.Wait(duration);
    button.Release({});
  };
  // Two holds add up to 3 s but pay nothing, since time is not carried from one press to the next.
  holdFor(1.5s);
  holdFor(1.5s);
  EXPECT_EQ(player.PlayerCurrency.Get().ToShortString(), "2K");
  holdFor(9s);
  EXPECT_EQ(player.PlayerCurrency.Get().ToShortString(), "1aa");
  EXPECT_EQ(ads.TimesSent("show_mediation_debugger"), 1);
}

TEST_F(Outside, StudioRetentionEventsAreSentOnceWhenDue) {
  QuenbryAnalytics& studio = QuenbryAnalytics::Instance();
  // The clock moves five days a round. Day 0 sends nothing, day 5 sends the first event and day 10
  // adds none; the call after the loop is on day 15, when d14retained is due.
  for (const int sentSoFar : {0, 1, 1}) {
    studio.SetRemoteConfigData();
    EXPECT_EQ(SentTo<AnalyticsService>().size(), static_cast<std::size_t>(sentSoFar));
    world.clockStart += std::chrono::days(5);
  }
  studio.SetRemoteConfigData();
  studio.LogEvent("big bite", "part_no", "1 2");
  // Still the first day, although the clock is 15 days further on, so later calls do not overwrite
  // it.
  EXPECT_EQ(store.GetString("InstallDate"), "01/15/2030");
  // Spaces and underscores are dropped from each part before the parts are joined with colons.
  EXPECT_THAT(SentTo<DesignAnalyticsService>(),
              ElementsAre("d1retained", "d14retained", "bigbite:partno:12"));
}

TEST_F(Outside, StudioAnalyticsRegistersItsDefaults) {
  QuenbryAnalytics::Instance().Init();
  world.Step(3);
  EXPECT_EQ(world->Service<RemoteConfigService>().GetValue("InterstitialStartTimer"), "60");
  world->SetPaused(true);
  world->SetPaused(false);
  world.Step(2);
  EXPECT_EQ(world->Service<SocialSdk>().TimesSent("activate_app"), 1);
}

TEST_F(Outside, StudioAnalyticsOpensTheGameASecondAfterAFailedCheck) {
  // Two empty scenes, so that index 1 exists to be opened.
  world->AddScene([](Node&) {});
  world->AddScene([](Node&) {});
  world->Service<RemoteConfigService>().Behave(Conduct::Fail());
  QuenbryAnalytics::Instance().Init();
  // Checks at 0.9 s and 1.2 s enclose the one-second delay from both sides.
  world.Wait(0.9s);
  EXPECT_NE(world->SceneIndex(), 1);
  world.Wait(0.3s);
  EXPECT_EQ(world->SceneIndex(), 1);
}

}  // namespace
}  // namespace wrigglet
