/*
 * Stages the dance of the completion screen. Dance starts four routines, one for each half row,
 * which create the dancers and set them walking, then switches them all to the dancing loop and
 * finally sends them back to where they came from. The list lcMags ties these steps together: the
 * rows fill it, the later steps go through it, and Stop empties it.
 */
#include "game/level/victory_dance.h"

#include <array>

#include "core/constant.h"
#include "engine/world/animator.h"
#include "engine/world/tween.h"
#include "game/level/level_complete_maggot_handler.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

struct HalfRow {
  Ref<Node> UIData::*start;
  UIData::Nodes UIData::*places;
};

const HalfRow& HalfRowAt(int rowNo, bool isRight) {
  static constexpr std::array<HalfRow, 4> kHalfRows{{
      {&UIData::row1LeftPos, &UIData::row1MidLPos},
      {&UIData::row1RightPos, &UIData::row1MidRPos},
      {&UIData::row2LeftPos, &UIData::row2MidLPos},
      {&UIData::row2RightPos, &UIData::row2MidRPos},
  }};
  // Two entries to a row, left before right: row 1 on the right is 1 * 2 + 1 = 3, the last entry.
  return kHalfRows.at(rowNo * 2 + (isRight ? 1 : 0));
}

constexpr Seconds kWalkTime = 2s;
constexpr Seconds kDanceTime = 3s;

void Walk(const LevelCompleteMaggotHandler& dancer, const Node& destination) {
  dancer.lcMaggotAnim->Play(Constant::MaggotDanceAnim);
  dancer.GetNode().LookAt(destination.Position());
  MoveTo(dancer, destination.Position(), kWalkTime);
}

}  // namespace

void VictoryDance::Stop() {
  // Has to come before the clearing, or a row still being filled could add dancers to the emptied
  // list.
  StopAllRoutines();
  lcMags.clear();
}

Routine VictoryDance::Dance() {
  StartRoutine(GenerateFirstLRow());
  StartRoutine(GenerateFirstRRow());
  StartRoutine(GenerateSecondLRow());
  StartRoutine(GenerateSecondRRow());
  // The same length as the walk, so the loop animation does not replace the walk halfway.
  co_await kWalkTime;
  ShowDanceAnim();
  co_await kDanceTime;
  SendInitial();
}

Routine VictoryDance::GenerateRow(int rowNo, bool isRight) {
  const HalfRow& row = HalfRowAt(rowNo, isRight);
  const UIData& ui = Ui();
  for (const Ref<Node>& place : ui.*row.places) {
    const Ref<LevelCompleteMaggotHandler> dancer =
        Instantiate(ui.lcMaggotHandler, ui.itemGenerationParent);
    dancer->GetNode().SetPosition((ui.*row.start)->Position());
    Show(dancer);
    // Kept on the dancer so that SendInitial can look up the side it entered from.
    dancer->rowNo = rowNo;
    dancer->isRight = isRight;
    lcMags.push_back(dancer);
    Walk(*dancer, *place);
    co_await NextFrame();
  }
}

void VictoryDance::ShowDanceAnim() const {
  for (const auto& dancer : lcMags) dancer->lcMaggotAnim->Play(Constant::MaggotDanceLoopAnim);
}

void VictoryDance::SendInitial() const {
  for (const auto& dancer : lcMags) {
    Walk(*dancer, *(Ui().*HalfRowAt(dancer->rowNo, dancer->isRight).start));
  }
}

}  // namespace wrigglet
