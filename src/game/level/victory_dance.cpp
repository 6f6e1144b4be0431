#include "game/level/victory_dance.h"

#include <array>

#include "core/constant.h"
#include "engine/world/animator.h"
#include "engine/world/tween.h"
#include "game/level/level_complete_maggot_handler.h"
#include "game/ui_data.h"

namespace wrigglet {

struct VictoryDance::HalfRow {
  int rowNo;
  bool isRight;
  Ref<Node> UIData::*start;
  UIData::Nodes UIData::*places;

  static const std::array<HalfRow, 4> kAll;
  static const HalfRow& Of(const LevelCompleteMaggotHandler& dancer) {
    return kAll.at(dancer.rowNo * 2 + (dancer.isRight ? 1 : 0));
  }
};

const std::array<VictoryDance::HalfRow, 4> VictoryDance::HalfRow::kAll{{
    {0, false, &UIData::row1LeftPos, &UIData::row1MidLPos},
    {0, true, &UIData::row1RightPos, &UIData::row1MidRPos},
    {1, false, &UIData::row2LeftPos, &UIData::row2MidLPos},
    {1, true, &UIData::row2RightPos, &UIData::row2MidRPos},
}};

namespace {

constexpr Seconds kWalkTime = 2s;
constexpr Seconds kDanceTime = 3s;

void Walk(const LevelCompleteMaggotHandler& dancer, const Node& destination) {
  dancer.lcMaggotAnim->Play(Constant::MaggotDanceAnim);
  dancer.GetNode().LookAt(destination.Position());
  MoveTo(dancer, destination.Position(), kWalkTime);
}

}  // namespace

void VictoryDance::Stop() {
  StopAllRoutines();
  lcMags.clear();
}

Routine VictoryDance::Dance() {
  for (const HalfRow& row : HalfRow::kAll) StartRoutine(GenerateRow(&row));
  co_await kWalkTime;
  ShowDanceAnim();
  co_await kDanceTime;
  SendInitial();
}

Routine VictoryDance::GenerateRow(const HalfRow* row) {
  const UIData& ui = Ui();
  for (const Ref<Node>& place : ui.*row->places) {
    const Ref<LevelCompleteMaggotHandler> dancer =
        Instantiate(ui.lcMaggotHandler, ui.itemGenerationParent);
    dancer->GetNode().SetPosition((ui.*row->start)->Position());
    Show(dancer);
    dancer->rowNo = row->rowNo;
    dancer->isRight = row->isRight;
    lcMags.push_back(dancer);
    Walk(*dancer, *place);
    co_await NextFrame();
  }
}

void VictoryDance::ShowDanceAnim() const {
  for (const auto& dancer : lcMags) dancer->lcMaggotAnim->Play(Constant::MaggotDanceLoopAnim);
}

void VictoryDance::SendInitial() const {
  for (const auto& dancer : lcMags) Walk(*dancer, *(Ui().*HalfRow::Of(*dancer).start));
}

}  // namespace wrigglet
