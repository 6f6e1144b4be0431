// The panels on which the player collects a reward.
#pragma once

namespace wrigglet {

struct SceneContext;

/// For a finished animal and a finished event level.
void BuildCompletionPanels(const SceneContext& scene);
void BuildFoodCompletionPanel(const SceneContext& scene);
void BuildMidLevelPanel(const SceneContext& scene);
void BuildLevelUpPanel(const SceneContext& scene);
void BuildFreeRewardPanel(const SceneContext& scene);
void BuildOfflinePanel(const SceneContext& scene);

}  // namespace wrigglet
