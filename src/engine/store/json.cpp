#include "engine/store/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace wrigglet {
namespace {

/// Copying or printing a value recurses, so nesting without a limit could overflow the stack.
constexpr int kMaxDepth = 32;

[[noreturn]] void Fail(std::string_view source, std::string_view text, std::size_t offset,
                       std::string_view reason) {
  const std::string_view before = text.substr(0, offset);
  const auto line = std::ranges::count(before, '\n') + 1;
  const std::size_t lineStart = before.rfind('\n') + 1;
  throw FileError(fmt::format("{}:{}:{}: {}", source, line, before.size() - lineStart + 1, reason));
}

/// The string, number or single other character at the front of `text`.
std::string_view FirstToken(std::string_view text) {
  if (text.front() == '"') {
    std::size_t end = 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    return text.substr(0, end + 1);
  }
  return text.substr(0, std::max<std::size_t>(1, text.find_first_not_of("0123456789+-.eE")));
}

bool OverflowsDouble(std::string_view token) {
  if (token.size() < std::string_view("2e308").size() || token.front() == '"') return false;
  return std::isinf(std::strtod(std::string(token).c_str(), nullptr));
}

/// The length of the well-formed UTF-8 character at the front of `text`, or 0 if there is none.
std::size_t CharacterLength(std::string_view text) {
  const auto byte = [&](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  // What the second byte may be depends on the first: this keeps out overlong forms, surrogates
  // and whatever lies beyond U+10FFFF.
  std::size_t length = 0;
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

/// The code unit of the escape "\uXXXX" at the front of `text`.
std::optional<unsigned> EscapedUnit(std::string_view text) {
  constexpr std::size_t kLength = std::string_view("\\uXXXX").size();
  if (text.size() < kLength || !text.starts_with("\\u")) return std::nullopt;
  const std::string_view digits = text.substr(2, 4);
  unsigned unit = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), unit, 16);
  if (error != std::errc() || end != digits.end()) return std::nullopt;
  return unit;
}

bool IsSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
bool IsLeadingSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrailingSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// Appends the string token to `out` with a replacement character for each byte that is not UTF-8
/// and each half of a surrogate pair that stands alone, and returns whether there were none.
bool AppendMended(std::string_view token, std::string& out) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  constexpr std::size_t kEscapeLength = 6;
  bool isText = true;
  for (std::size_t offset = 0; offset < token.size();) {
    const std::string_view rest = token.substr(offset);
    std::size_t length = 0;
    if (rest.front() == '\\') {
      const std::optional<unsigned> unit = EscapedUnit(rest);
      const std::optional<unsigned> next =
          EscapedUnit(rest.substr(std::min(kEscapeLength, rest.size())));
      if (unit && IsLeadingSurrogate(*unit) && next && IsTrailingSurrogate(*next)) {
        length = 2 * kEscapeLength;
      } else if (unit && IsSurrogate(*unit)) {
        out += "\\ufffd";
        offset += kEscapeLength;
        isText = false;
        continue;
      } else {
        length = std::min<std::size_t>(2, rest.size());
      }
    } else {
      length = CharacterLength(rest);
    }
    if (length == 0) {
      out += kReplacement;
      offset += 1;
      isText = false;
    } else {
      out += rest.substr(0, length);
      offset += length;
    }
  }
  return isText;
}

/// What a string token stands for, if the parser will take it; if not, the parse fails anyway.
std::string Unquoted(std::string_view token) {
  if (token.size() >= 2 && token.find('\\') == std::string_view::npos) {
    return std::string(token.substr(1, token.size() - 2));
  }
  try {
    return nlohmann::json::parse(token).get<std::string>();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

struct Defused {
  std::string text;
  /// The keys of the outermost object whose key or value holds text that is not UTF-8.
  std::set<std::string, std::less<>> spoiled;
};

/// Checks the depth, quotes the numbers over which the parser would reject the whole text, and
/// mends the strings that would: the members that hold them are noted, to be left out.
Defused Defuse(std::string_view text, std::string_view source) {
  Defused defused;
  int depth = 0;
  bool atKey = false;
  std::string key;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::string_view token = FirstToken(text.substr(offset));
    if (token == "{" || token == "[") ++depth;
    if (token == "}" || token == "]") --depth;
    if (depth > kMaxDepth) Fail(source, text, offset, "nested too deeply");
    // The parser would take a zero byte for the end of the text.
    if (token.front() == '\0') Fail(source, text, offset, "not valid JSON");
    if (depth == 1 && (token == "{" || token == ",")) atKey = true;

    if (token.front() == '"') {
      const std::size_t start = defused.text.size();
      const bool isText = AppendMended(token, defused.text);
      if (depth == 1 && std::exchange(atKey, false)) {
        key = Unquoted(std::string_view(defused.text).substr(start));
        // Of two equal keys the parser keeps the later.
        if (isText) {
          defused.spoiled.erase(key);
        } else {
          defused.spoiled.insert(key);
        }
      } else if (!isText && depth >= 1) {
        defused.spoiled.insert(key);
      }
    } else if (OverflowsDouble(token)) {
      defused.text += fmt::format("\"{}\"", token);
    } else {
      defused.text += token;
    }
    offset += token.size();
  }
  return defused;
}

/// Takes the members out, with one warning that names them all.
void LeaveOut(const std::set<std::string, std::less<>>& keys, nlohmann::json& object,
              std::string_view source) {
  if (keys.empty()) return;
  std::vector<std::string> names;
  for (const std::string& key : keys) {
    object.erase(key);
    names.push_back(JsonText(key));
  }
  LogWarning("{}: using the defaults for values that are not valid UTF-8: {:.200}", source,
             fmt::to_string(fmt::join(names, ", ")));
}

}  // namespace

nlohmann::json ParseJsonObject(std::string_view text, std::string_view source) {
  const Defused defused = Defuse(text, source);
  nlohmann::json value;
  try {
    value = nlohmann::json::parse(defused.text);
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message quotes the text, which may be a secret.
    Fail(source, defused.text, std::max<std::size_t>(error.byte, 1) - 1, "not valid JSON");
  } catch (const nlohmann::json::exception&) {
    throw FileError(fmt::format("{}: not valid JSON", source));
  }
  if (!value.is_object()) throw FileError(fmt::format("{}: not a JSON object", source));
  LeaveOut(defused.spoiled, value, source);
  return value;
}

nlohmann::json ReadJsonObject(const std::filesystem::path& path) {
  return ParseJsonObject(ReadFile(path), path.string());
}

std::string JsonText(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace wrigglet
