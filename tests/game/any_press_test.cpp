/*
 * Presses random handlers in a running game and checks after every turn that no eaten part is lost
 * and that no second object lies on the table. Each of six seeds plays 1500 turns of a press, now
 * and then a finished level or a minute away, and a few frames. Then the game is left to settle,
 * and ordinary play must still eat parts.
 */
#include <array>

#include "game/flow_fixture.h"
#include "game/level/levels.h"

namespace wrigglet {
namespace {

using U = UIController;

constexpr std::array kPresses{&U::CloseLevelCompletePopUp,
                              &U::Collect10Xlc,
                              &U::CloseFruitLC,
                              &U::SquidLevelComplete,
                              &U::PressBonusMaggot,
                              &U::PressVideoRv,
                              &U::Claim,
                              &U::PluEarnedCash,
                              &U::PressGiftIcon,
                              &U::LevelInterClaim,
                              &U::PressFruitToPlay,
                              &U::CloseFruit,
                              &U::FruitToMain,
                              &U::BackMainScreen,
                              &U::PressAnimalMainBtn,
                              &U::PressFruitMainBtn,
                              &U::PressCommonBackMainBtn,
                              &U::PressSquidBtn,
                              &U::PressHoneyCombBtn,
                              &U::ReturnToAnimal,
                              &U::PressSettings,
                              &U::CloseSettings,
                              &U::PressDoubleSpeed};

// The handlers are called directly, as if every button could be reached at every moment.
TEST(AnyPress, AtAnyMomentLosesNoProgressAndLeavesTheGamePlayable) {
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    // The same seed drives the game and the dice, and the trace names it, so a failing run can be
    // repeated.
    TestGame game({.save = PastTutorials({{"currentMaggotNo0", Amount(6)}, {"superMaggot", 1}}),
                   .seed = static_cast<std::uint64_t>(seed)});
    Random dice(seed);
    for (int turn = 0; turn < 1500; ++turn) {
      const int eaten = TotalPartsEaten();
      (Buttons().*dice.Pick(kPresses))();
      // The dice are rolled before the level is checked, so the number of rolls does not depend on
      // the state of the game. At 1 in 150 this comes up about ten times a seed.
      if (dice.Int(1, 150) == 1 && IsLevelRunning()) EatEverything();
      if (dice.Int(1, 150) == 1) game.Away(1min);
      // With zero steps the next press falls into the same frame.
      game.Step(dice.Int(0, 20));
      ASSERT_GE(TotalPartsEaten(), eaten);
      ASSERT_LE(Ui().itemGenerationParent->GetAll<DecayObject>().size(), 1U);
    }
    PlayFor(game, 30s);
    Buttons().PressAnimalBackBtn();
    const int eaten = TotalPartsEaten();
    PlayFor(game, 60s);
    EXPECT_GT(TotalPartsEaten(), eaten) << See();
  }
}

}  // namespace
}  // namespace wrigglet
