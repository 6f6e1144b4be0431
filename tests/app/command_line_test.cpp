// The two programs as their users meet them: from a shell.
#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/data_folder.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

/// A program that runs beside the test, reading what the test sends, until it ends or is ended.
class Running {
 public:
  /// `command` is for the shell.
  explicit Running(const std::string& command) {
    // `in` carries the test's text to the program and `out` brings its output back. O_CLOEXEC
    // closes the child's spare ends at exec, while the copies that dup2 makes stay open. Otherwise
    // the program would hold the writing end of its own input and never see that input end.
    std::array<int, 2> in{};
    std::array<int, 2> out{};
    if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
      // Reached only if the shell could not be started. `_exit` skips the exit handlers and
      // buffers that the child inherited from the test.
      _exit(127);
    }
    // The child's ends must be closed here too. If the test kept the writing end of `out`,
    // `ReadLine` would never meet the end of the output.
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = fdopen(out[0], "r");
  }
  Running(const Running&) = delete;
  ~Running() {
    // Killed before the wait, because the program may be waiting for input that is still open, and
    // `Wait` would then block for good.
    if (pid_ > 0 && !status_) Signal(SIGKILL);
    if (pid_ > 0) Wait();
    if (input_ >= 0) close(input_);
    if (output_ != nullptr) std::fclose(output_);
  }

  void Send(std::string_view text) const {
    ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  /// Waits for a line of its output; empty at its end.
  std::string ReadLine() const {
    std::string line;
    // `c` is an int so that EOF differs from every character. A last line without a newline is
    // returned as well.
    for (int c = 0; (c = std::fgetc(output_)) != EOF && c != '\n';) line += static_cast<char>(c);
    return line;
  }

  void Signal(int number) const { kill(pid_, number); }

  /// Waits for the end, and returns the status that waitpid gives.
  int Wait() {
    // A child can be reaped only once, so the status is kept for later calls, such as the
    // destructor's after a test has waited itself.
    if (!status_) {
      int status = 0;
      waitpid(pid_, &status, 0);
      status_ = status;
    }
    return *status_;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  std::FILE* output_ = nullptr;
  // Empty until the program has been reaped. From then on its process number may belong to
  // another, so the destructor sends no signal.
  std::optional<int> status_;
};

// What a finished program left behind. `status` is the plain exit status, unlike the raw one from
// `Running::Wait`.
struct Outcome {
  int status = 0;
  std::string out;
  std::string errors;
};

class CommandLine : public testing::Test {
 protected:
  /// Runs a program from another folder than its own, with no display.
  Outcome Run(const std::string& command, const std::string& input = {}) {
    // The temporary stream closes at the end of this statement, so the input is complete before
    // the shell opens it.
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
    // The closing "-" makes the driver read its script from standard input, so `options` have to
    // come before it.
    return Run("wrigglet-drive --data-dir data " + options + " -", script);
  }

  /// The command that starts one of the programs beside the test, in the test's folder, with no
  /// display and no sound.
  std::string Beside(const std::string& program) const {
    const auto programs = std::filesystem::canonical("/proc/self/exe").parent_path();
    // `exec` puts the program in the shell's place, under the same process number. Without it, a
    // signal from `Running` would hit the shell and not the program.
    return fmt::format(
        "cd '{}' && exec env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
        "SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$PWD '{}'/{} 2>errors",
        folder_.path.string(), programs.string(), program);
  }

  /// A player who is past every tutorial.
  void StartPastTheTutorials() const {
    std::filesystem::create_directories(data_);
    std::ofstream(data_ / "save.json")
        << R"({"isTutorialOver": 1, "isRvTutorialOver": 1, "isMaggotTutorialOver": 1, )"
           R"("rateUsDone": 1})";
  }

  TempFolder folder_;
  // Built from `folder_`, so it must be declared after it.
  std::filesystem::path data_ = folder_.path / "data";
};

// Status 2 stands for a mistake in the command line or the script, and 1 for something that failed
// while running. Scripts are expected to be checked before they start: the one with `jump` begins
// with `see`, and yet nothing may be printed.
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
  // Holds the folder until the test ends, so the driver finds it taken.
  const DataFolder first(folder_.path / "data");
  const Outcome second = Drive("see");
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.out, "");
  EXPECT_THAT(second.errors, HasSubstr("another"));
}

TEST_F(CommandLine, ASeedAndAScriptGiveTheSameGameEveryTime) {
  const auto play = [this](int seed) {
    // A save left by the previous run would change the next one.
    std::filesystem::remove_all(folder_.path / "data");
    return Drive("play 60\nmonkey 120\nsee",
                 fmt::format("--seed {} --clock '2030-01-15 12:00:00'", seed))
        .out;
  };
  const std::string first = play(5);
  EXPECT_EQ(play(5), first);
  // Shows that the seed matters; if it did not, the comparison above would prove little.
  EXPECT_NE(play(6), first);
}

