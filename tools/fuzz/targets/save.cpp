// Any text as the save. What is accepted must come back the same from the next save, and every
// text in it must be safe to read as an amount, a list or a date.
#include "core/stored.h"
#include "engine/store/files.h"
#include "engine/store/save_format.h"
#include "engine/world/world.h"
#include "fuzz/harness.h"

namespace wrigglet {
namespace {

template <class... Types>
void ReadAndWriteAs(const std::string& key, const std::string& text) {
  const auto use = [&]<class T>(Stored<T> value) {
    World::Current().Service<StoredSettings>().SetString(key, text);
    value = value.Get();
  };
  (use(Stored<Types>(key, Types{})), ...);
}

}  // namespace

void Fuzz(std::string_view input) {
  StoredValues values;
  try {
    values = ReadSave(ScratchFile("save.json", input));
  } catch (const FileError&) {
    return;
  }
  Require(ReadSave(ScratchFile("next.json", SaveText(values))) == values, "a save reads back");

  const World world(kFuzzSeed, [] { return kFuzzClock; });
  for (const auto& [key, value] : values) {
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr) continue;
    ReadAndWriteAs<IdleCurrency, LocalTime, std::vector<int>, std::vector<bool>,
                   std::vector<float>>(key, *text);
    IdleCurrency::FromStoredText(*text).value_or(0).ToShortString();
  }
}

}  // namespace wrigglet
