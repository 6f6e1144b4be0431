/*
 * Cuts a text into statements, each a list of words with perhaps a block of further statements in
 * braces, and then reads the words of one statement in order. `Scanner` takes tokens off the front
 * of the text and calls itself for each block. `WordReader` steps through a statement's words and
 * stops with an error at the first that does not fit. Statements carry their file and line, so
 * that a mistake found much later can still be placed.
 */
#include "art/statements.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/base/text.h"

namespace wrigglet {
namespace {

// Each open brace is one more nested call of `Block`, so this bounds the stack that a text can
// use.
constexpr int kDeepestBlock = 32;

class Scanner {
 public:
  Scanner(std::string_view text, std::string file) : rest_(text), file_(std::move(file)) {}

  /// Reads up to the brace that closes `owner`, or without one to the end of the text.
  std::vector<Statement> Block(const Statement* owner, int depth) {
    std::vector<Statement> statements;
    Statement current = Fresh();
    for (;;) {
      const std::string_view token = Token();
      if (token == "{") {
        if (depth == kDeepestBlock) current.Fail("blocks are nested too deeply");
        current.hasBlock = true;
        // A block ends its statement: words after the closing brace begin a new one, even on the
        // same line.
        current.block = Block(&current, depth + 1);
      } else if (!token.empty() && token != "}" && token != ";" && token != "\n") {
        current.words.emplace_back(token);
        continue;
      }
      // Blank lines and spare semicolons leave nothing behind, but a block without words in front
      // is kept.
      if (current.hasBlock || !current.words.empty()) statements.push_back(std::move(current));
      // Made after the token is taken, so after a newline it already has the number of the next
      // line.
      current = Fresh();
      if (token == "}" && owner == nullptr) current.Fail("this } closes nothing");
      // Blames the line of the statement that opened the block, not the end of the text.
      if (token.empty() && owner != nullptr) owner->Fail("this { is never closed");
      if (token.empty() || token == "}") return statements;
    }
  }

 private:
  Statement Fresh() const { return {.file = file_, .line = line_}; }

  // Everything is taken off the text here, or the line count would fall behind. A `length` past
  // the end, such as a failed `find` gives, takes all that is left.
  std::string_view Take(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    line_ += static_cast<int>(std::ranges::count(taken, '\n'));
    return taken;
  }

  /// Empty at the end of the text.
  std::string_view Token() {
    for (;;) {
      // Commas count as blanks.
      Take(rest_.find_first_not_of(" \t\r,"));
      if (!rest_.starts_with('#') && !rest_.starts_with('\\')) break;
      // Both kinds skip the rest of the line. A comment leaves the newline, which ends the
      // statement; a backslash takes it too, so the statement goes on below.
      const bool continues = Take(rest_.find('\n')).starts_with('\\');
      if (continues) Take(1);
    }
    // A mark such as "{" is found at 0 and still taken as one character, so "a{b" gives "a", "{"
    // and "b".
    return Take(std::max<std::size_t>(1, rest_.find_first_of(" \t\r,\n{};#\\")));
  }

  std::string_view rest_;
  std::string file_;
  int line_ = 1;
};

}  // namespace

void Statement::Fail(const std::string& message) const { throw AssetError(file, line, message); }

std::vector<Statement> ReadStatements(std::string_view text, const std::string& file) {
  return Scanner(text, file).Block(nullptr, 0);
}

bool WordReader::AtNumber() const { return ParseFloat(Peek()).has_value(); }

std::string_view WordReader::Peek() const {
  return AtEnd() ? std::string_view{} : statement_->words[next_];
}

bool WordReader::Accept(std::string_view word) {
  // At the end `Peek` is empty, so no real word matches. A miss moves nothing, and the caller can
  // try another word.
  if (Peek() != word) return false;
  ++next_;
  return true;
}

const std::string& WordReader::Word() {
  // `Fail` must not return, as the next line would read past the last word.
  if (AtEnd()) Fail("the line ends too soon");
  return statement_->words[next_++];
}

float WordReader::Number() { return NumberIn(Word()); }

float WordReader::NumberIn(std::string_view text) const {
  const std::optional<float> number = ParseFloat(text);
  if (!number) Fail(fmt::format("expected a number, not \"{}\"", text));
  return *number;
}

float WordReader::Positive() {
  const float number = Number();
  if (number <= 0) Fail(fmt::format("expected a number above 0, not {}", number));
  return number;
}

int WordReader::Whole(int least, int most) {
  const float number = Number();
  // The range is checked before the cast, which is undefined for a float that does not fit an int.
  // A NaN differs from itself and fails the first test.
  if (number != std::floor(number) || number < static_cast<float>(least) ||
      number > static_cast<float>(most)) {
    Fail(fmt::format("expected a whole number from {} to {}, not {}", least, most, number));
  }
  return static_cast<int>(number);
}

// Braces run the three calls from left to right; as arguments in parentheses they could run in any
// order and mix up the axes.
Vec3 WordReader::Triple() { return {Number(), Number(), Number()}; }

// To be called once a statement has been read, or extra words would go unnoticed.
void WordReader::ExpectEnd() const {
  if (!AtEnd()) Fail(fmt::format("unexpected \"{}\"", Peek()));
}

}  // namespace wrigglet
