// What follows when a part has been handed out: the progress bars, whatever the progress opens, and
// the milestones that are reported.
#pragma once

namespace wrigglet {

/// How often a kind's maggots report the progress of an animal level.
enum class Maggot_Animal_Type {
  Rat,  ///< At 1, 2, 3 and 10 per cent, and at every quarter.
  Old,  ///< At every quarter.
  New,  ///< At every half, and on foods too.
};

/// After a maggot has taken a part.
void AdHandle(Maggot_Animal_Type cadence);

/// Reports 50 and 100 per cent, each once however many parts fall on it.
void ReportHalves();

}  // namespace wrigglet
