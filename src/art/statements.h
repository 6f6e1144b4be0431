// The lines of a model or route file as words. `#` starts a comment, `;` ends a statement early, a
// final `\` continues it, and braces give it a block of further statements.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace wrigglet {

struct Statement {
  std::vector<std::string> words;
  bool hasBlock = false;
  std::vector<Statement> block;
  std::string file;
  int line = 0;

  /// Throws an `AssetError` that points here.
  [[noreturn]] void Fail(const std::string& message) const;
};

std::vector<Statement> ReadStatements(std::string_view text, const std::string& file);

/// Takes a statement's words from left to right, and fails it when they are not what is asked for.
class WordReader {
 public:
  explicit WordReader(const Statement& statement) : statement_(&statement) {}

  const Statement& Source() const { return *statement_; }
  bool AtEnd() const { return next_ == statement_->words.size(); }
  bool AtNumber() const;
  /// Empty at the end.
  std::string_view Peek() const;
  /// Takes the next word if it is `word`.
  bool Accept(std::string_view word);

  const std::string& Word();
  float Number();
  /// `text` is part of a word already taken.
  float NumberIn(std::string_view text) const;
  float Positive();
  int Whole(int least, int most);
  Vec3 Triple();
  void ExpectEnd() const;

  [[noreturn]] void Fail(const std::string& message) const { statement_->Fail(message); }

 private:
  const Statement* statement_;
  std::size_t next_ = 0;
};

}  // namespace wrigglet
