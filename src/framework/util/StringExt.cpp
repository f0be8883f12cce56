#include "framework/util/StringExt.h"

#include <string_view>

namespace {

bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// Bytes of a multi-byte character count as letters without case.
bool IsWordLetter(unsigned char c) { return IsAsciiLetter(c) || c >= 0x80; }
char ToUpper(unsigned char c) { return static_cast<char>(IsLower(c) ? c - 'a' + 'A' : c); }
char ToLower(unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

// The rest of a word goes to lower case only if it had a lower-case letter,
// so acronyms ("USA") survive.
void AppendRest(std::string& out, std::string_view part, bool hasLowerCase) {
  for (const char c : part) out += hasLowerCase ? ToLower(static_cast<unsigned char>(c)) : c;
}

}  // namespace

// Word rules of the en-US title casing: a word starts at a letter; letters and
// digits continue it; an apostrophe continues it but what follows is always
// lowered ("DON'T" -> "DON't"); any other character ends it.
std::string StringExt::ToTitleCase(const std::string& str) {
  std::string out;
  out.reserve(str.size());
  const std::string_view text(str);
  size_t i = 0;
  while (i < text.size()) {
    const auto first = static_cast<unsigned char>(text[i]);
    if (!IsWordLetter(first)) {
      out += text[i++];
      continue;
    }
    bool hasLowerCase = IsLower(first);
    out += ToUpper(first);
    ++i;
    size_t restStart = i;
    while (i < text.size()) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (IsWordLetter(c)) {
        if (IsLower(c)) hasLowerCase = true;
        ++i;
      } else if (c == '\'') {
        ++i;
        AppendRest(out, text.substr(restStart, i - restStart), hasLowerCase);
        restStart = i;
        hasLowerCase = true;
      } else if (IsDigit(c)) {
        ++i;
      } else {
        break;
      }
    }
    AppendRest(out, text.substr(restStart, i - restStart), hasLowerCase);
  }
  return out;
}

std::string StringExt::RemoveSpace(const std::string& str) {
  std::string out;
  out.reserve(str.size());
  for (const char c : str) {
    if (c != ' ') out += c;
  }
  return out;
}
