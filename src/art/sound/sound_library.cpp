/*
 * Keeps one clip for each name in the current world, so a recipe is read on the first request and
 * shared after that.
 */
#include "art/sound/sound_library.h"

#include <map>

#include <fmt/format.h>

#include "art/sound/recipe.h"
#include "art/sound/synthesiser.h"
#include "engine/audio/audio.h"
#include "engine/base/assets.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

struct LoadedSounds {
  std::map<std::string, AudioClipPtr, std::less<>> byName;
};

AudioClipPtr ReadSound(std::string_view name) {
  const std::string file = fmt::format("sounds/{}.sound", name);
  const Score score = ParseRecipe(ReadAsset(file), file);
  // The score is captured by value, because the samples may be made long after this function has
  // returned.
  return std::make_shared<AudioClip>(AudioClip{
      .name = std::string(name), .seconds = SecondsOf(score), .samples = Deferred<Samples>([score] {
                                                                return Synthesise(score);
                                                              })});
}

}  // namespace

AudioClipPtr LoadSound(std::string_view name) {
  World& world = World::Current();
  auto& loaded = world.Service<LoadedSounds>().byName;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

  AudioClipPtr clip = ReadSound(name);
  if (world.Service<Audio>().Device() != nullptr) clip->samples.Prepare();
  // Stored only once all has gone well: a recipe that throws leaves no entry, and the next request
  // reads it again.
  loaded.emplace(name, clip);
  return clip;
}

}  // namespace wrigglet
