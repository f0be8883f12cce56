/*
 * Turns the text of `--now` into a moment of the system clock, and back. The text is read left to
 * right by small helpers sharing one position, then the ranges are checked from year to second,
 * and only then does the C library apply the local time zone. A failure gives no value and a
 * message, which the option turns into a parsing error.
 */
#include "NowOption.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>

namespace strikeline::app {
namespace {

// Reads exactly `digits` digits, so "07" gives 7 and "7-" fails. `at` and `out` change only on
// success.
bool TakeNumber(const std::string& text, size_t& at, size_t digits, int& out) {
  if (at + digits > text.size()) return false;
  int v = 0;
  for (size_t i = 0; i < digits; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  at += digits;
  out = v;
  return true;
}

bool TakeChar(const std::string& text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// 2000 is a leap year, 2100 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `month` must be 1 to 12, as it indexes the table; ParseNow checks it first.
int DaysIn(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

}  // namespace

std::optional<WallTime> ParseNow(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<WallTime> {
    if (error) *error = "--now " + text + ": " + why;
    return std::nullopt;
  };
  size_t at = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The && chain stops at the first mismatch. Seconds are optional: "2024-05-06T07:08" ends at
  // position 16 and leaves `second` at 0, while a lone trailing colon fails. The last test refuses
  // leftover text.
  const bool shape = TakeNumber(text, at, 4, year) && TakeChar(text, at, '-') && TakeNumber(text, at, 2, month) &&
                     TakeChar(text, at, '-') && TakeNumber(text, at, 2, day) && TakeChar(text, at, 'T') &&
                     TakeNumber(text, at, 2, hour) && TakeChar(text, at, ':') && TakeNumber(text, at, 2, minute) &&
                     (at == text.size() || (TakeChar(text, at, ':') && TakeNumber(text, at, 2, second))) &&
                     at == text.size();
  if (!shape) return fail("expected YYYY-MM-DDTHH:MM[:SS] in local time");
  // The clock counts nanoseconds in 64 bits (to 2262); timers add their durations on top.
  if (year < 1970 || year > 2200) return fail("the year must be 1970 to 2200");
  if (month < 1 || month > 12) return fail("the month must be 01 to 12");
  // Needed before mktime, which would not refuse 31 April but silently turn it into 1 May.
  if (day < 1 || day > DaysIn(year, month)) return fail("that month has no such day");
  // Only upper bounds are tested, since TakeNumber accepts no sign.
  if (hour > 23 || minute > 59 || second > 59) return fail("the time must be 00:00:00 to 23:59:59");
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so May 2024 becomes 124 and 4.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;  // the zone's rules decide whether summer time applies
  const std::time_t t = std::mktime(&local);
  if (t == static_cast<std::time_t>(-1)) return fail("not a time of the local time zone");
  return std::chrono::system_clock::from_time_t(t);
}

std::string FormatLocal(WallTime at) { return Clock::FormatLocal(at, "%Y-%m-%dT%H:%M:%S"); }

// `now` is captured by reference and written during parsing, so it must outlive `app`'s parse.
void AddNowOption(CLI::App& app, std::optional<WallTime>& now) {
  app.add_option_function<std::string>(
         "--now",
         [&now](const std::string& text) {
           std::string error;
           now = ParseNow(text, &error);
           if (!now) throw CLI::ValidationError(error);
         },
         "Start the run's wall clock at this local time, YYYY-MM-DDTHH:MM[:SS] (default: the real time)")
      ->type_name("TIME");
}

}  // namespace strikeline::app
