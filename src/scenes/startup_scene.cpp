#include "scenes/startup_scene.h"

#include "core/analytics_controller.h"
#include "core/init_manager.h"
#include "core/outside/adjust_integration.h"
#include "core/outside/app_tracking_transparency_manager.h"
#include "core/outside/flurry_controller.h"
#include "core/outside/max_sdk_controller.h"
#include "scenes/loading_screen.h"

namespace wrigglet {
namespace {

/// Ads, attribution and usage analytics start only once tracking is allowed. They hang under the
/// consent gate, and so outlive this scene with it.
void AddTracking(Node& root) {
  Node& consent = root.AddChild("Consent");
  Node& tracking = consent.AddChild("Tracking");
  tracking.Hide();
  tracking.Add<MaxSDKController>();
  tracking.Add<AdjustIntegration>();
  tracking.Add<FlurryController>();
  consent.Add<AppTrackingTransparencyManager>().onGameReadyToInit.Subscribe(
      tracking, [&tracking] { tracking.Show(); });
}

}  // namespace

void BuildStartupScene(Node& root) {
  const LoadingScreen screen = BuildLoadingScreen(root);
  InitManager& manager = root.AddChild("InitManager").Add<InitManager>();
  manager.progressSlider = screen.progressSlider;
  manager.progressText = screen.progressText;

  root.AddChild("AnalyticsController").Add<AnalyticsController>();
  AddTracking(root);
}

}  // namespace wrigglet
