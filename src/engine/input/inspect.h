// What a player could tap and read just now, for tools and tests that play as one does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace wrigglet {

/// From the best case to the worst.
enum class Reach { Tappable, Covered, OffScreen, Disabled, Hidden };

/// Such as "off screen".
std::string_view NameOf(Reach reach);

struct ControlReport {
  std::string name;  ///< Its node's.
  Reach reach = Reach::Hidden;
  Vec2 point{0};  ///< Where a tap reaches it, in pixels from the bottom left, if one does.
  std::string coveredBy;
};

/// The named buttons, areas and colliders that are active.
std::vector<ControlReport> ListControls();

/// The most reachable control of that name; `Hidden` if there is none.
ControlReport FindControl(std::string_view name);

/// Feeds a press and a release of the mouse, which take effect in the next frame.
void FeedTap(Vec2 screen);

struct TextReport {
  std::string name;
  std::string text;
};

/// The named texts that are active, on the screen and not faded or shrunk away.
std::vector<TextReport> ListTexts();

}  // namespace wrigglet