TEST_F(CommandLine, ARestartKeepsProgressAndPaysForTheTimeAway) {
  using nlohmann::json;
  const json before = json::parse(Drive("play 90\nsee", "--clock '2030-01-15 12:00:00'").out);
  // Runs on the same folder without clearing it, with the clock 11 minutes 30 seconds further on.
  const json after = json::parse(Drive("see\n", "--clock '2030-01-15 12:11:30'").out);
  EXPECT_GT(before["store"]["CatItemsEaten"], 10);
  for (const char* key : {"CatItemsEaten", "playerCurrency", "NumberTapped0", "SpeedTapped0"}) {
    // `at` throws on a missing key, so two absent values cannot pass as equal.
    EXPECT_EQ(after["store"].at(key), before["store"].at(key)) << key;
  }
  EXPECT_TRUE(after["store"].contains("offlineCells"));
}

TEST_F(CommandLine, AKillWhileTheDriverWaitsForALineLosesNoProgressNoLogAndNoTime) {
  StartPastTheTutorials();
  json seen;
  {
    Running driver(Beside("wrigglet-drive --data-dir data --clock '2030-01-15 12:00:00' -"));
    driver.Send("wait 600\nsee\n");
    // Blocks until `see` has printed, so the kill cannot come before the wait is over. The input
    // stays open, which keeps the driver waiting for another line.
    seen = json::parse(driver.ReadLine());
    // The program at the other end thinks over what it saw.
    std::this_thread::sleep_for(3s);
    driver.Signal(SIGKILL);
    // Proves that the signal ended the driver and that it had not already exited by itself.
    EXPECT_TRUE(WIFSIGNALED(driver.Wait()));
  }
  EXPECT_EQ(json::parse(ReadFile(data_ / "save.json")), seen["store"]);
  EXPECT_THAT(ReadFile(data_ / "wrigglet.log"),
              AllOf(HasSubstr("Game continue with"), HasSubstr("StartCat")));

  // Back 20 s after the end, by the driver's clock, which follows the game's time. The time away
  // counts from the last save, which came with the last change the game made.
  const int later = static_cast<int>(seen["time"].get<double>()) + 20;
  int hour = 0;
  int minute = 0;
  int second = 0;
  ASSERT_EQ(std::sscanf(seen["store"]["lastDateTime"].get<std::string>().c_str(),
                        "01/15/2030 %d:%d:%d", &hour, &minute, &second),
            3);
  // Seconds since the driver's start at 12:00:00, the same scale as `later`. A save at 12:09:50
  // gives 590.
  const int savedAt = (hour - 12) * 3600 + minute * 60 + second;
  // `later - 20` is the moment of `see`, so the save must be less than 30 s older. If `see` came
  // at 600, `later` is 620 and the save must lie after 570.
  EXPECT_GT(savedAt, later - 20 - 30) << "renewed while the level played";
  const json back = json::parse(
      Drive("until videoBtn 10\nsee", fmt::format("--clock '2030-01-15 {:02}:{:02}:{:02}'",
                                                  12 + later / 3600, later / 60 % 60, later % 60))
          .out);
  // With a save at 590 and a return at 620, which the clock option writes as 12:10:20, the screen
  // must show 00:00:30.
  const int away = later - savedAt;
  EXPECT_EQ(back["texts"]["offlineTimeTxt"].get<std::string>(),
            fmt::format("00:{:02}:{:02}", away / 60, away % 60));
}

TEST_F(CommandLine, AClosedTerminalEndsTheGameAsSigtermDoes) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    // The save of the previous signal's run would make `isPlaying` true before this game has
    // started.
    std::filesystem::remove_all(data_);
    Running game(Beside("wrigglet --data-dir data --size 135x240"));
    // The first level notes the time.
    const auto isPlaying = [&] {
      return FileExists(data_ / "save.json") &&
             ReadFile(data_ / "save.json").find("lastDateTime") != std::string::npos;
    };
    // Waits at most 600 times 100 ms, about a minute, for the first level.
    for (int tries = 0; tries < 600 && !isPlaying(); ++tries) std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(isPlaying());
    game.Signal(signal);
    const int status = game.Wait();
    // A normal exit with status 0 means that the game handled the signal; the signal's default
    // action would have killed it.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_THAT(ReadFile(data_ / "save.json"), HasSubstr(R"("doShowOffline": 1)")) << "no pause";
  }
}

}  // namespace
}  // namespace wrigglet
