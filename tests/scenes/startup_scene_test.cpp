// Whole launches, from the loading screen into play.
#include <limits>
#include <set>

#include "core/variable_manager.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "services/ad_mediation.h"
#include "services/analytics.h"
#include "services/attribution.h"
#include "support/test_game.h"

namespace wrigglet {
namespace {

// The constructor sets the remote text before it loads the startup scene and returns on the first
// screen, so the balance and the four counts can be read at once. CrowMaxTime holds a word to show
// that one odd entry does not cost the 70000 beside it.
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
  // Both ends of int, a float far beyond int, and texts that are broken as lists or numbers. The
  // keys below all get the same one, whatever they normally hold.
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
    // PastTutorials uses emplace, which leaves existing keys alone. The damage therefore stays,
    // and its four flags, none of them listed above, are set to 1.
    TestGame game({.save = PastTutorials(save)});
    game.Step(600);
    EXPECT_EQ(game->SceneIndex(), 1);
  }
}

TEST(StartupScene, HasTheLettersOfTheLoadingScreenReadyBeforeTheCommonOnes) {
  TestGame game({.loading = true});
  const Ref<Node> screen = game->Scene().Find("LoadingScreen");
  ASSERT_TRUE(screen);
  std::set<char32_t> shown;
  for (const Ref<Text>& text : screen->GetAll<Text>(true)) {
    for (const char32_t letter : LettersOf(text->text)) shown.insert(letter);
  }
  Font& font = game->Service<Font>();
  // Revision serves as a count of the letters made. With 9 different letters on the screen the
  // loop stops at revision 9, and a common letter among those 9 means that a shown one is still
  // missing.
  for (int step = 0; step < 100 && font.Revision() < shown.size(); ++step) game.Step();
  ASSERT_EQ(game->SceneIndex(), 0);
  const std::size_t made = font.Revision();
  // Finding a missing letter would make it and raise the revision.
  for (const char32_t letter : shown) font.Find(letter);
  EXPECT_EQ(font.Revision(), made) << "a letter of the loading screen was not ready";
}

}  // namespace
}  // namespace wrigglet
