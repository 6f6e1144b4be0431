#include "engine/base/deferred.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <sched.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace wrigglet {
namespace {

/// Work that nobody needs yet has threads of its own, which run only on cores that nothing else
/// wants, such as those that draw the frames.
constexpr int kBackgroundThreads = 2;
/// Handing memory back takes up to tens of milliseconds, and holds up whoever allocates meanwhile.
constexpr auto kBetweenTrims = std::chrono::seconds(10);

void GiveWayToOtherThreads() {
#ifdef __linux__  // Elsewhere this would slow the whole process.
  const sched_param none{};
  sched_setscheduler(0, SCHED_IDLE, &none);
#endif
}

/// Meshing frees megabytes between the small things that it keeps. Left in the heap, they would add
/// up to more than all that the game uses.
void HandBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

/// The job that this thread took from a queue; null on the main thread.
thread_local const Job* served = nullptr;

}  // namespace

/// The threads that do jobs, started when the first job is queued.
class Workers {
 public:
  static Workers& Instance() {
    static Workers workers;
    return workers;
  }

  ~Workers() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Queue(Job& job, Job::Stage stage) {
    const std::lock_guard lock(mutex_);
    if (job.stage_ >= stage) return;
    job.stage_ = stage;
    (stage == Job::Stage::Urgent ? urgent_ : later_).push_back(job.shared_from_this());
    if (threads_.empty()) StartThreads();
    changed_.notify_all();
  }

  void Finish(Job& job) {
    std::unique_lock lock(mutex_);
    RunUnlessBegun(job, lock);
    changed_.wait(lock, [&] { return job.Done(); });
  }

  void AwaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return urgent_.empty() && later_.empty() && running_ == 0; });
  }

  void Settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] {
      Forget(urgent_);
      Forget(later_);
      return running_ == 0;
    });
  }

 private:
  using Jobs = std::deque<std::shared_ptr<Job>>;

  // Leaves a core to the main thread, and bounds the memory that meshing takes at once.
  static unsigned ThreadCount() {
    return std::clamp(std::thread::hardware_concurrency(), 2U, 7U) - 1;
  }

  void StartThreads() {
    for (unsigned i = 0; i < ThreadCount(); ++i) threads_.emplace_back([this] { Serve(urgent_); });
    for (int i = 0; i < kBackgroundThreads; ++i) {
      threads_.emplace_back([this] {
        GiveWayToOtherThreads();
        Serve(later_);
      });
    }
  }

  static void Forget(Jobs& queue) {
    for (const auto& job : std::exchange(queue, {})) {
      if (job->stage_ < Job::Stage::Running) job->stage_ = Job::Stage::Idle;
    }
  }

  void RunFirstOf(Jobs& queue, std::unique_lock<std::mutex>& lock) {
    const std::shared_ptr<Job> job = std::move(queue.front());
    queue.pop_front();
    served = job.get();
    RunUnlessBegun(*job, lock);
    served = nullptr;
  }

  void RunUnlessBegun(Job& job, std::unique_lock<std::mutex>& lock) {
    if (job.stage_ >= Job::Stage::Running) return;
    job.stage_ = Job::Stage::Running;
    ++running_;
    lock.unlock();
    job.Work();
    const bool inBackground = &job == served && Job::IsInBackground();
    lock.lock();
    --running_;
    job.stage_ = Job::Stage::Done;
    changed_.notify_all();
    if (inBackground && later_.empty()) TrimNowAndThen(lock);
  }

  /// Once the background work runs out, and not more often than `kBetweenTrims`.
  void TrimNowAndThen(std::unique_lock<std::mutex>& lock) {
    const auto now = std::chrono::steady_clock::now();
    if (lastTrim_ && now - *lastTrim_ < kBetweenTrims) return;
    lastTrim_ = now;
    lock.unlock();
    HandBackFreedMemory();
    lock.lock();
  }

  void Serve(Jobs& queue) {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (queue.empty()) {
        changed_.wait(lock);
      } else {
        RunFirstOf(queue, lock);
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  Jobs urgent_;
  Jobs later_;
  std::vector<std::thread> threads_;
  int running_ = 0;
  bool stopping_ = false;
  std::optional<std::chrono::steady_clock::time_point> lastTrim_;
};

void Job::Request(bool urgent) {
  if (urgent) needed_ = true;
  const Stage wanted = urgent ? Stage::Urgent : Stage::Queued;
  if (stage_ < wanted) Workers::Instance().Queue(*this, wanted);
}

void Job::Finish() {
  if (!Done()) Workers::Instance().Finish(*this);
}

bool Job::IsInBackground() { return served != nullptr && !served->needed_; }

void Job::SettleWorkers() { Workers::Instance().Settle(); }

void Job::AwaitWorkers() { Workers::Instance().AwaitIdle(); }

}  // namespace wrigglet
