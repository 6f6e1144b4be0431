/*
 * Drives sound, vibration, the settings switches, the rating pop-up and the coin burst, and checks
 * what reached the audio, haptics and links services. Most tests start a whole game from the Idle
 * save and press its buttons, while the coin burst and the pause run in a bare world. The helpers
 * read the counters of the current world, so a count covers all that happened since that world
 * began, its start included. Waits are in game time and must outlast the effect they check.
 */
#include <algorithm>

#include "art/sound/sound_library.h"
#include "engine/audio/audio.h"
#include "engine/platform/links.h"
#include "engine/ui/image.h"
#include "game/feedback/audio_controller.h"
#include "game/feedback/coin_holder.h"
#include "game/feedback/haptic_controller.h"
#include "game/flow_fixture.h"
#include "services/service_settings.h"
#include "support/sound_recorder.h"

namespace wrigglet {
namespace {

// Counts from the start of the world, so music that began with the game is already in the number
// for "music".
int Played(std::string_view sound) { return World::Current().Service<Audio>().TimesPlayed(sound); }
int Pulses() { return World::Current().Service<Haptics>().TimesPulsed(HapticType::HeavyImpact); }

TEST(Sound, AnUpgradePlaysTwoSourcesAndWhatIsNoEffectPlaysNothing) {
  TestGame game({.save = Idle()});
  // Starts at 10 so that the 0 checked below can only come from a reset by the press effect.
  Data().gameWriggletRVFrequency = 10;
  Ui().UpgradeButtonPressEffect();
  // Only the sum is fixed: the two sources may split the clips or share one.
  EXPECT_EQ(Played("upgrade") + Played("upgrade_2"), 2);
  EXPECT_EQ(Data().gameWriggletRVFrequency, 0);
  EXPECT_EQ(game.Store().GetInt("userClicked"), 1);

  // The single play of "music" expected below dates from the game's start, so neither of these
  // calls may add one.
  PlaySound(AudioType::Bg);
  PlaySound(static_cast<AudioType>(13));
  EXPECT_EQ(Played("music"), 1);
}

TEST(Sound, CoinsAreHeardTowardTheCounterAndBitesFromTheMiddle) {
  TestGame game({.save = Idle()});
  const SoundRecorder& speakers = SoundRecorder::Attach();
  for (const char* sound : {"collect", "eat_1", "eat_2", "eat_3", "eat_4"}) {
    LoadSound(sound)->samples.Get();
  }
  for (int bite = 0; bite < 8; ++bite) {
    PlaySound(AudioType::MaggotEat);
    game.Wait(0.1s);
  }
  Ui().CollectEffect();
  PlaySound(AudioType::MaggotEat);
  game.Wait(0.1s);

  const float counter = Ui().coinTarget->Position().x;
  // The sign test below multiplies pan by position, and a counter at 0 would make that product 0
  // whatever the pan.
  ASSERT_NE(counter, 0);
  const auto coins = speakers.Of("collect");
  ASSERT_EQ(coins.size(), 1);
  // The product is positive only when both have the same sign, which means the coins are heard on
  // the counter's side.
  EXPECT_GT(coins[0].pans.back() * counter, 0);
  int bites = 0;
  for (const auto& [clip, pans] : speakers.heard) {
    if (!clip.starts_with("eat")) continue;
    ++bites;
    EXPECT_THAT(pans, testing::Each(0));
  }
  // Eight bites from the loop and the one played right after the coins, which must stay centred
  // too.
  EXPECT_EQ(bites, 9);
}

TEST(Sound, CanBePausedAltogether) {
  TestWorld world;
  for (const bool isPause : {true, false}) {
    AudioController::PauseSound(isPause);
    EXPECT_EQ(world->Service<Audio>().ListenerVolume(), isPause ? 0 : 1);
  }
}

TEST(Settings, ASwitchsOwnPressAlreadyObeysIt) {
  TestGame game({.save = Idle()});
  game.Tap("PressSettings");
  game.Wait(0.6s);
  game.Tap("Sound");
  game.Tap("Vibration");
  // Opening the settings gives one sound and one pulse. The Sound tap is already silent but still
  // pulses, and the Vibration tap does neither, which makes 1 and 2.
  EXPECT_EQ(Played("button"), 1);
  EXPECT_EQ(Pulses(), 2);
  game.Tap("Sound");
  EXPECT_EQ(Played("button"), 2);
  EXPECT_EQ(Pulses(), 2);

  game.Tap("Music");
  // The fallback of 1 makes a key that was never written fail here instead of passing for off.
  EXPECT_EQ(game.Store().GetInt("isMusicOn", 1), 0);
  EXPECT_EQ(Played("music"), 1);
  game.Tap("Music");
  EXPECT_EQ(Played("music"), 2);
}

TEST(RateUs, LightsTheStarsThanksOnceAndSendsOnlyHappyPlayersToTheStore) {
  for (const int star : {2, 3}) {
    TestGame game({.save = Idle()});
    game->Service<ServiceSettings>().storeLink = "https://example.org/wrigglet";
    Show(Ui().rateUsPopUp);
    Data().isPopUp = true;
    Buttons().RateUsBtn(star);
    // A second press during the same opening must change nothing: neither the lit stars nor the
    // number of opened links.
    Buttons().RateUsBtn(4);
    // The argument counts from 0, so 2 lights three stars and 3 lights four. Of the two, only 3
    // opens the store link.
    EXPECT_EQ(std::ranges::count_if(Ui().stars,
                                    [](auto image) { return image->picture == Ui().pressed; }),
              star + 1);
    EXPECT_EQ(game->Service<Links>().Opened().size(), star == 3 ? 1U : 0U);
    game.Wait(1s);
    EXPECT_TRUE(Ui().thanksPopUp->IsActive());
    game.Wait(0.6s);
    EXPECT_FALSE(Ui().thanksPopUp->IsActive() || Data().isPopUp);
  }
}

CoinHolder& AddHiddenBurst(TestWorld& world) {
  Node& node = world.AddNode();
  // Hidden before the component is added, because showing the node sets the burst off and its
  // coins and end point must be filled in by then.
  node.Hide();
  auto& burst = node.Add<CoinHolder>();
  for (int i = 0; i < CoinHolder::kCoins; ++i) burst.coins.emplace_back(node.AddChild());
  burst.endPoint = world->Scene().AddChild("", {100, 300, 0});
  return burst;
}

TEST(CoinBurst, ATrailShrinksOnItsWayToTheEndPointAndThenHides) {
  TestWorld world;
  CoinHolder& burst = AddHiddenBurst(world);
  Show(burst);
  burst.StartRoutine(burst.CollectCoin());
  world.Wait(2.2s);
  EXPECT_FALSE(burst.GetNode().IsActive());
  EXPECT_LT(glm::distance(burst.coins[4]->Position(), burst.endPoint->Position()), 1);
  EXPECT_NEAR(burst.coins[4]->LocalScale().x, 0.2, 0.001);
}

TEST(CoinBurst, SpreadsInARingAndHidesItselfOnlyIfItHasADestination) {
  for (const bool hasDes : {false, true}) {
    TestWorld world;
    CoinHolder& burst = AddHiddenBurst(world);
    Node& node = burst.GetNode();
    burst.hasDes = hasDes;
    node.Show();
    world.Wait(2s);

    EXPECT_EQ(node.IsActive(), !hasDes);
    const Vec3 first = burst.coins[0]->Position();
    if (hasDes) {
      EXPECT_LT(glm::distance(first, burst.endPoint->Position()), 1);
    } else {
      EXPECT_EQ(first.x, 0);
      // The first coin goes straight up, to a height between 15 and 20, and the third ends more
      // than 13 to the right.
      EXPECT_NEAR(first.y, 17.5, 2.5);
      EXPECT_GT(burst.coins[2]->Position().x, 13);
    }
  }
}

}  // namespace
}  // namespace wrigglet
