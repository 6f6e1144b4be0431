// The two programs as their users meet them: from a shell.
#include <fstream>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/store/data_folder.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using testing::HasSubstr;

struct Outcome {
  int status = 0;
  std::string out;
  std::string errors;
};

class CommandLine : public testing::Test {
 protected:
  /// Runs a program from another folder than its own, with no display.
  Outcome Run(const std::string& command, const std::string& input = {}) {
    std::ofstream(folder_.path / "in") << input;
    const auto programs = std::filesystem::canonical("/proc/self/exe").parent_path();
    const int status =
        std::system(fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                "XDG_RUNTIME_DIR=$PWD '{}'/{} <in >out 2>errors",
                                folder_.path.string(), programs.string(), command)
                        .c_str());
    return {WEXITSTATUS(status), ReadFile(folder_.path / "out"), ReadFile(folder_.path / "errors")};
  }

  Outcome Drive(const std::string& script, const std::string& options = {}) {
    return Run("wrigglet-drive --data-dir data " + options + " -", script);
  }

  TempFolder folder_;
};

TEST_F(CommandLine, AMistakeOrAFailureGetsOneLineAndItsStatus) {
  const struct {
    std::string command;
    std::string input;
    int status;
    std::string says;
  } cases[] = {
      {"wrigglet --frob", "", 2, "--frob"},
      {"wrigglet --size 540", "", 2, "WxH"},
      {"wrigglet --size 0x-1", "", 2, "WxH"},
      {"wrigglet --data-dir data", "", 1, "display"},
      {"wrigglet-drive -", "", 2, "--data-dir"},
      {"wrigglet-drive --data-dir data nothing.play", "", 2, "nothing.play"},
      {"wrigglet-drive --data-dir data --clock '2030-02-30 12:00:00' -", "", 2, "--clock"},
      {"wrigglet-drive --data-dir data in", "see\n\njump 3\n", 2, "line 3: there is no command"},
      {"wrigglet-drive --data-dir data -", "wait -1", 2, "seconds"},
      {"wrigglet-drive --data-dir data -", "tap 0.5 2", 2, "fraction"},
      {"wrigglet-drive --data-dir data -", "until itemNoBtn", 2, "until NAME S"},
      {"wrigglet-drive --data-dir data -", "tap Claim", 1, "Claim is hidden"},
      {"wrigglet-drive --data-dir data -", "# wait\nuntil Claim 1", 1, "line 2"},
      {"wrigglet-drive --data-dir data -", "shot no/such/folder.png", 1, "folder.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command + " < " + c.input);
    const Outcome outcome = Run(c.command, c.input);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, "");
    EXPECT_THAT(outcome.errors, HasSubstr(c.says));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
}

TEST_F(CommandLine, ASecondInstanceOnTheSameFolderRefuses) {
  const DataFolder first(folder_.path / "data");
  const Outcome second = Drive("see");
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.out, "");
  EXPECT_THAT(second.errors, HasSubstr("another"));
}

TEST_F(CommandLine, ASeedAndAScriptGiveTheSameGameEveryTime) {
  const auto play = [this](int seed) {
    std::filesystem::remove_all(folder_.path / "data");
    return Drive("play 60\nmonkey 120\nsee",
                 fmt::format("--seed {} --clock '2030-01-15 12:00:00'", seed))
        .out;
  };
  const std::string first = play(5);
  EXPECT_EQ(play(5), first);
  EXPECT_NE(play(6), first);
}

TEST_F(CommandLine, ARestartKeepsProgressAndPaysForTheTimeAway) {
  using nlohmann::json;
  const json before = json::parse(Drive("play 90\nsee", "--clock '2030-01-15 12:00:00'").out);
  const json after = json::parse(Drive("see\n", "--clock '2030-01-15 12:11:30'").out);
  EXPECT_GT(before["store"]["CatItemsEaten"], 10);
  for (const char* key : {"CatItemsEaten", "playerCurrency", "NumberTapped0", "SpeedTapped0"}) {
    EXPECT_EQ(after["store"].at(key), before["store"].at(key)) << key;
  }
  EXPECT_TRUE(after["store"].contains("offlineCells"));
}

}  // namespace
}  // namespace wrigglet
