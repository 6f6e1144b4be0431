// What the stand-ins for the outside services have in common. None of them uses the network or a
// thread: a request is answered after its call returns, by the game's own clock, so a run can be
// repeated. Each is reached as `World::Current().Service<T>()`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/event_journal.h"

namespace wrigglet {

/// How a stand-in treats a request. By default it succeeds within a frame.
struct Conduct {
  bool fails = false;
  bool answers = true;
  /// In unscaled seconds.
  float delay = 0;

  static Conduct Fail() { return {.fails = true}; }
  static Conduct Stall(float seconds) { return {.delay = seconds}; }
  static Conduct NeverAnswer() { return {.answers = false}; }
};

/// A request on its way. Copies refer to the same request.
class ServiceTask {
 public:
  bool IsCompleted() const { return state_->completed; }
  bool IsFaulted() const { return state_->faulted; }

  /// Calls `continuation` when the task has ended either way, which may be at once. The answer can
  /// outlive the asker, so capture handles and not `this`.
  void ContinueWith(std::function<void(bool succeeded)> continuation) const;

 private:
  friend class StandIn;

  struct State {
    bool completed = false;
    bool faulted = false;
    std::vector<std::function<void(bool)>> continuations;
  };

  void Complete(bool succeeded) const;

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class StandIn {
 public:
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  /// Sets how every later request is treated. A stand-in that fails or never answers also drops the
  /// events that it is sent.
  void Behave(Conduct conduct);
  /// The same for one operation, named as its function is: `Behave("Fetch", Conduct::Fail())`.
  void Behave(std::string_view operation, Conduct conduct);

  /// What this service was sent lately, oldest first.
  std::vector<SentEvent> Sent() const;
  int TimesSent(std::string_view name) const;

 protected:
  /// `service` is the stand-in's name in the journal.
  explicit StandIn(std::string service) : service_(std::move(service)) {}
  ~StandIn() = default;

  /// When the answer is due, `work` is done unless the request is to fail; it may fail it too.
  ServiceTask Request(std::string_view operation, std::function<bool()> work = {});
  /// Writes to the journal; false if the service dropped the event.
  bool Record(std::string_view name, EventParameters parameters = {});

 private:
  std::string service_;
  Conduct conduct_;
  std::map<std::string, Conduct, std::less<>> conductByOperation_;
};

}  // namespace wrigglet
