/*
 * Spells the log tags and finds the band and the limit for a part, in both cases by first match,
 * so list order counts.
 */
#include "maggots/routes/route.h"

#include <algorithm>

namespace wrigglet {

CatchTags TagsOf(std::string_view word, std::optional<std::string_view> eatingWord) {
  const std::string stem = std::string(word) + "maggot_";
  return {.initialGenerate = stem + "initialgenerate_catch",
          .generate = stem + "generate_catch",
          .sendDecay = stem + "senddecay_catch",
          .handleEat = std::string(eatingWord.value_or(word)) + "maggot_handleeat_catch"};
}

const Band& Route::BandOf(int part) const {
  const auto found = std::ranges::find_if(bands, [&](const Band& b) { return part <= b.last; });
  // Parts past every `last` get the final band, so a route must have at least one.
  return found == bands.end() ? bands.back() : *found;
}

const RouteLimit* Route::LimitOf(int part) const {
  const auto found =
      std::ranges::find_if(limits, [&](const RouteLimit& l) { return l.parts.Holds(part); });
  // Points into this route's own list.
  return found == limits.end() ? nullptr : &*found;
}

}  // namespace wrigglet
