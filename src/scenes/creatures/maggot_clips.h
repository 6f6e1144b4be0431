// How a maggot moves. Each list of clips is for an `Animator`, and its motions bend the model.
#pragma once

#include <memory>
#include <vector>

#include "engine/draw/creature_model.h"
#include "engine/world/animator.h"

namespace wrigglet {

/// Crawling, chewing and the visit to a toilet.
std::shared_ptr<const Animator::Clips> WorkClips();
std::vector<Motion> WorkMotions();

/// The leaps of a new maggot's stand-in, which is bent by `WorkMotions`.
Animator::Clips JumpInClips();

/// Prancing in, taking a bow, and dancing on the spot with its face to the viewer.
Animator::Clips DanceClips();
std::vector<Motion> DanceMotions();

}  // namespace wrigglet
