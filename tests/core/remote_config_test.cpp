/*
 * Sends chosen server values through the remote config groups and checks what ends up in Constant.
 * Each group first registers its defaults in Before, then the services fetch, and After moves the
 * results into Constant, so that order has to hold in every helper. A value that cannot be used
 * leaves its default in place and logs one warning naming its key, which is why the tests look at
 * the warnings as well as at the fields. NumberKeys and DefaultTable derive their test data from
 * the registered defaults, so new number keys are covered without a change here.
 */
#include "core/config/remote_config.h"

#include <tuple>
#include <variant>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "services/publisher_sdk.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Runs every group against a server that holds `values`, which both sources hand out.
Constant& Fetch(TestWorld& world, const json& values) {
  GeneralRemoteConfig general;
  EnvironmentCostRemoteConfig costs;
  HungerTimeRemoteConfig hunger;
  EarningRemoteConfig earning;
  AllVariablesRemoteConfig publisher;
  const std::initializer_list<IRemoteConfigBaseClass*> groups{&general, &costs, &hunger, &earning};
  RemoteDefaults defaults;
  for (auto* group : groups) group->Before(defaults);
  // Kept apart from the other defaults because these go to PublisherSdk, not to
  // RemoteConfigService.
  RemoteDefaults publisherDefaults;
  publisher.Before(publisherDefaults);

  auto& service = world->Service<RemoteConfigService>();
  world->Service<RemoteConfigFile>().SetText(values.dump());
  service.SetDefaults(defaults);
  service.Fetch();
  // The fetch is answered over the following frames, so they must pass before Activate can put its
  // values to use.
  world.Step(2);
  service.Activate();
  // The returned handle is not needed: the answer arrives during the steps below, and After reads
  // it.
  std::ignore = world->Service<PublisherSdk>().FetchRemoteConfig(publisherDefaults);
  world.Step(2);
  // Has to come last, since After picks up whatever the services hold at that moment.
  for (auto* group : groups) group->After();
  publisher.After();
  return Constant::Get();
}

/// Every key whose default is a number, in both sources.
std::vector<std::string> NumberKeys() {
  const TestWorld world;
  RemoteDefaults defaults;
  GeneralRemoteConfig().Before(defaults);
  EnvironmentCostRemoteConfig().Before(defaults);
  AllVariablesRemoteConfig().Before(defaults);
  std::vector<std::string> keys;
  // Lists and tables have text defaults and are left out here;
  // ATableWithOneNonsenseNumberKeepsItsDefault covers numbers inside tables.
  for (const auto& [key, fallback] : defaults) {
    const bool isNumber =
        std::holds_alternative<int>(fallback) || std::holds_alternative<float>(fallback);
    if (isNumber && key != "rvInterval") keys.push_back(key);  // rvInterval is never read
  }
  return keys;
}

/// The built-in table of `key`, as its JSON.
json DefaultTable(const std::string& key) {
  const TestWorld world;
  RemoteDefaults defaults;
  // The publisher's group is not registered here, so only keys of these four groups can be asked
  // for.
  GeneralRemoteConfig().Before(defaults);
  EnvironmentCostRemoteConfig().Before(defaults);
  HungerTimeRemoteConfig().Before(defaults);
  EarningRemoteConfig().Before(defaults);
  return json::parse(RemoteText(defaults.at(key)));
}

