/*
 * Runs a timed boost whose state lives in GameData and whose widgets live in UIData, both reached
 * through the member pointers of a BoostKind. Press adds time and tells its caller whether to
 * start CountDown, which then drains the same timer frame by frame. Since the two share that
 * timer, a press during the countdown simply lengthens it. When the time is up, CountDown clears
 * the flags, and the next press asks for a new countdown.
 */
#include "game/rewards/boost.h"

#include <string_view>

#include <fmt/core.h>

#include "core/analytics_controller.h"
#include "core/constant.h"
#include "core/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "game/ui_data.h"

namespace wrigglet {

// Holds pointers to members rather than values, so one Boost class serves both boosts. A kind
// without a further label leaves `label` null, and the code tests for that before writing to it.
struct BoostKind {
  const char* caption;
  std::string_view pressedEvent;
  std::string_view idleState;
  std::string_view pulseState;
  bool GameData::*isOn;
  bool GameData::*isCounting;
  float GameData::*timeLeft;
  float GameData::*timePerPress;
  float GameData::*ceiling;
  Ref<Animator> UIData::*button;
  Ref<Image> UIData::*fillBar;
  Ref<Text> UIData::*addTime;
  Ref<Text> UIData::*remainingTime;
  /// A further label, which reads whole seconds while the boost runs and `name` otherwise.
  Ref<Text> UIData::*label = nullptr;
  const char* name = "";
};

const BoostKind kDoubleProfit{
    .caption = "EARNING",
    .pressedEvent = "DoubleProfitPressed",
    .idleState = Constant::doubleProfitPos,
    .pulseState = Constant::doubleProfitScl,
    .isOn = &GameData::doubleProfit,
    .isCounting = &GameData::dbProfitRunning,
    .timeLeft = &GameData::doubleProfitActiveTimer,
    .timePerPress = &GameData::dbProfitTimeAddition,
    .ceiling = &GameData::dbProfitMaxTime,
    .button = &UIData::doubleProfit,
    .fillBar = &UIData::dbProfitFillBar,
    .addTime = &UIData::dbProfitAddTime,
    .remainingTime = &UIData::dbProfitRemainingTime,
    .label = &UIData::dbProfitTimeText,
    .name = "Double Profit",
};

const BoostKind kDoubleSpeed{
    .caption = "SPEED",
    .pressedEvent = "DoubleSpeedPressed",
    .idleState = Constant::doubleSpeedPos,
    .pulseState = Constant::doubleSpeedScl,
    .isOn = &GameData::doubleSpeed,
    .isCounting = &GameData::dbSpeedRunning,
    .timeLeft = &GameData::doubleSpeedActiveTimer,
    .timePerPress = &GameData::dbSpeedTimeAddition,
    .ceiling = &GameData::dbSpeedMaxTime,
    .button = &UIData::doubleSpeed,
    .fillBar = &UIData::dbSpeedFillBar,
    .addTime = &UIData::dbSpeedAddTime,
    .remainingTime = &UIData::dbSpeedRemainingTime,
};

namespace {

// The last frame of a countdown takes the time below zero, which must read as 0.
int WholeSeconds(float seconds) { return seconds > 0 ? IdleCurrency(seconds).ToInt() : 0; }

void Animate(Animator& button, std::string_view state) {
  button.SetEnabled(true);
  button.Play(state);
}

}  // namespace

std::string ShowTime(float seconds) {
  const int whole = WholeSeconds(seconds);
  return fmt::format("{:02} min {:02} sec", whole / 60, whole % 60);
}

void Boost::ShowIdle() const {
  const UIData& ui = Ui();
  Show(ui.*kind_.button);
  Hide(ui.*kind_.fillBar);
  (ui.*kind_.addTime)->SetText("2X");
  (ui.*kind_.remainingTime)->SetText(kind_.caption);
  Animate(*(ui.*kind_.button), kind_.idleState);
}

bool Boost::Press() {
  GameData& data = GameData::Instance();
  const UIData& ui = Ui();
  data.*kind_.isOn = true;
  // The sum has to stay below the ceiling, not just reach it. With 30 seconds a press and a
  // ceiling of 100, a press at 60 gives 90, but one at 70 adds nothing.
  if (HasRoomForPress()) data.*kind_.timeLeft += data.*kind_.timePerPress;

  Animate(*(ui.*kind_.button), kind_.pulseState);
  Show(ui.*kind_.remainingTime);
  (ui.*kind_.addTime)->SetText(fmt::format("+{}sec", data.*kind_.timePerPress));
  AnalyticsController::Instance().SendMessageForAnalytics(kind_.pressedEvent);
  // Yields true just for the press that finds the countdown stopped. Starting a second countdown
  // would drain the shared timer twice as fast.
  return !std::exchange(data.*kind_.isCounting, true);
}

Routine Boost::CountDown() {
  GameData& data = GameData::Instance();
  Animator& animator = *(Ui().*kind_.button);
  const Ref<Button> button = animator.GetNode().Get<Button>();
  // A reference, not a copy, so that time added by Press while the loop waits is seen on the next
  // frame.
  float& timeLeft = data.*kind_.timeLeft;

  // No time reads as -1 seconds, so the first pass writes the text. After that it is rewritten
  // when the whole second changes, not on every frame.
  for (int shown = -1; timeLeft > 0;) {
    timeLeft -= DeltaTime();
    if (std::exchange(shown, WholeSeconds(timeLeft)) != WholeSeconds(timeLeft))
      ShowTimeLeft(timeLeft);
    animator.Play(kind_.pulseState);
    // The button goes dead while another press would reach the ceiling, and wakes as time drains
    // away.
    button->interactable = HasRoomForPress();
    co_await NextFrame();
  }
  data.*kind_.isOn = data.*kind_.isCounting = false;
  // Drops the overshoot: 0.01 seconds less a frame of 0.02 leaves -0.01, which would shorten the
  // next press.
  timeLeft = 0;
  button->interactable = true;
  if (kind_.label != nullptr) (Ui().*kind_.label)->SetText(kind_.name);
}

bool Boost::HasRoomForPress() const {
  const GameData& data = GameData::Instance();
  return data.*kind_.timeLeft + data.*kind_.timePerPress < data.*kind_.ceiling;
}

void Boost::ShowTimeLeft(float seconds) const {
  (Ui().*kind_.remainingTime)->SetText(ShowTime(seconds));
  if (kind_.label != nullptr)
    (Ui().*kind_.label)->SetText(fmt::format("{} sec", WholeSeconds(seconds)));
}

}  // namespace wrigglet
