/*
 * Reads a route file into named lists of paths: a statement that starts with a word opens a list,
 * and those after it that start with a number are its paths.
 */
#include "art/routes.h"

#include <fmt/core.h>

#include "art/statements.h"
#include "engine/base/assets.h"

namespace wrigglet {
namespace {

constexpr std::size_t kFewestPoints = 3;
constexpr std::size_t kMostPoints = 5;

PathPoints ReadPath(WordReader& words) {
  PathPoints path;
  while (!words.AtEnd()) path.push_back(words.Triple());
  if (path.size() < kFewestPoints || path.size() > kMostPoints) {
    words.Fail(fmt::format("a path has three to five points, not {}", path.size()));
  }
  return path;
}

}  // namespace

RouteLists ParseRoutes(std::string_view text, const std::string& file) {
  RouteLists lists;
  // Stays null until the first name, which is how a path without a list is noticed.
  std::vector<PathPoints>* list = nullptr;
  const std::vector<Statement> statements = ReadStatements(text, file);
  for (auto statement = statements.begin(); statement != statements.end(); ++statement) {
    WordReader words(*statement);
    if (statement->hasBlock) words.Fail("a route file has no blocks");
    if (words.AtNumber()) {
      if (list == nullptr) words.Fail("a path must follow the name of its list");
      list->push_back(ReadPath(words));
      continue;
    }
    const std::string& name = words.Word();
    words.ExpectEnd();
    // Without this check `lists[name]` would find the earlier list, and the new paths would
    // quietly join it.
    if (lists.contains(name)) words.Fail(fmt::format("there is already a list \"{}\"", name));
    // The test for the end must come first, because `statement[1]` does not exist after the last
    // statement.
    if (statement + 1 == statements.end() || !WordReader(statement[1]).AtNumber()) {
      words.Fail(fmt::format("the list \"{}\" has no paths", name));
    }
    list = &lists[name];
  }
  return lists;
}

RouteLists LoadRoutes(std::string_view name) {
  const std::string file = fmt::format("routes/{}.routes", name);
  return ParseRoutes(ReadAsset(file), file);
}

}  // namespace wrigglet
