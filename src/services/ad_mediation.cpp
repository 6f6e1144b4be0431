/*
 * Imitates the loading and showing of ads, with one slot per format for the callbacks and the
 * result of the last load. `Load` fills the slot when its request ends, `IsReady` compares it with
 * the unit asked for, and `Show` empties it, so each successful show needs a fresh load. The
 * callbacks are looked up when a request ends, so ones set in the meantime still count.
 */
#include "services/ad_mediation.h"

#include <utility>

namespace wrigglet {
namespace {

std::string EventName(const std::string& action, AdFormat format) {
  return action + (format == AdFormat::Rewarded ? "_rewarded" : "_interstitial");
}

void Notify(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

void AdMediation::Initialize() { Record("initialize"); }

void AdMediation::SetCallbacks(AdFormat format, AdCallbacks callbacks) {
  SlotOf(format).callbacks = std::move(callbacks);
}

void AdMediation::Load(AdFormat format, std::string_view unitId) {
  Record(EventName("load", format));
  ++SlotOf(format).loadsRequested;
  // The unit is copied into a string because the caller's view may no longer be valid when the
  // request ends.
  Request("Load").ContinueWith([this, format, unit = std::string(unitId)](bool loaded) {
    Slot& slot = SlotOf(format);
    slot.loaded = loaded;
    slot.loadedUnitId = unit;
    // A copy, so that a callback may call `SetCallbacks` without destroying the function that is
    // running.
    const AdCallbacks callbacks = slot.callbacks;
    Notify(loaded ? callbacks.onLoaded : callbacks.onLoadFailed);
  });
}

bool AdMediation::IsReady(AdFormat format, std::string_view unitId) const {
  const Slot& slot = SlotOf(format);
  return slot.loaded && slot.loadedUnitId == unitId;
}

void AdMediation::Show(AdFormat format, std::string_view unitId, std::string_view placement) {
  EventParameters parameters;
  if (!placement.empty()) parameters["placement"] = placement;
  Record(EventName("show", format), std::move(parameters));

  // Readiness is settled and used up now, not when the request ends: of two shows in a row after
  // one load, the second fails.
  const bool ready = IsReady(format, unitId);
  SlotOf(format).loaded = false;
  Request("Show").ContinueWith([this, format, ready](bool shown) {
    const AdCallbacks callbacks = SlotOf(format).callbacks;
    if (!ready || !shown) {
      Notify(callbacks.onDisplayFailed);
      return;
    }
    Notify(callbacks.onDisplayed);
    if (format == AdFormat::Rewarded) Notify(callbacks.onRewardReceived);
    Notify(callbacks.onHidden);
  });
}

void AdMediation::ShowMediationDebugger() { Record("show_mediation_debugger"); }

int AdMediation::LoadsRequested(AdFormat format) const { return SlotOf(format).loadsRequested; }

AdMediation::Slot& AdMediation::SlotOf(AdFormat format) {
  // The format's value is the index, so a third format needs a larger array; without it `at`
  // throws `std::out_of_range`.
  return slots_.at(static_cast<std::size_t>(format));
}

const AdMediation::Slot& AdMediation::SlotOf(AdFormat format) const {
  return slots_.at(static_cast<std::size_t>(format));
}

}  // namespace wrigglet
