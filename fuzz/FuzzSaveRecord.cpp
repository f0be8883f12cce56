// Any bytes as a record file: decoding must report an error or give a value, and
// never crash, leak or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/save/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const strikeline::SaveSettings settings = strikeline::SaveSettings::Default();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const strikeline::DecodeResult result = strikeline::DecodeSaveRecord(text, settings);
  if (result.value.has_value() != (result.error == strikeline::DecodeError::None)) {
    __builtin_trap();
  }
  return 0;
}
