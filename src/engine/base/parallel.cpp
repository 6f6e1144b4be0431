#include "engine/base/parallel.h"

#include <algorithm>
#include <exception>

#include "engine/base/deferred.h"

namespace wrigglet {
namespace {

/// Several a thread, since some stretches of a loop take longer than others.
constexpr std::size_t kMostShares = 24;

}  // namespace

void ParallelFor(std::size_t count, std::size_t leastShare,
                 const std::function<void(std::size_t)>& work) {
  const std::size_t shareCount = std::min(count / leastShare, kMostShares);
  if (shareCount < 2 || Job::IsInBackground()) {
    for (std::size_t i = 0; i < count; ++i) work(i);
    return;
  }

  // Failures are held back until no share is using the caller's variables any more.
  std::vector<Deferred<std::exception_ptr>> shares;
  for (std::size_t share = 0; share < shareCount; ++share) {
    shares.emplace_back([&work, first = count * share / shareCount,
                         end = count * (share + 1) / shareCount]() -> std::exception_ptr {
      try {
        for (std::size_t i = first; i < end; ++i) work(i);
        return nullptr;
      } catch (...) {
        return std::current_exception();
      }
    });
    shares.back().TryGet();
  }
  // The workers begin at the front, so this thread begins at the back.
  std::for_each(shares.rbegin(), shares.rend(), [](const auto& share) { share.Get(); });
  for (const auto& share : shares) {
    if (share.Get()) std::rethrow_exception(share.Get());
  }
}

}  // namespace wrigglet
