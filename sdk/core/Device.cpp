/*
 * Supplies the installation's identifier, reusing the one stored in the data folder and making and
 * storing a new one when that is absent or unusable. File errors are logged, not passed to the
 * caller.
 */
#include "sdk/core/Device.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/util/AtomicFile.h"

namespace strikeline::sdk {

std::string Device::UniqueIdentifier() {
  const auto file = Paths::DataDir() / "device-id";
  try {
    if (auto text = ReadFile(file)) {
      std::string id = *text;
      while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
      // Only exactly 32 lowercase hex digits are accepted; a cut-off or edited file falls through
      // and is replaced.
      if (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    }
  } catch (const std::exception& e) {
    Log::Warning(std::string("device: ") + e.what());
  }
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string id;
  // Each digit carries 4 random bits, 128 in all.
  for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
  try {
    WriteFileAtomically(file, id + "\n");
  } catch (const std::exception& e) {
    Log::Warning(std::string("device: ") + e.what() + "; the identifier lasts for this run only");
  }
  return id;
}

}  // namespace strikeline::sdk
