/*
 * Calls the services and checks what they answer, serve and write down. The fixture gives each
 * test a fresh world and temporary folder. A test that needs a settings or remote file writes it
 * before AttachServices, which takes the folder, and then reaches the services through Get.
 * Fetches, ad loads and ad shows are answered as the world is stepped, so their results are
 * checked after a Step or a Wait, while settings and the journal are read straight away.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/store/json.h"
#include "services/ad_mediation.h"
#include "services/analytics.h"
#include "services/attach_services.h"
#include "services/attribution.h"
#include "services/publisher_sdk.h"
#include "services/service_settings.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Members are built in this order and destroyed in reverse: the folder needs the path of temp, and
// the world goes first, while the directory still exists.
class Services : public testing::Test {
 protected:
  template <class T>
  T& Get() {
    return world->Service<T>();
  }

  TempFolder temp;
  DataFolder folder{temp.path};
  TestWorld world;
};

TEST_F(Services, AStandInAnswersFailsStallsOrStaysSilentAsItIsTold) {
  auto& service = Get<RemoteConfigService>();
  // Without a name the conduct covers the whole service, and the named ones below take precedence
  // for their own call. CheckDependencies has none of its own and so fails. PublisherSdk is
  // another service and is not affected.
  service.Behave(Conduct::Fail());
  service.Behave("Fetch", Conduct::Stall(2));
  service.Behave("Activate", Conduct::NeverAnswer());
  const ServiceTask stalled = service.Fetch();
  const ServiceTask failed = service.CheckDependencies();
  const ServiceTask silent = service.Activate();
  const ServiceTask other = Get<PublisherSdk>().FetchRemoteConfig({});
  std::vector<bool> answers;
  const auto note = [&](bool succeeded) { answers.push_back(succeeded); };
  stalled.ContinueWith(note);
  EXPECT_FALSE(failed.IsCompleted() || other.IsCompleted());

  // Stopping game time must not hold up the answers. The stall of 2 seconds still runs out between
  // the waits of 1.9 and 0.2.
  world->timeScale = 0;
  world.Step();
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_TRUE(other.IsCompleted() && !other.IsFaulted());
  // This task has already finished, yet a continuation added now is still called. It notes false
  // before the stalled task, which was given its continuation earlier, notes true.
  failed.ContinueWith(note);
  world.Wait(1.9s);
  EXPECT_THAT(answers, ElementsAre(false));
  world.Wait(0.2s);
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_FALSE(silent.IsCompleted());
}

TEST_F(Services, BothSourcesServeTheOneFileAsTextOverTheirOwnDefaults) {
  std::ofstream(folder.File("remote-config.json"))
      << R"({"n": 2000.0, "f": 1.5, "b": false, "t": "Cat", "table": {"rows": [1]}, "far": 1e999})";
  AttachServices(folder);
  auto& service = Get<RemoteConfigService>();
  auto& publisher = Get<PublisherSdk>();
  service.SetDefaults({{"n", 35}, {"speed", 1.2F}});
  service.Fetch();
  publisher.FetchRemoteConfig({{"on", true}});
  world.Step();
  // Fetched values stay out of sight here until Activate, so n is still the default 35, whereas
  // the publisher serves the file's 2000 as soon as its fetch is answered.
  EXPECT_EQ(service.GetValue("n"), "35");
  EXPECT_EQ(publisher.GetValue("n"), "2000");
  EXPECT_EQ(publisher.GetValue("on"), "True");

  service.Activate();
  world.Step();
  // Values come back as text: 2000.0 loses its fraction, false is capitalised, the table becomes
  // compact JSON, and 1e999, too large for a double, keeps its spelling. The default for speed
  // survives because the file lacks it, while on was a default of the publisher alone.
  const RemoteTexts expected{{"n", "2000"},    {"f", "1.5"},     {"b", "False"},
                             {"t", "Cat"},     {"far", "1e999"}, {"table", R"({"rows":[1]})"},
                             {"speed", "1.2"}, {"on", ""}};
  for (const auto& [key, text] : expected) EXPECT_EQ(service.GetValue(key), text) << key;
}

// The file is valid JSON but an array, so there are no keys to serve. Defaults passed to a failed
// fetch still count, and the second fetch must not repeat the warning.
TEST_F(Services, ARemoteFileThatIsNoObjectFailsBothFetchesWithOneWarning) {
  std::ofstream(folder.File("other.json")) << "[1, 2]";
  AttachServices(folder, folder.File("other.json"));
  const ServiceTask first = Get<RemoteConfigService>().Fetch();
  const ServiceTask second = Get<PublisherSdk>().FetchRemoteConfig({{"n", 1}});
  world.Step();
  EXPECT_TRUE(first.IsFaulted() && second.IsFaulted());
  EXPECT_EQ(Get<PublisherSdk>().GetValue("n"), "1");
  EXPECT_THAT(world.log.Warnings(), ElementsAre(HasSubstr("other.json")));
}

TEST_F(Services, ABadByteInTheRemoteFileCostsOnlyTheValueThatHoldsIt) {
  // The byte ff can't occur in UTF-8. Only t falls back to its default, and the warning names both
  // the file and the key.
  std::ofstream(folder.File("remote-config.json")) << "{\"t\": \"Cat\xff\", \"n\": 7}";
  AttachServices(folder);
  auto& service = Get<RemoteConfigService>();
  service.SetDefaults({{"t", "Rat"}});
  service.Fetch();
  world.Step();
  service.Activate();
  world.Step();
  EXPECT_EQ(service.GetValue("t"), "Rat");
  EXPECT_EQ(service.GetValue("n"), "7");
  EXPECT_THAT(world.log.Warnings(),
              ElementsAre(AllOf(HasSubstr("remote-config.json"), HasSubstr("\"t\""))));
}

TEST_F(Services, SettingsOverrideOnlyWhatTheyGetRight) {
  const ServiceSettings shipped;
  EXPECT_THAT(shipped.storeLink, IsEmpty());
  // The number 7 stands where a text belongs, so that entry alone is skipped with a warning.
  // Tokens are merged one by one: D1_RETAINED is replaced and LEVEL_ACHIEVED keeps its shipped
  // value.
  std::ofstream(folder.File("settings.json")) << R"({"storeLink": "https://a.example",
      "adMediationKey": 7, "attributionEventTokens": {"D1_RETAINED": "abc123"}})";
  AttachServices(folder);
  auto& settings = Get<ServiceSettings>();
  // The text breaks off inside a string, so the file can't be parsed and the link taken from
  // settings.json must remain.
  std::ofstream(folder.File("broken.json")) << R"({"storeLink": "hush)";
  settings.Override(folder.File("broken.json"));

  EXPECT_EQ(settings.storeLink, "https://a.example");
  EXPECT_EQ(settings.adMediationKey, shipped.adMediationKey);
  EXPECT_EQ(settings.EventToken("D1_RETAINED"), "abc123");
  EXPECT_EQ(settings.EventToken("LEVEL_ACHIEVED"), shipped.EventToken("LEVEL_ACHIEVED"));
  EXPECT_THAT(world.log.Warnings(),
              ElementsAre(HasSubstr("adMediationKey"), HasSubstr("broken.json:1:")));
}

TEST_F(Services, NoKeyOrTokenReachesTheJournal) {
  AttachServices(folder);
  const auto& settings = Get<ServiceSettings>();
  const std::string levelToken = settings.EventToken("LEVEL_ACHIEVED");
  Get<UsageAnalyticsService>().StartSession({.apiKey = settings.usageAnalyticsKey});
  Get<AttributionService>().Start({.appToken = settings.attributionAppToken});
  Get<AttributionService>().TrackEvent(levelToken, {{"level", "3"}});
  // A token that belongs to no event in the settings has no name to be logged under, and it too
  // must stay out of the journal.
  Get<AttributionService>().TrackEvent("zz99zz");
  Get<AdMediation>().SetSdkKey(settings.adMediationKey);
  Get<AdMediation>().Initialize();
  Get<AdMediation>().Load(AdFormat::Rewarded, settings.rewardedAdUnitId);
  Get<AdMediation>().Show(AdFormat::Rewarded, settings.rewardedAdUnitId);

  const std::string journal = ReadFile(folder.File("events.jsonl"));
  // The event was tracked by its token but is journalled under its name.
  EXPECT_THAT(journal, HasSubstr(R"({"name":"LEVEL_ACHIEVED","parameters":{"level":"3"},)"
                                 R"("service":"attribution"})"));
  for (const std::string& secret :
       {settings.usageAnalyticsKey, settings.attributionAppToken, settings.adMediationKey,
        settings.rewardedAdUnitId, levelToken, std::string("zz99zz")}) {
    EXPECT_THAT(journal, Not(HasSubstr(secret)));
  }
}

TEST_F(Services, TheJournalStaysBoundedAndKeepsItsNewestLinesWhole) {
  AttachServices(folder);
  // With 200 characters of padding, 5000 events come to over a million bytes, enough to make the
  // journal drop old lines.
  constexpr int kEvents = 5000;
  const std::string padding(200, 'x');
  for (int i = 1; i <= kEvents; ++i)
    Get<AnalyticsService>().LogEvent(std::to_string(i), "p", padding);
  EXPECT_EQ(Get<EventJournal>().Recent().size(), EventJournal::kEventsInMemory);
  EXPECT_LE(std::filesystem::file_size(folder.File("events.jsonl")), EventJournal::kMaxFileBytes);

  std::ifstream file(folder.File("events.jsonl"));
  std::vector<int> numbers;
  for (std::string line; std::getline(file, line);) {
    numbers.push_back(std::stoi(ParseJsonObject(line, "line").at("name").get<std::string>()));
  }
  ASSERT_GT(numbers.size(), 500);
  EXPECT_EQ(numbers.back(), kEvents);
  // Together with the last line being 5000, this shows that only the oldest lines went. If 1000
  // lines are left, the first must be number 4001.
  EXPECT_EQ(numbers.front() + numbers.size() - 1, kEvents);
}

TEST_F(Services, AnAdMustBeLoadedAndIsShownOnce) {
  auto& ads = Get<AdMediation>();
  std::string story;
  const auto tell = [&](const char* what) { return [&story, what] { story += what; }; };
  ads.SetCallbacks(AdFormat::Rewarded, {.onLoaded = tell("loaded "),
                                        .onLoadFailed = tell("unloaded "),
                                        .onDisplayFailed = tell("unshown "),
                                        .onRewardReceived = tell("reward "),
                                        .onHidden = tell("hidden ")});
  // The failed load comes first, so the story also shows that a later load can still succeed.
  // Readiness belongs to one format: the interstitial stays unready under the same unit name.
  for (const Conduct conduct : {Conduct::Fail(), Conduct{}}) {
    ads.Behave("Load", conduct);
    ads.Load(AdFormat::Rewarded, "unit");
    world.Step();
    EXPECT_EQ(ads.IsReady(AdFormat::Rewarded, "unit"), !conduct.fails);
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "unit"));
  }
  // The first call uses up the loaded ad, so the second has nothing to show and ends in
  // onDisplayFailed, after the reward and the hiding of the first.
  ads.Show(AdFormat::Rewarded, "unit");
  ads.Show(AdFormat::Rewarded, "unit");
  world.Step();
  EXPECT_EQ(story, "unloaded loaded reward hidden unshown ");
}

}  // namespace
}  // namespace wrigglet
