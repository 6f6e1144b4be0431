// Things that are costly to make, such as meshes and sounds. One is made once, on a worker thread,
// and only when somebody asks for it, so a world that is neither drawn nor heard never pays.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace wrigglet {

/// One piece of work for the worker threads.
class Job : public std::enable_shared_from_this<Job> {
 public:
  virtual ~Job() = default;

  /// Queues the work unless it has begun. What is `urgent` goes ahead of what is not.
  void Request(bool urgent);
  /// Does the work here unless a worker has begun it, and returns when it is done.
  void Finish();
  bool Done() const { return stage_ == Stage::Done; }

  /// Whether this thread is making something that nobody needs yet.
  static bool IsInBackground();

  /// Forgets the queued work, which may be asked for again, and waits for the work in progress.
  static void SettleWorkers();
  /// Returns once no work is queued or in progress. For measuring what is kept once all that was
  /// asked for is made.
  static void AwaitWorkers();

 private:
  friend class Workers;
  enum class Stage { Idle, Queued, Urgent, Running, Done };

  virtual void Work() = 0;

  std::atomic<Stage> stage_ = Stage::Idle;
  /// Somebody needs it now, which may come about after it has begun.
  std::atomic<bool> needed_ = false;
};

/// A shared, unchanging `T` that is made on demand. Copies share the one value. The function that
/// makes it must not touch the world; what it throws is thrown to whoever reads the value.
template <class T>
class Deferred {
  class State;

 public:
  /// Holds nothing and tests false; only that may be asked of it.
  Deferred() = default;
  explicit Deferred(std::function<T()> make) : state_(std::make_shared<State>(std::move(make))) {}

  /// A value that is already made.
  static Deferred Of(T value) {
    Deferred made([&value] { return std::move(value); });
    made.state_->Finish();
    return made;
  }

  /// Has the value made in the background, behind whatever is needed now.
  void Prepare() const { state_->Request(false); }

  /// The value if it is ready; otherwise null, and it is made as soon as a worker is free.
  const T* TryGet() const {
    state_->Request(true);
    return state_->Done() ? &state_->Value() : nullptr;
  }

  /// The value, waiting for it if need be.
  const T& Get() const {
    state_->Finish();
    return state_->Value();
  }

  /// Whether the value is made, without asking for it.
  bool IsMade() const { return state_->Done(); }

  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const Deferred&) const = default;

  /// Refers to a value without keeping it, for a cache that should not outlive its users.
  class Weak {
   public:
    Weak() = default;
    explicit Weak(const Deferred& held) : state_(held.state_) {}

    /// A copy of the handle while some copy still lives; otherwise one that holds nothing.
    Deferred Lock() const {
      Deferred held;
      held.state_ = state_.lock();
      return held;
    }

   private:
    std::weak_ptr<State> state_;
  };

  /// For caches: the same for all copies, and expired once they are all gone.
  std::weak_ptr<const void> Identity() const { return state_; }
  const void* Key() const { return state_.get(); }

 private:
  class State final : public Job {
   public:
    explicit State(std::function<T()> make) : make_(std::move(make)) {}

    const T& Value() const {
      if (!value_) std::rethrow_exception(failure_);
      return *value_;
    }

   private:
    void Work() override {
      try {
        value_.emplace(std::exchange(make_, nullptr)());
      } catch (...) {
        failure_ = std::current_exception();
      }
    }

    std::function<T()> make_;
    std::optional<T> value_;
    std::exception_ptr failure_;
  };

  std::shared_ptr<State> state_;
};

}  // namespace wrigglet
