/*
 * Checks the model language by what it builds: a text is parsed, then the resulting shape is asked
 * for its distance at a chosen point, or its parts, markers and details are looked up. Faulty
 * texts must raise an AssetError that tells where the fault is.
 */
#include "art/model/model.h"

#include <gmock/gmock.h>

#include "engine/base/assets.h"

namespace wrigglet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Model Parse(const std::string& text) {
  return ParseModel("colour red ff0000; colour blue 0000ff; red\n" + text, "test.model");
}

TEST(ModelFile, SolidsLieWhereTheWordsPutThem) {
  struct Case {
    const char* text;
    Vec3 point;
    float distance;
  };
  // Distances are negative inside a solid. In the cut case the point lies .2 from the centre of
  // the removed sphere of radius .5, hence .3 outside what is left. With grow 2 the third copy is
  // scaled by 2 twice, so radius .1 becomes .4. The tilde measures from the surface below: at x =
  // .6 the unit sphere is .8 high, and .5 more gives 1.3.
  const Case cases[] = {
      {"sphere 1 0 0 .5", {2, 0, 0}, 0.5F},
      {"capsule 0 0 0 .1  1 0 0 .1  1 1 0 .3", {1, 1.5F, 0}, 0.2F},
      {"curve 0 0 0 .1  1 1 0 .1  2 0 0 .1", {1, 1.3F, 0}, 0.2F},
      {"ellipsoid 0 0 0 1 .5 .2", {0, 0.7F, 0}, 0.2F},
      {"box 0 0 0 1 1 1 round .5", {1, 1, 0}, 0.207F},
      {"cylinder 0 0 0 .5  0 1 0 .5", {0.2F, 1.2F, 0}, 0.2F},
      {"torus 0 0 0 1 .2", {0, 0, 0}, 0.8F},
      {"slab 1 .1  0 0  1 0  0 1", {0.3F, 1, 0.3F}, -0.1F},
      {"sphere 0 0 0 1; cut sphere 1 0 0 .5", {0.8F, 0, 0}, 0.3F},
      {"blend .4; mirror x sphere 1 0 0 1", {0, 0, 0}, -0.1F},
      {"turn 0 90 0 sphere 0 0 1 .1", {1, 0, 0}, -0.1F},
      {"capsule 0 0 1 .1  0 0 2 .1 turn 0 90 0", {1, 0, 1}, -0.1F},
      {"at 1 0 0 { scale 2 \\\n sphere 1 0 0 .1 }", {3, 0, 0}, -0.2F},
      {"{ at 5 0 0 }; sphere 0 0 0 .1", {0, 0, 0}, -0.1F},
      {"repeat 3 step 1 0 0 grow 2 sphere 0 0 0 .1", {2, 0, 0}, -0.4F},
      {"repeat 4 spin 0 90 0 sphere 0 0 1 .1", {-1, 0, 0}, -0.1F},
      {"define ball { sphere 0 0 0 .1 }; at 0 2 0 use ball", {0, 2, 0}, -0.1F},
      {"sphere 0 0 0 1; sphere .6 ~.5 0 .1", {0.6F, 1.3F, 0}, -0.1F},
  };
  for (const Case& test : cases) {
    EXPECT_NEAR(Parse(test.text).body.shape.Distance(test.point), test.distance, 2e-3) << test.text;
  }
}

TEST(ModelFile, PartsMarkersDetailsAndRemainsStayOutOfTheBody) {
  const Model model = Parse(
      "sphere 0 0 0 1\n"
      "at 0 1 0 mirror x part wing 1 0 0 { triangles 40; sphere 2 0 0 .5; marker tip 3 0 0 }\n"
      "repeat 3 step 1 0 0 detail sphere 0 2 0 .1\n"
      "remains sphere 0 0 0 .5");
  EXPECT_EQ(model.body.shape.strokes.size(), 1);
  EXPECT_EQ(model.body.details.size(), 3);
  EXPECT_EQ(model.remains.shape.strokes.size(), 1);
  // The mirrored copy takes the name with a 2 added. Its pivot (1,0,0) flips to x = -1 and is then
  // raised by the surrounding move to y = 1.
  EXPECT_EQ(model.Part("wing2").pivot, Vec3(-1, 1, 0));
  EXPECT_EQ(model.Part("wing").figure.triangles, 40);
  EXPECT_EQ(model.Marker("tip2"), Vec3(-3, 1, 0));
  EXPECT_THROW(model.Part("leg"), AssetError);
  EXPECT_THROW(model.Marker("toe"), AssetError);
}

TEST(ModelFile, FaultsNameTheFileAndLine) {
  // An unclosed brace is reported at the line that opens it, not at the end of the text. Bands
  // must follow on without a gap: after 0 to 9 the next starts at 10.
  const std::pair<const char*, const char*> cases[] = {
      {"# comment\n\nsphere 0 0 0", "test.model:4: the line ends too soon"},
      {"sphere 0 0 x 1", ":2: expected a number, not \"x\""},
      {"sphere 0 0 0 -1", ":2: expected a number above 0"},
      {"{\n  green sphere 0 0 0 1\n}", ":3: unknown word or colour \"green\""},
      {"colour green 0f0", ":2: expected a colour"},
      {"mirror x {\nsphere 0 0 0 1", ":2: this { is never closed"},
      {"}", ":2: this } closes nothing"},
      {"mirror x", ":2: expected a solid or a block"},
      {"define a { use a }\nuse a", ":2: this uses itself"},
      {"sphere 0 0 0 1\nsphere 5 ~ 0 1", ":3: there is no surface"},
      {"pieces 0 9 from 0 0 0\npieces 11 20 from 0 0 0", ":3: these pieces must start at 10"},
      {"", "it has no solid"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { Parse(test.first); }, ThrowsMessage<AssetError>(HasSubstr(test.second)));
  }
}

}  // namespace
}  // namespace wrigglet
