// The wait before the next fly can be grown, as the grow-fly button shows it. It runs on every
// screen.
#pragma once

namespace wrigglet {

/// Advances it by one frame.
void UpdateFlyCoolDown();

}  // namespace wrigglet
