#include "engine/assets/FastJson.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/util/CharConv.h"

namespace strikeline::detail {
namespace {

using json = nlohmann::json;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The methods share one cursor. Each starts on the first character of its token and on success
// leaves the cursor just past it. Nothing rewinds after a failure, so a Reader serves for one
// attempt. It holds pointers into the text, which must outlive it.
class Reader {
 public:
  explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool Document(json& out) {
    SkipSpace();
    if (!Value(out, 0)) return false;
    SkipSpace();
    // Anything but space after the value is refused, so "{} x" fails.
    return p_ == end_;
  }

 private:
  void SkipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  // Depth is the number of containers around the value. Only objects and arrays raise and check
  // it, which bounds the recursion.
  bool Value(json& out, int depth) {
    if (p_ >= end_) return false;
    switch (*p_) {
      case '{':
        return Object(out, depth + 1);
      case '[':
        return Array(out, depth + 1);
      case '"': {
        std::string s;
        if (!String(s)) return false;
        out = std::move(s);
        return true;
      }
      case 't':
        return Word("true", out, json(true));
      case 'f':
        return Word("false", out, json(false));
      case 'n':
        return Word("null", out, json(nullptr));
      default:
        return Number(out);
    }
  }

  bool Word(std::string_view word, json& out, json value) {
    // The length test comes first so that memcmp cannot read past the end of the text.
    if (static_cast<size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) return false;
    p_ += word.size();
    out = std::move(value);
    return true;
  }

  // At the opening quote.
  bool String(std::string& s) {
    ++p_;
    // Start of the bytes not yet copied. Plain stretches are appended whole, at an escape or at
    // the closing quote.
    const char* run = p_;
    while (p_ < end_) {
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        s.append(run, p_);
        ++p_;
        return true;
      }
      if (c == '\\') {
        s.append(run, p_);
        if (++p_ >= end_) return false;
        switch (*p_++) {
          case '"':
            s += '"';
            break;
          case '\\':
            s += '\\';
            break;
          case '/':
            s += '/';
            break;
          case 'b':
            s += '\b';
            break;
          case 'f':
            s += '\f';
            break;
          case 'n':
            s += '\n';
            break;
          case 'r':
            s += '\r';
            break;
          case 't':
            s += '\t';
            break;
          default:
            return false;  // \u (and anything malformed) is the general parser's
        }
        run = p_;
        continue;
      }
      // JSON forbids raw control characters, and no UTF-8 check is made here for the higher bytes.
      if (c < 0x20 || c >= 0x80) return false;
      ++p_;
    }
    return false;
  }

  bool Number(json& out) {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ >= end_) return false;
    // A leading zero ends the whole part: "012" reads as 0, and the caller then refuses the 1.
    if (*p_ == '0') {
      ++p_;
    } else if (IsDigit(*p_)) {
      while (p_ < end_ && IsDigit(*p_)) ++p_;
    } else {
      return false;
    }
    const char* wholeEnd = p_;
    bool fraction = false;
    if (p_ < end_ && *p_ == '.') {
      fraction = true;
      if (++p_ >= end_ || !IsDigit(*p_)) return false;
      while (p_ < end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      fraction = true;
      if (++p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ >= end_ || !IsDigit(*p_)) return false;
      while (p_ < end_ && IsDigit(*p_)) ++p_;
    }
    if (!fraction) {
      const char* digits = start + (negative ? 1 : 0);
      // Eighteen digits stay below 10^18, which fits int64_t, so neither the sum nor the negation
      // below can overflow.
      if (wholeEnd - digits > 18) return false;  // the general parser decides the range
      uint64_t value = 0;
      for (const char* d = digits; d < wholeEnd; ++d) value = value * 10 + static_cast<uint64_t>(*d - '0');
      // As the general parser: negative whole numbers signed, the others unsigned.
      if (negative)
        out = -static_cast<int64_t>(value);
      else
        out = value;
      return true;
    }
    double value = 0;
    const auto [end, error] = FromChars(start, p_, value);
    // The conversion must use exactly the characters scanned above and give a finite value.
    if (error != std::errc() || end != p_ || !std::isfinite(value)) return false;
    out = value;
    return true;
  }

  bool Object(json& out, int depth) {
    if (depth > kFastJsonMaxDepth) return false;
    ++p_;
    // Starting empty keeps a repeated key from merging: {"a":{"x":1},"a":{"y":2}} leaves only y in
    // a.
    out = json::object();
    auto& members = out.get_ref<json::object_t&>();
    SkipSpace();
    if (p_ < end_ && *p_ == '}') {
      ++p_;
      return true;
    }
    while (true) {
      SkipSpace();
      // A key is required after each comma too, so {"a":1,} fails here.
      if (p_ >= end_ || *p_ != '"') return false;
      std::string key;
      if (!String(key)) return false;
      SkipSpace();
      if (p_ >= end_ || *p_ != ':') return false;
      ++p_;
      SkipSpace();
      // A repeated key keeps its last value, as with the general parser.
      if (!Value(members[std::move(key)], depth)) return false;
      SkipSpace();
      if (p_ >= end_) return false;
      if (*p_ == '}') {
        ++p_;
        return true;
      }
      if (*p_++ != ',') return false;
    }
  }

  bool Array(json& out, int depth) {
    if (depth > kFastJsonMaxDepth) return false;
    ++p_;
    out = json::array();
    auto& items = out.get_ref<json::array_t&>();
    SkipSpace();
    if (p_ < end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    while (true) {
      SkipSpace();
      // The slot is added before its value is read, so "[1,]" fails in Number, at the bracket.
      items.emplace_back();
      if (!Value(items.back(), depth)) return false;
      SkipSpace();
      if (p_ >= end_) return false;
      if (*p_ == ']') {
        ++p_;
        return true;
      }
      if (*p_++ != ',') return false;
    }
  }

  const char* p_;
  const char* end_;
};

}  // namespace

bool ParseJsonFast(std::string_view text, nlohmann::json& out) { return Reader(text).Document(out); }

}  // namespace strikeline::detail
