#include "art/icons.h"

#include "engine/base/assets.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

TEST(Icons, EveryFileDrawsSomethingAndAMissingOneIsReported) {
  TestWorld world;
  for (const std::filesystem::path file : ListAssets("icons")) {
    if (file.extension() != ".svg") continue;
    const std::string name = file.lexically_relative("icons").replace_extension();
    const Pixels& pixels = std::get<Deferred<Pixels>>(Icon(name).GetSource()).Get();
    EXPECT_TRUE(std::ranges::any_of(pixels.rgba, [](auto byte) { return byte > 0; })) << name;
  }
  EXPECT_THROW(Icon("no_such_icon"), AssetError);
}

}  // namespace
}  // namespace wrigglet
