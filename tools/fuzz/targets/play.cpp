// A well-formed save and remote file that hold hostile values, played in the whole game. The input
// is no text but a list of choices: where to start, then a key and a value for every three bytes.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/remote_config.h"
#include "drive/autoplay.h"
#include "drive/driver.h"
#include "drive/monkey.h"
#include "engine/store/json.h"
#include "fuzz/harness.h"

namespace wrigglet {
namespace {

using nlohmann::json;

const json kWholeNumbers = {0, -1, 1, 2, 3, 17, 100, 99999, 2147483647, -2147483647 - 1};
const json kFractions = {0.0, -1.0, 1e-38, 0.001, 1.0, 1e6, 3e9, 1e19, 3e38, -3e38};
// Amounts, lists and dates.
const json kTexts = {"0-0",
                     "0.1-10",
                     "0.9-39",
                     "0.9-400",
                     "0.9-2147483647",
                     "1e308-0",
                     "0,0,0,0",
                     "-1,2147483647,-2147483648,99",
                     "01/01/0001 00:00:00",
                     "12/31/9999 23:59:59",
                     "Cat",
                     "Apple",
                     "Squid",
                     ""};
const json kWrongTypes = {nullptr, true, "text", 7, 0.5, json::array(), json::object()};

/// One value in one of the two files, with what it is in a sound file.
struct Key {
  std::string file;
  json::json_pointer place;
  json usual;
};

constexpr const char* kSave = "save.json";
constexpr const char* kRemote = "remote-config.json";

json ReadSeed(std::string_view name) {
  return ReadJsonObject(std::filesystem::path(WRIGGLET_FUZZ_SEEDS) / name);
}

json DefaultRemoteFile() {
  const World world(kFuzzSeed, [] { return kFuzzClock; });
  RemoteDefaults defaults;
  GeneralRemoteConfig().Before(defaults);
  EnvironmentCostRemoteConfig().Before(defaults);
  HungerTimeRemoteConfig().Before(defaults);
  EarningRemoteConfig().Before(defaults);
  AllVariablesRemoteConfig().Before(defaults);

  json file;
  for (const auto& [key, value] : defaults) {
    const std::string text = RemoteText(value);
    file[key] = json::accept(text) ? json::parse(text) : json(text);
  }
  return file;
}

/// Of a table's rows only the first counts: that is the one that play starts with.
void ListKeys(const std::string& file, const json& values, std::vector<Key>& keys) {
  const json leaves = values.flatten();
  for (const auto& leaf : leaves.items()) {
    if (leaf.key().find_first_of("123456789") != std::string::npos && file == kRemote) continue;
    keys.push_back({file, json::json_pointer(leaf.key()), leaf.value()});
  }
}

const json& HostileValue(const Key& key, unsigned choice) {
  constexpr unsigned kFirstWrongType = 240;
  const auto oneOf = [&](const json& values) -> const json& {
    return values[choice % values.size()];
  };
  if (choice >= kFirstWrongType) return oneOf(kWrongTypes);
  if (key.usual.is_string()) return oneOf(kTexts);
  // A remote default does not show whether its key takes fractions.
  const bool fraction =
      key.file == kSave ? key.usual.is_number_float() : choice < kFirstWrongType / 2;
  return oneOf(fraction ? kFractions : kWholeNumbers);
}

void WriteFiles(std::string_view input) {
  static const json starts = ReadSeed("starts.json");
  static const json remote = DefaultRemoteFile();
  static const std::vector<Key> keys = [] {
    std::vector<Key> all;
    ListKeys(kSave, ReadSeed("save/every_key.json"), all);
    ListKeys(kRemote, remote, all);
    return all;
  }();
  const auto byte = [&](std::size_t at) { return unsigned{static_cast<unsigned char>(input[at])}; };

  json files = {{kSave, json::object()}, {kRemote, remote}};
  files.merge_patch(*std::next(starts.begin(), byte(0) % starts.size()));
  for (std::size_t at = 1; at + 2 < input.size(); at += 3) {
    const Key& key = keys[(byte(at) << 8 | byte(at + 1)) % keys.size()];
    files[key.file][key.place] = HostileValue(key, byte(at + 2));
  }
  for (const auto& file : files.items()) {
    ScratchFile(file.key(), file.value().dump(2));
    ScratchFile("given-" + file.key(), file.value().dump(2));
  }
}

}  // namespace

void Fuzz(std::string_view input) {
  if (input.empty()) return;
  WriteFiles(input);
  Driver driver({.dataDir = ScratchFolder()}, kFuzzSeed, kFuzzClock);
  PlayFor(driver, 10s);
  driver.Away(1h);
  PlayFor(driver, 3s);
  Monkey(driver, driver.random, 5s);
  Require(World::Current().CaughtCount() == 0, "no exception is caught");
}

}  // namespace wrigglet
