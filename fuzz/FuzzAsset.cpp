// Any bytes as an authored JSON file: a configuration asset ({"type": ...}) or an
// object template loads or gives one error naming the file, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"

namespace {
const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path f =
        std::filesystem::temp_directory_path() / ("strikeline-fuzz-asset-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    strikeline::Paths::SetAssetDir(f);
    strikeline::Log::SetConsole(false);
    RegisterGameTypes();
    return f;
  }();
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = scratchFolder();
  std::ofstream(folder / "Fuzz.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  strikeline::Runtime run;
  if (strikeline::Object* loaded = strikeline::Resources::Load("Fuzz")) {
    if (auto* root = dynamic_cast<strikeline::GameObject*>(loaded)) strikeline::Instantiate(*root);
  }
  run.StepFrames(1);
  return 0;
}
