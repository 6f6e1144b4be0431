#include "engine/store/json.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

/// Checks the depth, and quotes the numbers over which the parser would reject the whole text.
std::string Defuse(std::string_view text, std::string_view source) {
  std::string safe;
  int depth = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::string_view token = FirstToken(text.substr(offset));
    if (token == "{" || token == "[") ++depth;
    if (token == "}" || token == "]") --depth;
    if (depth > kMaxDepth) Fail(source, text, offset, "nested too deeply");
    // The parser would take a zero byte for the end of the text.
    if (token.front() == '\0') Fail(source, text, offset, "not valid JSON");
    if (OverflowsDouble(token)) {
      safe += fmt::format("\"{}\"", token);
    } else {
      safe += token;
    }
    offset += token.size();
  }
  return safe;
}

}  // namespace

nlohmann::json ParseJsonObject(std::string_view text, std::string_view source) {
  const std::string safe = Defuse(text, source);
  nlohmann::json value;
  try {
    value = nlohmann::json::parse(safe);
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message quotes the text, which may be a secret.
    Fail(source, safe, std::max<std::size_t>(error.byte, 1) - 1, "not valid JSON");
  } catch (const nlohmann::json::exception&) {
    throw FileError(fmt::format("{}: not valid JSON", source));
  }
  if (!value.is_object()) throw FileError(fmt::format("{}: not a JSON object", source));
  return value;
}

nlohmann::json ReadJsonObject(const std::filesystem::path& path) {
  return ParseJsonObject(ReadFile(path), path.string());
}

std::string JsonText(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace wrigglet
