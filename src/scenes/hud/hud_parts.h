// The parts of the HUD, and the places that more than one of them must know.
#pragma once

#include "game/ui_data.h"
#include "scenes/calls.h"
#include "scenes/kit/kit.h"

namespace wrigglet {

inline constexpr Vec2 kSideButtonSize{144, 150};

/// Buttons run down both sides from under the top line; `row` counts from 0.
constexpr Place SideButton(Vec2 corner, int row) {
  return {{corner.x < 0 ? 92 : -92, -235 - 172 * row}, kSideButtonSize, corner};
}

/// The four offers stand in a line above the upgrades; `column` counts from 0.
constexpr Place OfferButton(int column) {
  return {{-393 + 262 * column, 409}, {246, 178}, Anchor::kBottom};
}

/// `column` is -1, 0 or 1.
constexpr Place UpgradeSlot(int column) {
  return {{348 * column, 166}, {330, 280}, Anchor::kBottom};
}

inline constexpr Place kBalance{{22, -84}, {370, 88}, Anchor::kTop};
inline constexpr Place kMapButton = SideButton(Anchor::kTopLeft, 0);
inline constexpr Place kModeButton = SideButton(Anchor::kTopRight, 0);  ///< To the foods, or back.
inline constexpr Place kGrowFlyButton = OfferButton(3);
inline constexpr Place kNumberUpgrade = UpgradeSlot(0);

void BuildHeaders(UIData& ui);
void BuildOffers(UIData& ui);
void BuildTutorials(UIData& ui);
void BuildEffects(Node& scene, UIData& ui);
void BuildSmallPopUps(Node& scene, UIData& ui);

}  // namespace wrigglet
