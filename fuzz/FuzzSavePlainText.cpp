// Any bytes as the plain text of a correctly sealed record: the JSON reader sees
// them, and whatever it accepts must write and read back as the same value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/save/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One key-derivation round keeps the fuzzer fast; the count changes no code path.
  static const strikeline::SaveSettings settings = [] {
    strikeline::SaveSettings s;
    s.password = "fuzz";
    s.iterations = 1;
    return s;
  }();
  const std::string_view plainText(reinterpret_cast<const char*>(data), size);
  const strikeline::DecodeResult result =
      strikeline::DecodeSaveRecord(strikeline::SealSaveText(plainText, settings), settings);
  if (result.error == strikeline::DecodeError::TagMismatch) __builtin_trap();
  if (result.value) {
    const strikeline::DecodeResult again =
        strikeline::DecodeSaveRecord(strikeline::EncodeSaveRecord(*result.value, settings), settings);
    if (!again.value || *again.value != *result.value) __builtin_trap();
  }
  return 0;
}
