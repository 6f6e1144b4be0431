#include "core/config/remote_config.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/test_world.h"

namespace wrigglet {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Runs the main service's groups against a server that holds `values`.
Constant& Fetch(TestWorld& world, const json& values) {
  GeneralRemoteConfig general;
  EnvironmentCostRemoteConfig costs;
  HungerTimeRemoteConfig hunger;
  EarningRemoteConfig earning;
  const std::initializer_list<IRemoteConfigBaseClass*> groups{&general, &costs, &hunger, &earning};
  RemoteDefaults defaults;
  for (auto* group : groups) group->Before(defaults);

  auto& service = world->Service<RemoteConfigService>();
  world->Service<RemoteConfigFile>().SetText(values.dump());
  service.SetDefaults(defaults);
  service.Fetch();
  world.Step(2);
  service.Activate();
  world.Step(2);
  for (auto* group : groups) group->After();
  return Constant::Get();
}

TEST(RemoteConfig, EveryDefaultIsUsable) {
  TestWorld world;
  const Constant& constant = Fetch(world, json::object());
  EXPECT_THAT(world.log.Warnings(), IsEmpty());
  EXPECT_EQ(constant.growActiveCash.ToStoredText(), "0.205-4");
  EXPECT_EQ(constant.hasRvAnimals, std::vector<bool>(17, true));
  EXPECT_EQ(constant.foodItemOrders.back(), "Hamburger");
  EXPECT_EQ(constant.fruitLcMultiplier, 15);
  EXPECT_EQ(constant.AnimalHungerDetails.At(15).baseTime, 9.5F);
  EXPECT_EQ(constant.FruitHungerDetails.At(1).baseTime, 2.8F);
  EXPECT_EQ(constant.AnimalEarning.At(16).animalType, AnimalType::Elephant);
  EXPECT_EQ(ToRecordJson(constant.DefaultFruitSpeedCosts),
            R"({"Costs":[{"envInx":0,"cost":{"Value":0.1,"Exp":2},"costMultiplier":1.2}]})");
}

TEST(RemoteConfig, ValuesAreParsedByTheirFieldsType) {
  TestWorld world;
  const json twoRows = {{"HungerTimes", {{{"baseTime", 1}, {"colour", "red"}}, {{"baseTime", 3}}}}};
  const Constant& constant = Fetch(world, {{"hasRVAnimals", "1,0,,1"},
                                           {"HasRvFruits", ""},
                                           {"FoodItemOrder", "Pear,Apple,"},
                                           {"firstAnimalToPlay", 4},
                                           {"ToiletSpeed", "2.5"},
                                           {"defaultPlayerCurrency", 5e6},
                                           {"FruitHungerTime", twoRows}});
  EXPECT_THAT(world.log.Warnings(), IsEmpty());
  EXPECT_THAT(constant.hasRvAnimals, ElementsAre(true, false, true, true));
  EXPECT_THAT(constant.hasRvFruits, IsEmpty());
  EXPECT_THAT(constant.foodItemOrders, ElementsAre("Pear", "Apple", ""));
  EXPECT_EQ(constant.firstAnimalToPlay, AnimalType::Whale);
  EXPECT_EQ(constant.toiletSpeed, 2.5F);
  EXPECT_EQ(constant.defaultPlayerCurrency.ToShortString(), "5M");
  ASSERT_THAT(constant.FruitHungerDetails.HungerTimes, SizeIs(2)) << "enough for two foods";
  EXPECT_EQ(constant.FruitHungerDetails.At(1).baseTime, 3);
  EXPECT_EQ(constant.FruitHungerDetails.At(1).multiplier, 0);
}

TEST(RemoteConfig, ABadValueFallsBackAloneWithAWarningThatNamesIt) {
  const json row = json::object();
  const std::pair<const char*, json> cases[] = {
      {"defaultPlayerCurrency", "lots"},
      {"defaultPlayerCurrency", "inf"},
      {"CrowMaxTime", "NaN"},
      {"CrowMaxTime", 1e39},
      {"GrowFlyActiveTimer", 1.5},
      {"MaggotDefaultSpeed", 0},
      {"MaggotDefaultSpeed", -5},
      {"firstAnimalToPlay", "cat"},
      {"firstAnimalToPlay", 99},
      {"FoodItemOrder", "None,Cake"},
      {"FoodItemOrder", ""},
      {"DefaultEnvSpeedCosts", "{"},
      {"DefaultEnvSpeedCosts", {{"Costs", {row, row}}}},
      {"DefaultEnvSpeedCosts", {{"Costs", {row, row, {{"costMultiplier", 1e39}}}}}},
      {"DefaultEnvSpeedCosts", {{"Costs", {row, row, {{"cost", "5"}}}}}},
      {"FruitEarning", row}};
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key + value.dump());
    TestWorld world;
    const Constant& constant = Fetch(world, {{key, value}, {"HoneyCombActiveTime", 11}});
    EXPECT_THAT(world.log.Warnings(), ElementsAre(HasSubstr(key)));
    EXPECT_EQ(constant.honeyCombActiveTime, 11);
    EXPECT_EQ(constant.defaultPlayerCurrency.ToInt(), 2000);
    EXPECT_EQ(constant.crowMaxTime, 35);
    EXPECT_EQ(constant.growFlyActiveTimer, 300);
    EXPECT_EQ(constant.firstAnimalToPlay, AnimalType::Cat);
    EXPECT_THAT(constant.foodItemOrders, SizeIs(11));
    EXPECT_EQ(constant.DefaultEnvSpeedCosts.At(2).cost.ToInt(), 1000);
    EXPECT_THAT(constant.FruitEarning.FruitEarnings, SizeIs(11));
  }
}

TEST(RemoteConfig, NoKeyIsRegisteredTwice) {
  const TestWorld world;
  RemoteDefaults defaults;
  GeneralRemoteConfig().Before(defaults);
  AllVariablesRemoteConfig().Before(defaults);
  EXPECT_THROW(AllVariablesRemoteConfig().Before(defaults), std::logic_error);
}

}  // namespace
}  // namespace wrigglet
