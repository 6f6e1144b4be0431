/*
 * Runs SaveFile on real files in a temporary folder and checks what is then on disk, in the
 * settings and in the log. Building a SaveFile loads the save, or failing that its backup, into a
 * StoredSettings; changes made there reach the disk through Poll, which is handed made-up clock
 * times, or through Flush. Trouble is brought about by writing broken bytes, by capping the size
 * of files, and by killing a forked writer in the middle of its work.
 */
#include "engine/store/save_file.h"

#include <array>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/files.h"
#include "engine/store/save_format.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it lasts, every write stops after a few bytes.
class FullDisk {
 public:
  // Going over the size limit raises SIGXFSZ, which by default kills the process. Ignored, it lets
  // the write fail with an error instead.
  FullDisk() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit_);
    // Only the soft limit drops. The hard limit stays as it was, since an ordinary process that
    // lowered it could not raise it again in the destructor.
    const rlimit tiny{5, oldLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    // The limit goes back before the handler does, so that no write can meet the tiny limit while
    // the signal is deadly.
    setrlimit(RLIMIT_FSIZE, &oldLimit_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  void (*oldHandler_)(int);
  rlimit oldLimit_{};
};

class SaveFileTest : public testing::Test {
 protected:
  // Gives -1 for a missing file, which no test here stores as coins. A file without an int under
  // "coins" throws.
  static int CoinsIn(const fs::path& file) {
    return FileExists(file) ? std::get<int>(ReadSave(file).at("coins")) : -1;
  }

  /// Polls, with the clock held at `time`, until `file` holds `coins`.
  static bool Reaches(SaveFile& save, SaveFile::Clock::duration time, const fs::path& file,
                      int coins) {
    // Gives up after 20000 sleeps of 1 ms, so no sooner than 20 real seconds. The sleeps let time
    // pass for the disk, not for the save's own clock.
    for (int tries = 0; tries < 20000 && CoinsIn(file) != coins; ++tries) {
      save.Poll(SaveFile::Clock::time_point(time));
      std::this_thread::sleep_for(1ms);
    }
    return CoinsIn(file) == coins;
  }

  // Must be declared before `path` and `backup`, which are built from it.
  TempFolder folder;
  fs::path path = folder.path / "save.json";
  fs::path backup = folder.path / "save.json.bak";
  StoredSettings store;
};

TEST_F(SaveFileTest, SavesWithinASecondAndBacksUpAtLaunchAndEveryMinute) {
  // The stream is a temporary and closes at the semicolon, so the text is in the file before
  // SaveFile reads it.
  std::ofstream(path) << R"({"coins": 1})";
  SaveFile save(path, store);
  EXPECT_TRUE(Reaches(save, 0s, backup, 1));

  store.SetInt("coins", 2);
  // At 900 ms the clock has not reached a full second, yet the change must be written. The backup
  // still holds 1 after that and after a Flush, and takes the 2 only once the clock shows 60 s.
  EXPECT_TRUE(Reaches(save, 900ms, path, 2));
  save.Flush();
  EXPECT_EQ(CoinsIn(backup), 1);
  EXPECT_TRUE(Reaches(save, 60s, backup, 2));

  store.SetInt("coins", 3);
  // No Poll follows the change: Flush alone must have written it by the time it returns.
  save.Flush();
  EXPECT_EQ(CoinsIn(path), 3);
}

TEST_F(SaveFileTest, ADamagedSaveIsSetAsideAndTheBackupUsed) {
  // In turn: an empty file, an object cut short, JSON that is no object, very deep nesting, and
  // zero bytes. They differ from one another so that the set-aside files can be told apart at the
  // end.
  const std::vector<std::string> damages = {"", R"({"coins": 9)", "[]", std::string(9999, '['),
                                            std::string(64, '\0')};
  // Written once, outside the loop, so the same backup has to survive and serve all five rounds.
  std::ofstream(backup) << R"({"coins": 5})";
  for (const std::string& damage : damages) {
    const LogCapture log;
    std::ofstream(path) << damage;
    StoredSettings loaded;
    SaveFile(path, loaded).Flush();
    EXPECT_EQ(CoinsIn(path), 5);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Using the backup")));
  }

  std::vector<std::string> setAside;
  // Whatever else lies in the folder must be exactly the five damaged texts: none overwrote an
  // earlier one, and no draft was left lying about.
  for (const auto& file : fs::directory_iterator(folder.path)) {
    if (file != path && file != backup) setAside.push_back(ReadFile(file));
  }
  EXPECT_THAT(setAside, testing::UnorderedElementsAreArray(damages));
}

TEST_F(SaveFileTest, WithNoGoodCopyANewGameStartsAndBothFilesAreKept) {
  const LogCapture log;
  std::ofstream(path) << "one";
  std::ofstream(backup) << "two";
  SaveFile(path, store).Flush();
  EXPECT_THAT(ReadSave(path), IsEmpty());
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("new game")));
  EXPECT_EQ(ReadFile(folder.path / "save.json.damaged"), "one");
  EXPECT_EQ(ReadFile(folder.path / "save.json.bak.damaged"), "two");
}

