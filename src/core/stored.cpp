/*
 * Carries stored values between their C++ types and the key-value store. A read works out the key,
 * asks StoredKey whether its content has changed, parses through the type's Codec only if so, and
 * otherwise reuses the last parse. A write goes straight to the store and leaves the cache alone;
 * the next read notices through the store's revision.
 */
#include "core/stored.h"

#include <set>

#include "core/date_text.h"
#include "core/state/list_text.h"
#include "engine/base/log.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

/// How a type is kept: as which of the store's types (`Raw`), and the way there and back.
template <class T>
struct Codec {
  using Raw = T;
  static std::optional<T> Decode(const T& raw) { return raw; }
  static T Encode(T value) { return value; }
};

template <>
struct Codec<bool> {
  using Raw = int;
  static std::optional<bool> Decode(int raw) { return raw != 0; }
  static int Encode(bool value) { return value ? 1 : 0; }
};

// Raw and Encode come from the plain flag and only Decode differs: a stored 2 is false here but
// true there.
template <>
struct Codec<OnlyOneIsTrue> : Codec<bool> {
  static std::optional<bool> Decode(int raw) { return raw == 1; }
};

// kDecode may return a bare value instead of an optional, as DataSplitBool does, because Parse
// assigns the result to an optional.
template <auto kDecode, auto kEncode>
struct TextCodec {
  using Raw = std::string;
  static constexpr auto Decode = kDecode;
  static constexpr auto Encode = kEncode;
};

template <>
struct Codec<std::vector<int>> : TextCodec<DataSplitInt, ParsedDataInt> {};
template <>
struct Codec<std::vector<bool>> : TextCodec<DataSplitBool, ParsedDataBool> {};
template <>
struct Codec<std::vector<float>> : TextCodec<DataSplitFloat, ParsedDataFloat> {};
template <>
struct Codec<LocalTime> : TextCodec<ParseDateTime, DateTimeText> {};

template <>
struct Codec<IdleCurrency> {
  using Raw = std::string;
  static std::optional<IdleCurrency> Decode(const std::string& raw) {
    const auto amount = IdleCurrency::FromStoredText(raw);
    if (!amount && raw.find('-') != std::string::npos) LogInfo("Caught Exception --> {}", raw);
    return amount;
  }
  static std::string Encode(IdleCurrency amount) { return amount.ToStoredText(); }
};

// Call this after Refresh, since it looks at the cached value. An absent key gives nothing without
// a warning; a value of another type than Raw leaves `raw` null and does warn.
template <class T, class Encoding>
std::optional<T> Parse(StoredKey& key) {
  using Raw = typename Codec<Encoding>::Raw;
  if (!key.Value()) return std::nullopt;
  const Raw* raw = std::get_if<Raw>(&*key.Value());
  if constexpr (std::is_same_v<Raw, std::string>) {
    // Empty text counts as no value, so a list stored empty reads as its default.
    if (raw && raw->empty()) return std::nullopt;
  }
  std::optional<T> value;
  if (raw) value = Codec<Encoding>::Decode(*raw);
  // An amount that does not parse has its own line in the log.
  if (!value && !(raw && std::is_same_v<T, IdleCurrency>)) key.WarnOnce();
  return value;
}

// The type that Encode returns picks the overload: a flag is stored as an int, a list as text.
void Write(StoredKey& key, int raw) { key.Store().SetInt(key.Text(), raw); }
void Write(StoredKey& key, float raw) { key.Store().SetFloat(key.Text(), raw); }
void Write(StoredKey& key, const std::string& raw) { key.Store().SetString(key.Text(), raw); }

}  // namespace

// `text_` is copied from `name_`, so `name_` must stay declared before it. The bare name matches
// the empty `affixes_`, which lets Text skip the rebuild until a scope gives something else.
StoredKey::StoredKey(std::string name, KeyScope scope)
    : store_(World::Current().Service<StoredSettings>()),
      name_(std::move(name)),
      scope_(scope),
      text_(name_) {}

