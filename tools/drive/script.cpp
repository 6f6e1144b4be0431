/*
 * Turns a line of text into a function that acts on a Driver. ParseCommand splits the line into
 * words and looks in the table for a form with that verb and that number of arguments; the form's
 * parse function then converts the words and captures the results. Numbers are thus checked before
 * the command touches the game, while names of controls are looked up only when it runs. A command
 * holds its own copies, so it may outlive the line it came from.
 */
#include "drive/script.h"

#include <cstdio>
#include <iterator>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "drive/autoplay.h"
#include "drive/monkey.h"
#include "drive/sight.h"
#include "engine/base/text.h"

namespace wrigglet {
namespace {

using Words = std::vector<std::string>;

constexpr double kLongestTime = 1e10;

double Number(const std::string& word, double most, std::string_view meaning) {
  const std::optional<double> number = ParseDouble(word);
  // Zero and the limit itself are allowed. A NaN would fail both comparisons and so be refused
  // like a word that is no number.
  if (number && *number >= 0 && *number <= most) return *number;
  throw ScriptError(fmt::format("'{}' is not {}", word, meaning));
}

LocalTime::duration Time(const std::string& word) {
  return LocalTime::duration(Number(word, kLongestTime, "a number of seconds"));
}

Vec2 Point(const std::string& x, const std::string& y) {
  constexpr std::string_view kFraction = "a fraction of the screen, from 0 to 1";
  return {Number(x, 1, kFraction), Number(y, 1, kFraction)};
}

// A verb may have several forms if their numbers of arguments differ, since that number selects
// between them. The parse functions index their words without a check and rely on ParseCommand to
// have matched the count. They are plain function pointers, so the outer lambdas in the table can
// capture nothing.
struct Form {
  std::string_view verb;
  std::vector<std::string_view> arguments;
  Command (*parse)(const Words& arguments);
};

const std::vector<Form> kForms = {
    {"wait",
     {"S"},
     [](const Words& words) -> Command {
       return [time = Time(words[0])](Driver& driver) { driver.Pass(time); };
     }},
    {"until",
     {"NAME", "S"},
     [](const Words& words) -> Command {
       return
           [name = words[0], limit = Time(words[1])](Driver& driver) { driver.Until(name, limit); };
     }},
    {"tap",
     {"NAME"},
     [](const Words& words) -> Command {
       return [name = words[0]](Driver& driver) { driver.Tap(name); };
     }},
    {"tap",
     {"X", "Y"},
     [](const Words& words) -> Command {
       return [point = Point(words[0], words[1])](Driver& driver) { driver.TapAt(point); };
     }},
    {"drag",
     {"X", "Y", "X", "Y", "S"},
     [](const Words& words) -> Command {
       return [from = Point(words[0], words[1]), to = Point(words[2], words[3]),
               time = Time(words[4])](Driver& driver) { driver.Drag(from, to, time); };
     }},
    {"away",
     {"S"},
     [](const Words& words) -> Command {
       return [time = Time(words[0])](Driver& driver) { driver.Away(time); };
     }},
    {"see",
     {},
     [](const Words&) -> Command {
       return [](Driver&) {
         fmt::print("{}\n", See());
         // Output to a pipe is held in a buffer. Without the flush, a program that waits for this
         // answer before it writes its next line would wait for ever.
         std::fflush(stdout);
       };
     }},
    {"shot",
     {"FILE"},
     [](const Words& words) -> Command {
       return [file = words[0]](Driver& driver) { driver.Shot(file); };
     }},
    {"play",
     {"S|all"},
     [](const Words& words) -> Command {
       // PlayAll takes a Player, which a Driver is, so the function itself can serve as the
       // command.
       if (words[0] == "all") return PlayAll;
       return [time = Time(words[0])](Driver& driver) { PlayFor(driver, time); };
     }},
    {"monkey",
     {"S"},
     [](const Words& words) -> Command {
       return [time = Time(words[0])](Driver& driver) { Monkey(driver, driver.random, time); };
     }},
};

}  // namespace

Command ParseCommand(const std::string& line) {
  // Without a # the search gives npos, and the whole line is kept.
  std::istringstream stream(line.substr(0, line.find('#')));
  std::string verb;
  if (!(stream >> verb)) return [](Driver&) {};
  const Words arguments(std::istream_iterator<std::string>(stream), {});

  // Gathers the forms of this verb whose count did not fit. For "tap" with three words the error
  // reads: expected 'tap NAME' or 'tap X Y'. If the list stays empty, the verb itself is unknown.
  Words usages;
  for (const Form& form : kForms) {
    if (form.verb != verb) continue;
    if (form.arguments.size() == arguments.size()) return form.parse(arguments);
    usages.push_back(fmt::format("'{}{}{}'", verb, form.arguments.empty() ? "" : " ",
                                 fmt::join(form.arguments, " ")));
  }
  if (usages.empty()) throw ScriptError(fmt::format("there is no command '{}'", verb));
  throw ScriptError(fmt::format("expected {}", fmt::join(usages, " or ")));
}

}  // namespace wrigglet
