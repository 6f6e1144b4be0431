// The four special maggots, and the stored counts of each.
#pragma once

#include <array>

#include "core/kinds.h"
#include "core/variable_manager.h"

namespace wrigglet {

struct SpecialKind {
  using Count = Stored<int> VariableManager::*;

  MaggotType type;
  Count owned;     ///< On every level.
  Count extra;     ///< Until the animal is finished.
  Count replaced;  ///< In place of normal maggots, until the animal is finished.
};

/// In the order of their numbers in `VariableManager::SpecialMaggotsApplied`.
inline constexpr std::array<SpecialKind, kSpecialKinds> kSpecialMaggots{{
    {MaggotType::Super, &VariableManager::SuperMaggot, &VariableManager::ExtraSuperMag,
     &VariableManager::ReplaceSuperMag},
    {MaggotType::Robot, &VariableManager::RobotMaggot, &VariableManager::ExtraRobotMag,
     &VariableManager::ReplaceRobotMag},
    {MaggotType::Ninja, &VariableManager::NinjaMaggot, &VariableManager::ExtraNinjaMag,
     &VariableManager::ReplaceNinjaMag},
    {MaggotType::Wizard, &VariableManager::WizardMaggot, &VariableManager::ExtraWizardMag,
     &VariableManager::ReplaceWizardMag},
}};

}  // namespace wrigglet
