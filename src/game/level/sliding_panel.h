// The completion panels of an animal and of an event level. The upper part of each slides in, and
// its buttons follow a moment later.
#pragma once

#include "game/ui_data.h"

namespace wrigglet {

/// Which of `UIData`'s references make up such a panel.
struct SlidingPanel {
  using Field = Ref<Node> UIData::*;

  Field root, confetti;
  Field upper, upperStart, upperEnd;
  Field lower, lowerStart, lowerEnd;
  Ref<Text> UIData::*earned;
  Ref<Text> UIData::*tenfold;
};

inline constexpr SlidingPanel kAnimalPanel{
    &UIData::levelComplete,       &UIData::lcConfetti,        &UIData::upperPartLc,
    &UIData::upperPartLcStartPos, &UIData::upperPartLcDesPos, &UIData::lowerPartLc,
    &UIData::lowerPartLcStartPos, &UIData::lowerPartLcDesPos, &UIData::lcEarnedMoney,
    &UIData::lcExtraMoney};

inline constexpr SlidingPanel kEventPanel{
    &UIData::fruitLevelComplete,   &UIData::flcConfetti,        &UIData::upperPartFLc,
    &UIData::upperPartFLcStartPos, &UIData::upperPartFLcDesPos, &UIData::lowerPartFLc,
    &UIData::lowerPartFLcStartPos, &UIData::lowerPartFLcDesPos, &UIData::flcEarnedMoney,
    &UIData::flcExtraMoney};

}  // namespace wrigglet
