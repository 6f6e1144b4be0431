// Timed routines: coroutines in which a sequence in time reads from top to bottom.
//
//   Routine Door::OpenAndShut() {
//     co_await ScaleTo(leaf, 0, 0.3s);          // a tween
//     co_await 2s;                              // game time
//     while (blocked) co_await NextFrame();
//     co_await Shut();                          // another routine
//   }
//
// Start one with `Component::StartRoutine`. Take parameters by value: it outlives its caller.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/base/ref.h"
#include "engine/base/time.h"

namespace wrigglet {

/// What the scheduler keeps for a routine, a delayed call or a tween.
struct TaskState : Object {
  virtual bool Running() const = 0;

  bool ended = false;
};

/// A handle to a started routine, a delayed call or a tween. An empty or finished one is harmless.
class Task {
 public:
  Task() = default;
  explicit Task(TaskState& state) : state_(state) {}

  bool Running() const { return state_ && state_->Running(); }
  /// Ends it where it is. A routine that cancels itself runs on to its next wait.
  void Cancel() const {
    if (state_) state_->ended = true;
  }

 protected:
  Ref<TaskState> state_;
};

class Tween;
struct TweenState;

/// `co_await NextFrame()` goes on in the next frame.
struct NextFrame {};

/// `co_await Unscaled{1s}` waits for time that ignores the time scale.
struct Unscaled {
  Seconds duration;
};

/// Where a started routine stands, and what it waits for.
struct RoutineWait {
  std::coroutine_handle<> resume;
  double untilTime = 0;
  double untilUnscaledTime = 0;
  std::optional<Ref<TweenState>> tween;
};

class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  class promise_type {
   public:
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    auto final_suspend() noexcept { return ReturnToCaller{}; }
    void return_void() {}
    void unhandled_exception() { failure_ = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(Seconds duration);
    std::suspend_always await_transform(Unscaled wait);
    /// Goes on in the frame in which the tween completes. If the tween is cancelled or its owner
    /// is destroyed, the routine ends there.
    std::suspend_always await_transform(const Tween& tween);
    /// Runs `inner` as a part of this routine; what it throws is thrown here.
    auto await_transform(Routine&& inner) { return Call(inner.handle_); }

   private:
    friend class Routine;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller_; }
    };

    struct Call : std::suspend_always {
      explicit Call(Handle inner) : inner(inner) {}

      Handle await_suspend(Handle caller) const {
        inner.promise().caller_ = caller;
        inner.promise().wait_ = caller.promise().wait_;
        return inner;
      }
      void await_resume() const { inner.promise().RethrowFailure(); }

      Handle inner;
    };

    RoutineWait& Pause();
    void RethrowFailure() const {
      if (failure_) std::rethrow_exception(failure_);
    }

    RoutineWait* wait_ = nullptr;
    std::coroutine_handle<> caller_ = std::noop_coroutine();
    std::exception_ptr failure_;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle_(handle) {}

  /// Runs on to the next wait, and returns whether there is one.
  bool Advance(RoutineWait& wait);

  Handle handle_;
};

}  // namespace wrigglet
