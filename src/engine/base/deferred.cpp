#include "engine/base/deferred.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace wrigglet {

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
    while (threads_.size() < ThreadCount()) threads_.emplace_back([this] { Serve(); });
    changed_.notify_all();
  }

  void Finish(Job& job) {
    std::unique_lock lock(mutex_);
    RunUnlessBegun(job, lock);
    changed_.wait(lock, [&] { return job.Done(); });
  }

  void Settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] {
      while (const auto job = Take()) {
        if (job->stage_ < Job::Stage::Running) job->stage_ = Job::Stage::Idle;
      }
      return running_ == 0;
    });
  }

 private:
  // Leaves a core to the main thread, and bounds the memory that meshing takes at once.
  static unsigned ThreadCount() {
    return std::clamp(std::thread::hardware_concurrency(), 2U, 7U) - 1;
  }

  std::shared_ptr<Job> Take() {
    auto& queue = urgent_.empty() ? later_ : urgent_;
    if (queue.empty()) return nullptr;
    auto job = std::move(queue.front());
    queue.pop_front();
    return job;
  }

  void RunUnlessBegun(Job& job, std::unique_lock<std::mutex>& lock) {
    if (job.stage_ >= Job::Stage::Running) return;
    job.stage_ = Job::Stage::Running;
    ++running_;
    lock.unlock();
    job.Work();
    lock.lock();
    --running_;
    job.stage_ = Job::Stage::Done;
    changed_.notify_all();
  }

  void Serve() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (const auto job = Take()) {
        RunUnlessBegun(*job, lock);
      } else {
        changed_.wait(lock);
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Job>> urgent_;
  std::deque<std::shared_ptr<Job>> later_;
  std::vector<std::thread> threads_;
  int running_ = 0;
  bool stopping_ = false;
};

void Job::Request(bool urgent) {
  const Stage wanted = urgent ? Stage::Urgent : Stage::Queued;
  if (stage_ < wanted) Workers::Instance().Queue(*this, wanted);
}

void Job::Finish() {
  if (!Done()) Workers::Instance().Finish(*this);
}

void Job::SettleWorkers() { Workers::Instance().Settle(); }

}  // namespace wrigglet
