/*
 * Hangs a text check on each value-taking option of a command tree, picked by the type name CLI11
 * reports for it. Integers and reals each have their own test, and other types only need to be
 * non-empty. A check returns "" to accept, or else the error text. The walk sees only what is
 * already registered, so it has to come after the commands are added.
 */
#include "ArgumentChecks.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace strikeline::app {
namespace {

bool Digits(const std::string& s, size_t from) {
  // Nothing after the sign, as in "-", is not a number.
  if (from >= s.size()) return false;
  for (size_t i = from; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// A whole number in decimal that fits 64 bits, not below 0 for an unsigned option
// (the option's own type checks its range).
std::string WholeNumber(const std::string& s, bool isUnsigned) {
  const bool negative = !s.empty() && s[0] == '-';
  if (!Digits(s, !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0)) return "not a whole number in decimal: " + s;
  if (negative && isUnsigned) return "below 0: " + s;
  // from_chars accepts a minus sign but no plus.
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  std::from_chars_result r{};
  if (negative) {
    int64_t v = 0;
    r = std::from_chars(first, s.data() + s.size(), v);
  } else {
    uint64_t v = 0;
    r = std::from_chars(first, s.data() + s.size(), v);
  }
  return r.ec == std::errc() ? "" : "out of range: " + s;
}

// A finite decimal number: digits with an optional point and fraction (a digit
// at least), then an optional exponent.
std::string RealNumber(const std::string& s) {
  size_t at = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
  const auto digits = [&] {
    const size_t from = at;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at;
    return at - from;
  };
  size_t mantissa = digits();
  if (at < s.size() && s[at] == '.') {
    ++at;
    // Both sides of the point count together, so "5." and ".5" pass but "." fails.
    mantissa += digits();
  }
  bool exponent = true;
  if (mantissa > 0 && at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
    ++at;
    if (at < s.size() && (s[at] == '-' || s[at] == '+')) ++at;
    exponent = digits() > 0;
  }
  if (mantissa == 0 || !exponent || at != s.size()) return "not a number in decimal: " + s;
  // 1e999 overflows to infinity and is refused here.
  return std::isfinite(std::strtod(s.c_str(), nullptr)) ? "" : "out of range: " + s;
}

void AddTo(CLI::Option& option) {
  const std::string type = option.get_type_name();
  const bool whole = type.find("INT") != std::string::npos;
  // "UINT" contains "INT", so an unsigned option sets `whole` as well.
  const bool isUnsigned = type.find("UINT") != std::string::npos;
  const bool real = type.find("FLOAT") != std::string::npos;
  option.check(CLI::Validator(
      [whole, isUnsigned, real](std::string& value) -> std::string {
        if (value.empty()) return "an empty value";
        if (whole) return WholeNumber(value, isUnsigned);
        if (real) return RealNumber(value);
        return "";
      },
      "", "argument checks"));
}

}  // namespace

void AddArgumentChecks(CLI::App& app) {
  for (CLI::Option* option : app.get_options())
    if (option->get_expected_max() > 0) AddTo(*option);  // flags take no value
  // The empty filter selects all subcommands, not just parsed ones.
  for (CLI::App* sub : app.get_subcommands({})) AddArgumentChecks(*sub);
}

}  // namespace strikeline::app