TEST(RemoteConfig, EveryDefaultIsUsable) {
  TestWorld world;
  // The server answers with no keys at all, so every value read below is a default, and an absent
  // key must not cause a warning.
  const Constant& constant = Fetch(world, json::object());
  EXPECT_THAT(world.log.Warnings(), IsEmpty());
  // The stored form is a fraction and a power of ten: 0.205 times 10 to the 4th is 2050.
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
  // The first row has an unknown field, which is ignored, and neither row has a multiplier, which
  // then reads as 0.
  const json twoRows = {{"HungerTimes", {{{"baseTime", 1}, {"colour", "red"}}, {{"baseTime", 3}}}}};
  const Constant& constant = Fetch(world, {{"hasRVAnimals", "1,0,,1"},
                                           {"HasRvFruits", ""},
                                           {"FoodItemOrder", "Pear,Apple,"},
                                           {"firstAnimalToPlay", 4},
                                           {"ToiletSpeed", "2.5"},
                                           {"defaultPlayerCurrency", 5e6},
                                           {"FruitHungerTime", twoRows}});
  EXPECT_THAT(world.log.Warnings(), IsEmpty());
  // Only "0" reads as false here, so the empty third part of "1,0,,1" counts as true.
  EXPECT_THAT(constant.hasRvAnimals, ElementsAre(true, false, true, true));
  EXPECT_THAT(constant.hasRvFruits, IsEmpty());
  // The trailing comma yields a third, empty name. It needs no hunger row, so the two rows sent
  // are accepted.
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
  // Each case breaks one key in one way: text that is no number, a number out of range, an unknown
  // animal, malformed JSON or an incomplete table. 1e39 is a valid JSON number but exceeds the
  // largest float, about 3.4e38.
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
    // HoneyCombActiveTime is sent along as a good value, to show that the bad one does not cost
    // its neighbours theirs.
    const Constant& constant = Fetch(world, {{key, value}, {"HoneyCombActiveTime", 11}});
    EXPECT_THAT(world.log.Warnings(), ElementsAre(HasSubstr(key)));
    EXPECT_EQ(constant.honeyCombActiveTime, 11);
    // The fields that the cases aim at are all checked every time, so the loop need not know which
    // one a case concerns.
    EXPECT_EQ(constant.defaultPlayerCurrency.ToInt(), 2000);
    EXPECT_EQ(constant.crowMaxTime, 35);
    EXPECT_EQ(constant.growFlyActiveTimer, 300);
    EXPECT_EQ(constant.firstAnimalToPlay, AnimalType::Cat);
    EXPECT_THAT(constant.foodItemOrders, SizeIs(11));
    EXPECT_EQ(constant.DefaultEnvSpeedCosts.At(2).cost.ToInt(), 1000);
    EXPECT_THAT(constant.FruitEarning.FruitEarnings, SizeIs(11));
  }
}

TEST(RemoteConfig, EveryNumberOutsideItsRangeGetsAWarningAndItsDefault) {
  const std::vector<std::string> keys = NumberKeys();
  // Guards against a key list that comes out short or empty, with which the loop below would pass
  // without testing much.
  ASSERT_THAT(keys, SizeIs(Ge(55)));
  for (const std::string& key : keys) {
    // 1e38 still fits a float, so it has to be refused by the key's upper limit and not by the
    // conversion. Every number key therefore needs a limit at both ends.
    for (const double nonsense : {-2.0, 1e38}) {
      SCOPED_TRACE(key + " " + std::to_string(nonsense));
      TestWorld world;
      Fetch(world, {{key, nonsense}});
      // The key is matched with its quotes, so a longer key that contains it does not count.
      EXPECT_THAT(world.log.Warnings(),
                  ElementsAre(AllOf(HasSubstr('"' + key + '"'), HasSubstr("default"))));
    }
  }
}

