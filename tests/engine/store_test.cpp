/*
 * Checks the parts that saving rests on: settings in memory, their text form, the JSON reader, the
 * reading of files and the lock on the data folder. The common rule is that a bad value costs only
 * itself and is warned of, while a text or file that cannot be used as a whole throws FileError.
 * Messages may name keys and places but not the values.
 */
#include <cmath>
#include <fstream>
#include <limits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/store/data_folder.h"
#include "engine/store/json.h"
#include "engine/store/save_format.h"
#include "engine/store/stored_settings.h"
#include "support/test_world.h"

namespace wrigglet {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(StoredSettings, OnlyARealChangeRaisesTheRevision) {
  StoredSettings store;
  store.SetInt("n", 1);
  store.SetString("s", "a");
  const auto before = store.Revision();
  // Storing an equal value, deleting an absent key and reading with a default all leave the
  // revision alone, and the default is not stored.
  store.SetInt("n", 1);
  store.SetString("s", "a");
  store.DeleteKey("absent");
  EXPECT_EQ(store.GetInt("absent", 7), 7);
  EXPECT_FALSE(store.HasKey("absent"));
  EXPECT_EQ(store.Revision(), before);

  store.SetInt("n", 2);
  store.SetFloat("n", 2);
  store.DeleteKey("s");
  // Three changes: 1 to 2, the int 2 to the float 2, and the deletion. A change of type counts
  // even when the number is equal.
  EXPECT_EQ(store.Revision(), before + 3);
  EXPECT_EQ(store.Snapshot(), (StoredValues{{"n", 2.0F}}));
}

TEST(StoredSettings, WrongTypesAndNonFiniteFloatsWarnOnceAndHarmNothing) {
  const LogCapture log;
  StoredSettings store;
  store.SetString("level", "three");
  store.SetFloat("timer", 1.5F);
  // Each of the two mistakes is made three times but may be logged only once.
  for (const float bad : {NAN, INFINITY, -INFINITY}) {
    EXPECT_EQ(store.GetInt("level", 1), 1);
    store.SetFloat("timer", bad);
  }
  EXPECT_EQ(store.GetString("level"), "three");
  EXPECT_EQ(store.GetFloat("timer"), 1.5F);
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("level"), HasSubstr("timer")));
}

TEST(SaveFormat, EveryValueComesBackWithItsType) {
  const TempFolder folder;
  // Types must survive as well as values: 3.0F may not come back as an int, nor "12" as a number.
  // The last text holds brackets and 1e999, which mean nothing inside a string.
  const StoredValues values{
      {"int", std::numeric_limits<int>::min()},
      {"whole float", 3.0F},
      {"tenth", 0.1F},
      {"round", 1e20F},
      {"largest", std::numeric_limits<float>::max()},
      {"smallest", std::numeric_limits<float>::denorm_min()},
      {"digits", "12"},
      {"\"odd\"\n", "caf\u00e9 \\ \"[[1e999\"\t"},
  };
  ReplaceFile(folder.path / "save", SaveText(values));
  EXPECT_EQ(ReadSave(folder.path / "save"), values);

  // The bad byte is replaced by U+FFFD as the text is made, so the value is kept when read, where
  // the raw byte would cost the whole member.
  ReplaceFile(folder.path / "save", SaveText({{"text", "a\xff"}}));
  EXPECT_EQ(ReadSave(folder.path / "save"), (StoredValues{{"text", "a\ufffd"}}));
}

TEST(SaveFormat, ValuesOfNoUsableTypeCostOnlyThemselves) {
  const LogCapture log;
  const TempFolder folder;
  // 2147483648 is one more than the largest int, and 1e39 is beyond a float. 1e999 is beyond even
  // a double and comes back as text. One warning names all five members left out.
  std::ofstream(folder.path / "save")
      << R"({"a": 2147483648, "b": 1e39, "c": [1], "d": null, "e": true, "huge": 1e999, "ok": 4})";
  EXPECT_EQ(ReadSave(folder.path / "save"), (StoredValues{{"huge", "1e999"}, {"ok", 4}}));
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr(R"("a", "b", "c", "d", "e")")));
}

