// Whole launches, from the loading screen into play.
#include <limits>

#include "core/variable_manager.h"
#include "services/ad_mediation.h"
#include "services/analytics.h"
#include "services/attribution.h"
#include "support/test_game.h"

namespace wrigglet {
namespace {

TEST(StartupScene, StartsTheServicesAndTakesTheRemoteBalance) {
  TestGame game({.remote = R"({"defaultPlayerCurrency": 70000, "CrowMaxTime": "soon"})"});
  EXPECT_EQ(VariableManager::Instance().PlayerCurrency.Get().ToShortString(), "70K");
  EXPECT_EQ(game->Service<AnalyticsService>().TimesSent("new_user"), 1);
  EXPECT_EQ(game->Service<AdMediation>().TimesSent("initialize"), 1);
  EXPECT_EQ(game->Service<AttributionService>().TimesSent("start"), 1);
  EXPECT_EQ(game->Service<UsageAnalyticsService>().TimesSent("start_session"), 1);
}

TEST(StartupScene, ADamagedSaveStillPlays) {
  using Limits = std::numeric_limits<int>;
  for (const StoredValue& damage : std::initializer_list<StoredValue>{
           Limits::max(), Limits::min(), 3e38F, "x,,", "7", "0.9-2147483647"}) {
    SCOPED_TRACE(testing::PrintToString(damage));
    StoredValues save;
    for (const char* key : {"curPlayedLevel",     "CurPlayedEnv",
                            "CurFruitsPlayed",    "CurTleLevel",
                            "curDecayedInx",      "curDecayedObj",
                            "NoOfFruitsPlayed",   "TotalEnv",
                            "PlayerLevel",        "PlayerLevelProgress",
                            "playerCurrency",     "currentMaggotNo0",
                            "superMaggot",        "currentFlyNo",
                            "TotalFlyNo",         "SpeedTapped0",
                            "curSpeed0",          "CatcurHungerRate",
                            "CatcurrencyPerItem", "SavedAnimalHungerTaps",
                            "UnlockedFlyTexture", "specialMaggotsApplied",
                            "IsSquidEnabled",     "SquidEndTime",
                            "doShowOffline",      "lastDateTime"}) {
      save.emplace(key, damage);
    }
    TestGame game({.save = PastTutorials(save)});
    game.Step(600);
    EXPECT_EQ(game->SceneIndex(), 1);
  }
}

}  // namespace
}  // namespace wrigglet
