/*
 * Renders the icons found among the assets and feeds broken text straight to the SVG reader, so
 * that a blank drawing and an error without its place both fail.
 */
#include "art/icons.h"

#include <gmock/gmock.h>

#include "art/svg.h"
#include "engine/base/assets.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

TEST(Icons, EveryFileDrawsSomethingAndAMissingOneIsReported) {
  TestWorld world;
  for (const std::filesystem::path file : ListAssets("icons")) {
    if (file.extension() != ".svg") continue;
    // A path like icons/a/b.svg becomes a/b, the form that Icon takes.
    const std::string name = file.lexically_relative("icons").replace_extension();
    const Pixels pixels = std::get<Drawing>(Icon(name).GetSource()).Take();
    // Fully transparent black is all zero bytes, so one byte above 0 shows that something was
    // drawn.
    EXPECT_TRUE(std::ranges::any_of(pixels.rgba, [](auto byte) { return byte > 0; })) << name;
  }
  EXPECT_THROW(Icon("no_such_icon"), AssetError);
}

TEST(Icons, AMalformedFileIsReportedWithItsLine) {
  // An unclosed tag is reported where it opens, a missing end tag at the last line with text.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "x.svg:1: there is no <svg>"},
      {"<svg>\n<path d=\"M0 0\"\n</svg>", "x.svg:2: this < is never closed"},
      {"<svg>\n\n<path d=\"M0 0/></svg>", "x.svg:3: a quotation mark is missing"},
      {"<svg>\n</g>\n</svg>", "x.svg:2: this tag closes nothing"},
      {"<!-- cut short -->\n<svg>\n<g/>\n", "x.svg:3: </svg> is missing"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { DrawSvg(c.first, "x.svg"); },
                testing::ThrowsMessage<AssetError>(std::string(c.second)));
  }
}

}  // namespace
}  // namespace wrigglet
