/*
 * Checks that only well-formed http and https addresses, in either letter case, are passed to the
 * attached handler, and that the refused ones are logged as warnings.
 */
#include "engine/platform/links.h"

#include <gmock/gmock.h>

#include "support/test_world.h"

namespace wrigglet {
namespace {

TEST(Links, OnlyWebAddressesReachTheBrowser) {
  using namespace std::string_literals;
  const LogCapture log;
  std::vector<std::string> visited;
  Links links;
  links.Attach([&](const std::string& address) { visited.push_back(address); });

  // The suffix on the last entry keeps its zero byte and what follows; a plain literal would be
  // cut short there.
  const std::vector<std::string> refused = {
      "file:///etc/passwd", "javascript:alert(1)", "--help",          "https://",
      " https://a.example", "https://a.example\n", "https://a b.com", "https://a\0b"s};
  for (const std::string& address : refused) links.Open(address);
  for (const char* address : {"", "https://a.example/?b=1", "HTTP://b.example"})
    links.Open(address);

  EXPECT_THAT(visited, testing::ElementsAre("https://a.example/?b=1", "HTTP://b.example"));
  EXPECT_EQ(log.Warnings().size(), refused.size());
}

}  // namespace
}  // namespace wrigglet
