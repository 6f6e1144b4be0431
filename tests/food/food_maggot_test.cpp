// Where food maggots differ from those on a carcass.
#include "food/food_maggots.h"
#include "support/test_course.h"

namespace wrigglet {
namespace {

TEST(FoodMaggot, StaysInViewUntilItLeavesAndClimbsOnlyTheAvocadoAndThePear) {
  // In the avocado's trace the body path stands between the entry and the part, with -55 on the
  // way in and +55 on the way out. The other three rows go from the entry path straight to the
  // part.
  ExpectTraces({
      {kSend<AppleMaggotHandler>,
       {0, 999},
       2,
       "appleEntryPaths|2* part* |appleExitPaths2* appleExitPaths|2",
       true},
      {kSend<HotDogMaggotHandler>,
       {0},
       0,
       "hotDogEntryPaths|* part* |hotDogExitPaths* hotDogExitPaths|"},
      {kSend<AvocadoMaggotHandler>,
       {0, 192},
       0,
       "avocadoEntryPaths|* avocadoBodyEntryPaths|*-55 part* avocadoBodyEntryPaths|* "
       "|avocadoBodyEntryPaths*+55 avocadoExitPaths|"},
      {kSend<PearMaggotHandler>, {193}, 0, "pearEntryPaths|* part* |pearExitPaths* pearExitPaths|"},
  });
}

TEST(FoodMaggot, GoesByTheFoodsHungerAndThePumpkinsByTheStoredCount) {
  TestCourse course;
  // The three counts differ, so the index shows which one was read: the pumpkin ends on the 4 of
  // CanEat, the mango on 2, which is neither that 4 nor the animals' 6.
  course.SetHungerTaps(1);
  course.player.SavedAnimalHungerTaps = std::vector(course.data.allAnimalNames.size(), 6);
  course.player.CanEat = 4;
  course.Trace(course.Send<PumpkinMaggotHandler>(0));
  EXPECT_EQ(course.data.curDecayInx, 4);
  Ui().itemGenerationParent->Find("maggot")->Destroy();
  course.Trace(course.Send<MangoMaggotHandler>(0));
  EXPECT_EQ(course.data.curDecayInx, 2);
}

TEST(FoodMaggot, StillWalksOutWhenItIsStartedAfterTheLevelsEnd) {
  TestCourse course;
  course.data.isLevelComplete = true;
  // The trace has no entry path and no part, only the way out.
  EXPECT_EQ(course.Trace(course.Send<PizzaMaggotHandler>(TestCourse::kParts)), "pizzaExitPaths|");
}

TEST(FoodMaggot, ItsBitesRaiseTheFoodsEarningAndNotTheAnimals) {
  TestCourse course;
  course.Object().fruitType = FruitType::Apple;
  const IdleCurrency animal = course.player.CurrencyPerItem;
  const IdleCurrency food = course.player.FruitCurrencyPerItem;
  const double balance = course.player.PlayerCurrency.Get().RealValue();
  course.Trace(course.Send<AppleMaggotHandler>(0));

  const IdleCurrency raised = course.player.FruitCurrencyPerItem;
  EXPECT_TRUE(raised > food);
  EXPECT_TRUE(course.player.CurrencyPerItem.Get() == animal);
  // The balance grows by the raised earning and not by the one read before the bite, so the raise
  // comes ahead of the pay.
  EXPECT_NEAR(course.player.PlayerCurrency.Get().RealValue() - balance, raised.RealValue(), 1e-2);
}

}  // namespace
}  // namespace wrigglet