TEST_F(SaveFileTest, ABadByteInATextCostsOnlyThatValueInTheSaveOrInTheBackup) {
  const fs::path played = fs::path(WRIGGLET_TEST_SAVES) / "finished.json";
  const std::string whole = ReadFile(played);
  const StoredValues values = ReadSave(played);
  int texts = 0;
  for (const auto& [key, value] : values) {
    if (!std::holds_alternative<std::string>(value)) continue;
    ++texts;
    const std::string quoted = '"' + key + '"';
    const std::string start = quoted + ": \"";
    std::string damaged = whole;
    // Puts a byte that UTF-8 never uses at the front of the text. The search relies on the played
    // save having one space after the colon.
    damaged.insert(damaged.find(start) + start.size(), "\xff");
    StoredValues expected = values;
    expected.erase(key);

    for (const fs::path& file : {path, backup}) {
      SCOPED_TRACE(key + " in " + file.filename().string());
      // Only one of the two files exists in each round. With the damaged one as backup, the save
      // itself is missing, hence the second warning.
      fs::remove(path);
      fs::remove(backup);
      std::ofstream(file) << damaged;
      const LogCapture log;
      StoredSettings loaded;
      SaveFile(path, loaded).Flush();
      EXPECT_EQ(loaded.Snapshot(), expected);
      const auto namesTheKey = AllOf(HasSubstr(quoted), HasSubstr("not valid UTF-8"));
      if (file == path) {
        EXPECT_THAT(log.Warnings(), ElementsAre(namesTheKey));
      } else {
        EXPECT_THAT(log.Warnings(), ElementsAre(namesTheKey, HasSubstr("Using the backup")));
      }
    }
  }
  // Keeps the loop from passing without having tried anything. The number is that of the texts in
  // finished.json and changes with that file.
  EXPECT_EQ(texts, 48);
}

TEST_F(SaveFileTest, ADamagedSaveThatCannotBeMovedIsNotOverwritten) {
  const LogCapture log;
  // There is room in this name for the ending of a draft, and none for that of a damaged file.
  const fs::path stuck = folder.path / std::string(250, 's');
  // Where a name may have 255 bytes, 250 and the 8 of ".damaged" are too many, so the file cannot
  // be set aside under that name.
  std::ofstream(stuck) << "precious";
  SaveFile(stuck, store).Flush();
  EXPECT_EQ(ReadFile(stuck), "precious");
}

TEST_F(SaveFileTest, AFullDiskWarnsOnceKeepsTheLastSaveAndIsTriedAgain) {
  const LogCapture log;
  std::ofstream(path) << R"({"coins": 1})";
  SaveFile save(path, store);
  {
    const FullDisk full;
    // Three saves fail in a row, but only one warning is expected.
    for (int coins = 2; coins <= 4; ++coins) {
      store.SetInt("coins", coins);
      save.Flush();
    }
  }
  EXPECT_EQ(CoinsIn(path), 1);
  // Nothing is changed after the disk has room again: the 4 from the last failed save must still
  // be waiting to be written.
  EXPECT_TRUE(Reaches(save, 0s, path, 4));
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Cannot save")));
}

constexpr int kPurchaseKeys = 300;

/// Changes every key together and saves, over and over. It writes to `pipe` as it begins.
[[noreturn]] void SaveForEver(const fs::path& path, int pipe) {
  StoredSettings store;
  SaveFile save(path, store);
  // Sent after the load, so the parent's delay is spent on saving. _exit leaves at once, without
  // the exit handlers inherited from the test program.
  if (write(pipe, "!", 1) != 1) _exit(1);
  // Each turn moves the clock by 20 s, so the backup of each minute also falls due and may be hit
  // by the kill.
  for (SaveFile::Clock::time_point now;; now += 20s) {
    // Counts on from the loaded save, so purchases keep rising from one killed writer to the next.
    const int purchase = store.GetInt("0") + 1;
    for (int key = 0; key < kPurchaseKeys; ++key) store.SetInt(std::to_string(key), purchase);
    save.Poll(now);
    save.Flush();
  }
}

void KillAWriterAfter(const fs::path& path, std::chrono::microseconds delay) {
  std::array<int, 2> ends{};
  ASSERT_EQ(pipe(ends.data()), 0);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) SaveForEver(path, ends[1]);
  // With the parent's writing end closed, a child that dies early makes the read return 0 instead
  // of waiting for ever.
  close(ends[1]);
  char begun = 0;
  EXPECT_EQ(read(ends[0], &begun, 1), 1);
  close(ends[0]);
  std::this_thread::sleep_for(delay);
  kill(writer, SIGKILL);
  // Once this returns the writer is gone, and the files can no longer change under the reader.
  waitpid(writer, nullptr, 0);
}

TEST_F(SaveFileTest, AWriterKilledAtAnyMomentLeavesAWholeSave) {
  const LogCapture log;
  for (int key = 0; key < kPurchaseKeys; ++key) store.SetInt(std::to_string(key), 0);
  ReplaceFile(path, SaveText(store.Snapshot()));

  // The fixed seed gives the same delays, from 0 to 19999 microseconds, in each run.
  std::minstd_rand random(1);
  int purchase = 0;
  for (int round = 0; round < 200; ++round) {
    KillAWriterAfter(path, std::chrono::microseconds(random() % 20000));
    StoredSettings loaded;
    const SaveFile save(path, loaded);
    ASSERT_THAT(log.Warnings(), IsEmpty());
    // A smaller number than in the round before would mean that a finished save was lost. A
    // missing key gives -1 and fails too.
    ASSERT_GE(loaded.GetInt("0", -1), purchase);
    purchase = loaded.GetInt("0");
    for (int key = 0; key < kPurchaseKeys; ++key) {
      // All 300 keys were set to one number before saving, so a mixture would be a save written in
      // part.
      ASSERT_EQ(loaded.GetInt(std::to_string(key), -1), purchase);
    }
    if (FileExists(backup)) {
      ASSERT_EQ(ReadSave(backup).size(), kPurchaseKeys);
    }
  }
  // If no writer ever got as far as saving, the checks above would hold without meaning anything.
  EXPECT_GT(purchase, 0);
}

}  // namespace
}  // namespace wrigglet
