/*
 * Shows coins from one list either as a ring or as a trail. Enabling the node hides the whole list
 * and starts a routine for each coin of the ring; that routine springs its coin out and, given a
 * destination, flies it there and hides the node. The trail is a separate routine that reuses the
 * same coins, so each coin is reset before it moves.
 */
#include "game/feedback/coin_holder.h"

#include <cmath>

#include "engine/world/tween.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

constexpr float kAngleJitter = 0.1F;
constexpr float kLeastRadius = 15;
constexpr float kMostRadius = 20;
constexpr float kSpreadScale = 1.5F;
constexpr int kLeastInTrail = 5;
constexpr float kTrailEndScale = 0.2F;
/// The coins hang in their ring for this long before they fly.
constexpr Seconds kRingTime = 0.6s;

void PlaceAtCentre(Node& coin, float scale) {
  // A tween left over from an earlier burst would go on pulling the coin away from the centre.
  CancelTweens(coin);
  coin.SetLocalPosition(Vec3{0});
  coin.SetLocalScale(scale);
  coin.Show();
}

}  // namespace

void CoinHolder::OnEnable() {
  for (const Ref<Node>& coin : coins) coin->Hide();
  const int count = Rng().Int(kCoins - 1, kCoins);
  for (int i = 0; i < count; ++i) {
    StartRoutine(SpreadCoin(coins.at(i), static_cast<float>(i * 360) / static_cast<float>(count)));
  }
}

Routine CoinHolder::SpreadCoin(Ref<Node> coin, float angle) {
  // The jitter is a share of the angle: the first coin, at 0, goes straight up, while one at 320
  // degrees can stray by 32.
  const float heading = glm::radians(angle * Rng().Float(1 - kAngleJitter, 1 + kAngleJitter));
  const float radius = Rng().Float(kLeastRadius, kMostRadius);
  PlaceAtCentre(*coin, kSpreadScale);
  LocalMoveTo(coin, radius * Vec3{std::sin(heading), std::cos(heading), 0}, 0.8s)
      .Eased(Ease::OutCubic);
  if (!hasDes) co_return;

  co_await kRingTime;
  MoveTo(coin, endPoint->Position(), moveTime);
  co_await moveTime;
  GetNode().Hide();
}

// Mirrors the two waits in `SpreadCoin`: 0.6 s + 0.5 s = 1.1 s with the default `moveTime`.
Seconds CoinHolder::TimeToArrive() const { return hasDes ? kRingTime + moveTime : 0s; }

Routine CoinHolder::CollectCoin() {
  const int count = Rng().Int(kLeastInTrail, kCoins);
  for (int i = 0; i < count; ++i) {
    const Ref<Node> coin = coins.at(i);
    PlaceAtCentre(*coin, 1);
    co_await 0.1s;
    MoveAxisTo(coin, 0, endPoint->Position().x, 1s).Eased(Ease::OutCubic);
    MoveAxisTo(coin, 1, endPoint->Position().y, 1s);
    ScaleTo(coin, kTrailEndScale, 1.1s);
  }
  co_await 1s;
  GetNode().Hide();
}

}  // namespace wrigglet
