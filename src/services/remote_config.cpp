/*
 * Serves remote values as text out of three layers: defaults, downloaded values and active values.
 * A download copies the values of the shared `RemoteConfigFile` into the source, and activation
 * copies them on to where `GetValue` looks. A fetch without an activation therefore changes
 * nothing that a reader sees. The file is one service of the world, but each source keeps its own
 * layers.
 */
#include "services/remote_config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/store/json.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

struct DefaultText {
  std::string operator()(int value) const { return fmt::to_string(value); }
  std::string operator()(float value) const { return fmt::to_string(value); }
  std::string operator()(bool value) const { return value ? "True" : "False"; }
  std::string operator()(const std::string& value) const { return value; }
};

std::string ValueText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  // Through `RemoteText`, so that a true in the file reads "True", just as a true default does.
  if (value.is_boolean()) return RemoteText(value.get<bool>());
  // Written this way, 2000.0 also serves a key that wants a whole number.
  if (value.is_number_float()) return fmt::to_string(value.get<double>());
  return JsonText(value);
}

RemoteTexts ValueTexts(const nlohmann::json& object) {
  RemoteTexts texts;
  for (const auto& item : object.items()) texts.emplace(item.key(), ValueText(item.value()));
  return texts;
}

}  // namespace

std::string RemoteText(const RemoteDefault& value) { return std::visit(DefaultText{}, value); }

void RemoteConfigFile::Attach(std::filesystem::path path) {
  *this = {};
  path_ = std::move(path);
}

void RemoteConfigFile::SetText(std::string json) {
  *this = {};
  text_ = std::move(json);
}

const std::optional<RemoteTexts>& RemoteConfigFile::Values() {
  // The flag is set before the reading, so a broken file is neither read nor warned about again
  // until `Attach` or `SetText` resets the object.
  if (std::exchange(read_, true)) return values_;
  try {
    // Without a file the text counts, and that is an empty object unless `SetText` replaced it.
    // The fetch then succeeds with no values.
    values_ = ValueTexts(FileExists(path_) ? ReadJsonObject(path_)
                                           : ParseJsonObject(text_, "remote configuration"));
  } catch (const FileError& error) {
    LogWarning("{}; the remote values cannot be fetched", error.what());
  }
  return values_;
}

std::string RemoteSource::GetValue(std::string_view key) const {
  // The order decides: an active value wins over a default, even if it is empty text.
  for (const RemoteTexts* texts : {&active_, &defaults_}) {
    if (const auto found = texts->find(key); found != texts->end()) return found->second;
  }
  return {};
}

void RemoteSource::KeepDefaults(const RemoteDefaults& defaults) {
  // A repeated key takes the newer default, and keys from earlier calls stay.
  for (const auto& [key, value] : defaults) defaults_[key] = RemoteText(value);
}

bool RemoteSource::Download() {
  const auto& values = World::Current().Service<RemoteConfigFile>().Values();
  // The whole map is replaced, so a key that the new values lack is gone after the next
  // activation. On failure the former download stays.
  if (values) downloaded_ = *values;
  return values.has_value();
}

ServiceTask RemoteConfigService::CheckDependencies() { return Request("CheckDependencies"); }

ServiceTask RemoteConfigService::SetConfigSettings(int fetchTimeoutMs, int minimumFetchIntervalMs) {
  Record("set_config_settings",
         {{"fetchTimeoutMs", fmt::to_string(fetchTimeoutMs)},
          {"minimumFetchIntervalMs", fmt::to_string(minimumFetchIntervalMs)}});
  return Request("SetConfigSettings");
}

ServiceTask RemoteConfigService::SetDefaults(const RemoteDefaults& defaults) {
  KeepDefaults(defaults);
  return Request("SetDefaults");
}

ServiceTask RemoteConfigService::Fetch(int cacheExpirationMs) {
  Record("fetch", {{"cacheExpirationMs", fmt::to_string(cacheExpirationMs)}});
  return Request("Fetch", [this] { return Download(); });
}

ServiceTask RemoteConfigService::Activate() {
  return Request("Activate", [this] {
    ActivateDownloaded();
    return true;
  });
}

}  // namespace wrigglet