TEST(RemoteConfig, ANumberIsTakenOnlyWithinItsRange) {
  struct Case {
    const char* key;
    json value;
    float Constant::*field;
    float expected;
    bool isTaken;
  };
  // Limits differ from key to key: 0 is accepted for SquidArrivalTime but not for SquidActiveTime.
  // For ToiletSpeed the expected 1.2 is the default, not "-1.2" with its sign dropped.
  const Case cases[] = {
      {"offlineMaxTime", -1, &Constant::offlineMaxTime, 15, false},
      {"offlineMaxTime", 1e38, &Constant::offlineMaxTime, 15, false},
      {"offlineMaxTime", 10080, &Constant::offlineMaxTime, 10080, true},
      {"DoubleSpeedAddition_RV", 1e38, &Constant::dbSpeedTimeAddition, 45, false},
      {"DoubleSpeedAddition_RV", 0, &Constant::dbSpeedTimeAddition, 45, false},
      {"DoubleProfitMaxTime_RV", -300, &Constant::dbProfitMaxTime, 300, false},
      {"CrowMinTime", 0.5, &Constant::crowMinTime, 30, false},
      {"SquidArrivalTime", 0, &Constant::squidArrivalTime, 0, true},
      {"SquidActiveTime", 0, &Constant::squidActiveTime, 3600, false},
      {"FeverModeFrequency", 1e6, &Constant::fevermodeTime, 1e6, true},
      {"MaggotDefaultSpeed", 101, &Constant::maggotDefaultSpeed, 7, false},
      {"ToiletSpeed", "-1.2", &Constant::toiletSpeed, 1.2F, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.key) + each.value.dump());
    TestWorld world;
    const Constant& constant = Fetch(world, {{each.key, each.value}});
    EXPECT_EQ(constant.*each.field, each.expected);
    // The warning count tells a value taken from one refused even where the expected number equals
    // the default.
    EXPECT_THAT(world.log.Warnings(), SizeIs(each.isTaken ? 0 : 1));
  }
}

TEST(RemoteConfig, ATableWithOneNonsenseNumberKeepsItsDefault) {
  struct Case {
    const char* key;
    std::size_t row;
    const char* field;
    json value;
    // Cases that leave this out expect a refusal.
    bool isTaken = false;
  };
  // A zero amount, which is refused both as a cost and as an earning.
  const json nothing = {{"Value", 0}, {"Exp", 0}};
  const Case cases[] = {
      {"DefaultEnvSpeedCosts", 2, "costMultiplier", -1.1},
      {"DefaultEnvNumberCosts", 1, "cost", {{"Value", -0.5}, {"Exp", 2}}},
      {"DefaultFruitHungerCosts", 0, "cost", nothing},
      {"DefaultGrowFlyCosts", 0, "costMultiplier", 3, true},
      {"AnimalHungerTime", 16, "baseTime", -2},
      {"FruitHungerTime", 3, "multiplier", 2},
      {"FruitHungerTime", 3, "multiplier", 0.5, true},
      {"AnimalEarning", 5, "multiplier", -50},
      {"FruitEarning", 0, "earning", nothing},
      {"UpgradeSpeedButtonData", 1, "maxTap", 0},
      {"UpgradeNumberButtonData", 1, "maxTap", 50, true},
      {"UpgradeFruitNumberButtonData", 0, "prestigeMultiplier", 1e30},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(
        fmt::format("{} row {}: {} {}", each.key, each.row, each.field, each.value.dump()));
    // Starts from the complete default table and changes one cell, so nothing but that cell can
    // cause a refusal.
    json table = DefaultTable(each.key);
    // Takes the table's row list without knowing its name, which varies, as with "Costs" and
    // "HungerTimes". It is a reference, so the edit below lands in the table that is sent.
    json& rows = table.begin().value();
    // Needed because indexing a JSON array past its end would add null rows instead of failing.
    ASSERT_LT(each.row, rows.size());
    rows[each.row][each.field] = each.value;
    TestWorld world;
    Fetch(world, {{each.key, table}});
    if (each.isTaken) {
      EXPECT_THAT(world.log.Warnings(), IsEmpty());
    } else {
      EXPECT_THAT(world.log.Warnings(), ElementsAre(HasSubstr('"' + std::string(each.key) + '"')));
    }
  }
}

TEST(RemoteConfig, NoKeyIsRegisteredTwice) {
  const TestWorld world;
  RemoteDefaults defaults;
  // Registration throws on a key already present, so getting past these two calls also proves that
  // the two groups share no key.
  GeneralRemoteConfig().Before(defaults);
  AllVariablesRemoteConfig().Before(defaults);
  EXPECT_THROW(AllVariablesRemoteConfig().Before(defaults), std::logic_error);
}

}  // namespace
}  // namespace wrigglet
