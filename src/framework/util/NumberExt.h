// Short display texts for large numbers: the head keeps up to `digit` integer
// digits with "," between thousands, and the cut-off groups of three become a
// magnitude code: "" (none), "K", "M", "B", "T", then "aa", "ab", ... "zz".
//   ToShortString(1234567, 6, 0) == "1,234K";  ToShortString(1234, 3, 0) == "1K"
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class NumberExt {
 public:
  // The value rounded to a whole number (halves away from zero), then shortened.
  // Values below 1000 always get precision 0.
  static std::string ToShortString(double value, int digit, int precision);
  static std::string ToShortString(int64_t value, int digit, int precision);
  static std::string ToShortString(int value, int digit, int precision);
  // A decimal text shortened. `digit` below 3 returns it unchanged. With a
  // positive `precision` the head is followed by "." and that many of the
  // next digits. Scientific texts ("1.5E+20") are read as their plain digits;
  // a leading "-" is kept in front.
  static std::string ToShortString(const std::string& str, int digit, int precision);

  // Appends every code of `charDigit` letters, in alphabetical order, to the code table.
  static void InitNumberCodes(int charDigit);
  // The code table: index g is the code for g cut-off groups of three digits.
  static const std::vector<std::string>& ExponentCodes();

 private:
  static std::vector<std::string> exponentCodes;
  static const std::string alphabe;
  static bool init;
  static const int maxCharDigit;
};
