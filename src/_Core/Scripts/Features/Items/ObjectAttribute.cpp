/*
 * Converts between the number types callers use and the single double an attribute stores. Numbers
 * given to SetValue become decimal text, which SetNumberFromText parses into numberValue; the
 * ValueAs methods convert back from there. Since a double is exact for whole numbers only up to
 * 2^53, larger Long values can lose their last digits.
 */
#include "_Core/Scripts/Features/Items/ObjectAttribute.h"

#include <cmath>
#include <limits>

#include "engine/assets/AssetRefCodec.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/util/CharConv.h"

namespace {
template <class I>
I Truncated(double value) {
  if (std::isnan(value)) return 0;
  const double whole = std::trunc(value);
  // Limits are tested before the cast, as casting an out-of-range double to an integer is
  // undefined. The int64_t maximum becomes 2^63 as a double, so equality has to saturate too. As
  // int, 3e9 gives 2147483647 and -2.9 gives -2.
  if (whole <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  if (whole >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  return static_cast<I>(whole);
}
}  // namespace

int ObjectAttribute::ValueAsInt() const { return Truncated<int>(numberValue); }
int64_t ObjectAttribute::ValueAsLong() const { return Truncated<int64_t>(numberValue); }
float ObjectAttribute::ValueAsFloat() const { return static_cast<float>(numberValue); }

std::string ObjectAttribute::DecimalText(double value) {
  char text[64];
  auto [end, error] = strikeline::ToChars(text, text + sizeof text, value);
  // A failed conversion gives empty text, which SetNumberFromText refuses, so the stored number
  // stays.
  return error == std::errc() ? std::string(text, end) : std::string();
}

std::string ObjectAttribute::DecimalText(float value) {
  char text[64];
  auto [end, error] = strikeline::ToChars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string();
}

void ObjectAttribute::SetNumberFromText(const std::string& text) {
  double parsed = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // The plus sign is stepped over by hand, as parsers in the style of std::from_chars do not take
  // one.
  if (!text.empty() && *first == '+') ++first;
  auto [end, error] = strikeline::FromChars(first, last, parsed);
  // The whole text must be one finite number: "12px" is refused rather than read as 12, and so is
  // the "True" that SetValue makes of a bool. Parsing into a local keeps numberValue untouched
  // until then.
  if (text.empty() || error != std::errc() || end != last || !std::isfinite(parsed)) {
    strikeline::Log::Error("ObjectAttribute \"" + name + "\": \"" + text + "\" is not a decimal number; value kept");
    return;
  }
  numberValue = parsed;
}

void ObjectAttribute::Reflect(strikeline::TypeBuilder<ObjectAttribute>& t) {
  // These names are the keys of the authored data, so renaming one means changing that data too.
  t.Field("name", &ObjectAttribute::name)
      .Field("type", &ObjectAttribute::type)
      .Field("numberValue", &ObjectAttribute::numberValue)
      .Field("stringValue", &ObjectAttribute::stringValue)
      .Field("spriteValue", &ObjectAttribute::spriteValue)
      .Field("templateValue", &ObjectAttribute::templateValue);
}