TEST(Json, HostileTextIsRefusedWithItsPlaceAndIsNeverQuoted) {
  using namespace std::string_literals;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "file:1:1: not valid"},
      {"{\n \"key\": \"secret", "file:2:16: not valid"},
      {"{\"a\": \"secret\xff\",\n \xff}", "file:2:2: not valid"},
      {"{\"a\": \"secret\\", "not valid"},
      {"{\"a\": 1}\0secret"s, "not valid"},
      {"{\"a\":" + std::string(200000, '[') + std::string(200000, ']') + "}", "nested too deeply"},
      {"[\"secret\"]", "not a JSON object"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { ParseJsonObject(test.first, "file"); },
                ThrowsMessage<FileError>(AllOf(HasSubstr(test.second), Not(HasSubstr("secret")))));
  }
}

TEST(Json, TextThatIsNotUtf8SpoilsOnlyTheMemberThatHoldsIt) {
  // Each holds one member that must be left out, "bad", among others that must stay.
  const std::vector<std::string> cases = {
      "{\"bad\": \"secret\xff\"}",
      "{\"bad\": \"secret\xc3\x28\"}",
      "{\"bad\": \"over\xc0\xaflong\"}",
      "{\"bad\": \"surrogate \xed\xa0\x80\"}",
      "{\"bad\": \"beyond \xf4\x90\x80\x80\"}",
      "{\"bad\": \"cut \xe2\x82\"}",
      "{\"bad\": \"alone \\ud83d\"}",
      "{\"bad\": \"alone \\udc1b\\ud83d\"}",
      "{\"bad\": {\"rows\": [1, \"\xff\"]}}",
      "{\"bad\": {\"\xff\": 1}}",
      "{\"bad\": 1, \"b\\u0061d\": \"\xff\"}",
      "{\"good\": \"\xff\", \"good\": 1, \"bad\": \"\\\"\xff\"}",
      "{\"\xff\": 1, \"bad\": \"\xff\"}",
  };
  // The same caterpillar comes in twice, once as an escaped surrogate pair and once as raw bytes,
  // and both must give the same character.
  const nlohmann::json kept = {{"good", 1}, {"text", "caf\u00e9 \U0001f41b \U0001f41b"}};
  for (const std::string& text : cases) {
    SCOPED_TRACE(testing::PrintToString(text));
    const LogCapture log;
    const std::string others = R"({"good": 1, "text": "caf\u00e9 \ud83d\udc1b )"
                               "\xf0\x9f\x90\x9b\", ";
    const nlohmann::json object = ParseJsonObject(others + text.substr(1), "file");
    EXPECT_EQ(object, kept);
    EXPECT_THAT(log.Warnings(),
                ElementsAre(AllOf(HasSubstr("file: "), HasSubstr("\"bad\""),
                                  Not(HasSubstr("\"good\"")), Not(HasSubstr("secret")))));
  }
}

TEST(Files, WhatWouldNeverEndIsNotRead) {
  const TempFolder folder;
  // Opening a pipe that has no writer would normally block for ever.
  ASSERT_EQ(mkfifo((folder.path / "pipe").c_str(), 0600), 0);
  std::ofstream(folder.path / "huge") << "{";
  std::filesystem::resize_file(folder.path / "huge", std::uintmax_t{1} << 30);
  // Joining an absolute path such as /dev/zero to the folder gives just that absolute path.
  for (const char* name : {"pipe", "huge", "/dev/zero", ".", "missing"}) {
    EXPECT_THROW(ReadFile(folder.path / name), FileError) << name;
  }
}

TEST(DataFolder, AdmitsOneInstanceAtATime) {
  const TempFolder temp;
  const auto path = temp.path / "new" / "data";
  {
    const DataFolder first(path);
    // The braces matter: with parentheses the statement would declare a variable called `path`.
    EXPECT_THAT([&] { DataFolder{path}; }, ThrowsMessage<FileError>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(DataFolder{path});
  // Nothing can be created beneath /dev/null, as it is no folder, yet that must not throw.
  EXPECT_NO_THROW(DataFolder{"/dev/null/impossible"});
}

}  // namespace
}  // namespace wrigglet
