// Any bytes as a whole profile, {"<record class>": <saved fields>, ...} (the shape
// `strikeline profile show --json` prints): each record's reader must accept it or
// name the field, never crash; when every record is accepted, a run loads the
// profile from sealed files, and what it saves must verify.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "GameTypes.h"
#include "_Core/Scripts/ProfileTypes.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/ProfileRecords.h"
#include "_Core/Scripts/UserData/ProfileTools.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/ReadContext.h"
#include "engine/core/Runtime.h"
#include "engine/save/SaveStore.h"

namespace {
const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path f =
        std::filesystem::temp_directory_path() / ("strikeline-fuzz-profile-" + std::to_string(::getpid()));
    strikeline::Paths::SetDataDir(f);
    strikeline::Log::SetConsole(false);
    RegisterGameTypes();
    RegisterProfileTypes();
    return f;
  }();
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = scratchFolder();
  const nlohmann::json profile = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (profile.is_discarded() || !profile.is_object()) return 0;
  bool allAccepted = true;
  for (auto it = profile.begin(); it != profile.end(); ++it) {
    const std::optional<ProfileRecords::Kind> kind = ProfileRecords::Find(it.key());
    if (!kind) return 0;
    try {
      kind->check(it.value(), it.key());
    } catch (const strikeline::AssetError&) {
      allAccepted = false;
    }
  }
  if (!allAccepted) return 0;

  std::error_code error;
  std::filesystem::remove_all(folder, error);
  const strikeline::SaveSettings settings = strikeline::SaveSettings::Default();
  {
    strikeline::SaveStore store(folder, settings, [](const std::string&) {});
    for (auto it = profile.begin(); it != profile.end(); ++it)
      store.Write(LocalData::EncodeString(it.key()), it.value());
  }
  {
    strikeline::Runtime run;
    ShowProfile();
    run.Quit();
  }
  if (!VerifyProfileFolder(folder, settings).Good()) __builtin_trap();
  return 0;
}
