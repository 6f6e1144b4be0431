/*
 * Writes and reads local times as month/day/year, with an optional 24-hour clock. Writing first
 * brings the time into the years 1 to 9999 and drops the fraction of a second, so that the text
 * has a fixed width. Reading splits the text, checks each number against its limit, and then lets
 * the calendar reject impossible days.
 */
#include "core/date_text.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace wrigglet {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr LocalTime kEarliest = chrono::local_days(chrono::year(1) / 1 / 1);
constexpr LocalTime kLatest = chrono::local_days(chrono::year(kLastYear + 1) / 1 / 1) - 1s;

using Triple = std::array<int, 3>;

/// Three numbers between separators, each from 0 to its own limit.
std::optional<Triple> ParseTriple(std::string_view text, char separator, Triple limits) {
  const auto pieces = Split(text, separator);
  Triple numbers{};
  if (pieces.size() != numbers.size()) return std::nullopt;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Anything that is not a number becomes -1 and fails the range test below.
    numbers[i] = ParseInt(pieces[i]).value_or(-1);
    if (numbers[i] < 0 || numbers[i] > limits[i]) return std::nullopt;
  }
  return numbers;
}

chrono::local_seconds Writable(LocalTime time) {
  // `floor` rounds toward the past even before 1970: half a second before that year began is
  // written as 23:59:59, not 00:00:00.
  return chrono::floor<chrono::seconds>(std::clamp(time, kEarliest, kLatest));
}

}  // namespace

std::string DateText(LocalTime time) {
  const chrono::year_month_day date(chrono::floor<chrono::days>(Writable(time)));
  return fmt::format("{:02}/{:02}/{:04}", unsigned{date.month()}, unsigned{date.day()},
                     int{date.year()});
}

std::string DateTimeText(LocalTime time) {
  const chrono::local_seconds whole = Writable(time);
  const chrono::hh_mm_ss clock(whole - chrono::floor<chrono::days>(whole));
  return fmt::format("{} {:02}:{:02}:{:02}", DateText(time), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> ParseDateTime(std::string_view text) {
  const auto halves = Split(text, ' ');
  const auto date = ParseTriple(halves[0], '/', {12, 31, kLastYear});
  // A date alone gets the clock 0, 0, 0, which is midnight.
  const auto clock = halves.size() > 1 ? ParseTriple(halves[1], ':', {23, 59, 59}) : Triple{};
  if (!date || !clock || halves.size() > 2) return std::nullopt;

  const auto [month, day, year] = *date;
  const auto [hour, minute, second] = *clock;
  const chrono::year_month_day calendarDay = chrono::year(year) / month / day;
  // The limits above let 02/30 and month 0 through, so the calendar has the last word.
  if (!calendarDay.ok()) return std::nullopt;
  return chrono::local_days(calendarDay) + chrono::hours(hour) + chrono::minutes(minute) +
         chrono::seconds(second);
}

}  // namespace wrigglet