const std::string& StoredKey::Text() {
  if (scope_ == nullptr) return text_;
  if (const KeyAffixes affixes = scope_(); affixes != affixes_) {
    affixes_ = affixes;
    text_.assign(affixes.prefix).append(name_);
    if (affixes.suffix) text_ += std::to_string(*affixes.suffix);
    // The cached value belongs to the former key. Forgetting the revision makes Refresh look up
    // the new key even if the store itself has not changed.
    storeRevision_.reset();
  }
  return text_;
}

bool StoredKey::Refresh() {
  const std::string& key = Text();
  if (storeRevision_ == store_.Revision()) return false;
  storeRevision_ = store_.Revision();

  const StoredValue* current = store_.Find(key);
  // Clears the cache, and reports a change only if there was a value to lose.
  if (current == nullptr) return std::exchange(value_, std::nullopt).has_value();
  // The revision also moves when other keys are written; an equal value needs no new parse.
  if (value_ == *current) return false;
  value_ = *current;
  return true;
}

void StoredKey::WarnOnce() const {
  struct Reported : std::set<std::string> {};
  // The set belongs to the world, so values that share a key share one warning.
  if (World::Current().Service<Reported>().insert(text_).second) {
    LogWarning("The saved value of \"{}\" makes no sense; its default is used", text_);
  }
}

template <class T, class Encoding>
typename Stored<T, Encoding>::Result Stored<T, Encoding>::Get() const {
  // Must come before Refresh, because the hook may write this very key, as MoveOlderEarning does.
  if (rules_.beforeRead) rules_.beforeRead();
  if (key_.Refresh()) parsed_ = Parse<T, Encoding>(key_);

  // Assigning to `result_` reuses its room, so a list is not allocated again.
  if (parsed_) {
    result_ = *parsed_;
  } else if (default_.compute) {
    result_ = default_.compute();
  } else {
    result_ = default_.value;
  }
  // Mending touches `result_` and not `parsed_`, so each read starts again from the stored value
  // or the default.
  if (rules_.mend) rules_.mend(result_);
  return result_;
}

template <class T, class Encoding>
void Stored<T, Encoding>::Set(T value) {
  // The hook may change `value`, and what it leaves is what gets stored. The read-side mend is not
  // applied here.
  if (rules_.beforeWrite) rules_.beforeWrite(value);
  Write(key_, Codec<Encoding>::Encode(value));
  // Runs after the store has the value, so handlers that read it back see the new one.
  if (rules_.afterWrite) rules_.afterWrite();
}

template <class T, class Encoding>
bool Stored<T, Encoding>::Exists() const {
  // Refresh reports a change only once, so the parse must happen here too; otherwise the next Get
  // would keep the old `parsed_`.
  if (key_.Refresh()) parsed_ = Parse<T, Encoding>(key_);
  // True even for a value that does not parse; IsUsable tells the two apart.
  return key_.Value().has_value();
}

template <class T, class Encoding>
void Stored<T, Encoding>::Delete() {
  key_.Store().DeleteKey(key_.Text());
}

void IdleCurrency::SetIdleCurrency(std::string key, IdleCurrency amount) {
  // This temporary has no rules, so no hook runs. Its default of 0 is never read.
  Stored<IdleCurrency>(std::move(key), 0).Set(amount);
}

IdleCurrency IdleCurrency::GetIdleCurrency(std::string key, IdleCurrency fallback) {
  return Stored<IdleCurrency>(std::move(key), fallback).Get();
}

// The member bodies are visible only here, so each pair of type and encoding in use needs a line,
// or linking fails.
template class Stored<int>;
template class Stored<float>;
template class Stored<bool>;
template class Stored<bool, OnlyOneIsTrue>;
template class Stored<std::string>;
template class Stored<IdleCurrency>;
template class Stored<LocalTime>;
template class Stored<std::vector<int>>;
template class Stored<std::vector<bool>>;
template class Stored<std::vector<float>>;

}  // namespace wrigglet
