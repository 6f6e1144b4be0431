// What sets the chicken and the crow apart. Their visits are one behaviour, in `bird_handler.h`.
#pragma once

#include <optional>
#include <string_view>

#include "core/constant.h"
#include "core/game_data.h"
#include "game/feedback/audio_controller.h"

namespace wrigglet {

struct BirdKind {
  int GameData::*isOn;
  float GameData::*timer;
  float GameData::*shortestWait;
  float GameData::*longestWait;

  int leastColony;  ///< It leaves a smaller colony alone.
  int appetite;     ///< The maggots that it carries off.
  int reward;       ///< For shooing it away.

  std::string_view approachAnim;
  std::string_view catchAnim;
  std::string_view leaveAnim;
  float leaveAnimSpeed = 1;
  AudioType arrivalSound;
  std::optional<AudioType> leaveSound;
  /// It comes down on the object and goes on to the other side. Otherwise it stops in front of the
  /// object and goes back the way it came.
  bool flies;

  std::string_view failureTag;
};

inline constexpr BirdKind kChicken{
    .isOn = &GameData::gameShowChicken,
    .timer = &GameData::gameChickenTime,
    .shortestWait = &GameData::gameChickenMin,
    .longestWait = &GameData::gameChickenMax,
    .leastColony = 6,
    .appetite = 2,
    .reward = 200,
    .approachAnim = Constant::ChickenWalkAnim,
    .catchAnim = Constant::ChickenIdleAnim,
    .leaveAnim = Constant::ChickenWalkAnim,
    .leaveAnimSpeed = 3,
    .arrivalSound = AudioType::ChickenCome,
    .flies = false,
    .failureTag = "chickenhandler_chickenmovement_catch",
};

inline constexpr BirdKind kCrow{
    .isOn = &GameData::gameShowCrow,
    .timer = &GameData::gameCrowTime,
    .shortestWait = &GameData::gameCrowMin,
    .longestWait = &GameData::gameCrowMax,
    .leastColony = 5,
    .appetite = 1,
    .reward = 100,
    .approachAnim = Constant::CrowFlyLookDownAnim,
    .catchAnim = Constant::CrowDiveAnim,
    .leaveAnim = Constant::CrowFlyAnim,
    .arrivalSound = AudioType::CrowCome,
    .leaveSound = AudioType::CrowGo,
    .flies = true,
    .failureTag = "crowhandler_crowmovement_catch",
};

}  // namespace wrigglet
