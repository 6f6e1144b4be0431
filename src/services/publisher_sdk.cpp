/*
 * Design and progression events go straight to the journal, while fetching and cross-promotion are
 * requests whose work or continuation runs when the base class answers them.
 */
#include "services/publisher_sdk.h"

namespace wrigglet {

ServiceTask PublisherSdk::FetchRemoteConfig(const RemoteDefaults& defaults) {
  KeepDefaults(defaults);
  // Nothing is activated after a failed download, so `GetValue` goes on returning the values that
  // were active before.
  return Request("FetchRemoteConfig", [this] {
    if (!Download()) return false;
    ActivateDownloaded();
    return true;
  });
}

void PublisherSdk::SendDesignEvent(std::string_view name, std::string_view value) {
  EventParameters parameters;
  if (!value.empty()) parameters["value"] = value;
  Record(name, std::move(parameters));
}

void PublisherSdk::SendProgressionEvent(std::string_view status, std::string_view level,
                                        std::string_view subLevel, int score) {
  Record("progression", {{"status", std::string(status)},
                         {"level", std::string(level)},
                         {"subLevel", std::string(subLevel)},
                         {"score", std::to_string(score)}});
}

void PublisherSdk::InitializeCrossPromo(std::function<void(bool)> onInitialized) {
  Request("InitializeCrossPromo").ContinueWith(std::move(onInitialized));
}

void PublisherSdk::PlayCrossPromoVideo(std::function<void()> onEnded) {
  Request("PlayCrossPromoVideo").ContinueWith([onEnded = std::move(onEnded)](bool played) {
    // A failed request never calls `onEnded`, so a caller must not rely on it alone to resume the
    // game.
    if (played) onEnded();
  });
}

}  // namespace wrigglet
