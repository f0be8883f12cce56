// Text helpers.
#pragma once

#include <string>

class StringExt {
 public:
  // English (en-US) title case: each word's first letter upper case and the
  // rest lower case, except words written all in capitals, which stay as they
  // are ("hello WORLD" -> "Hello WORLD"). Letters outside ASCII are kept.
  static std::string ToTitleCase(const std::string& str);
  // The text without any blank " ".
  static std::string RemoveSpace(const std::string& str);
};
