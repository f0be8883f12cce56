/*
 * Picks the data and asset folders: an override set in the process comes first, then the
 * environment, then a fallback. One mutex guards both overrides, and paths are returned by value
 * so that no caller holds a reference into guarded state.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <mutex>

namespace strikeline {
namespace {
std::mutex mutex;
std::optional<std::filesystem::path> dataOverride;
std::optional<std::filesystem::path> assetOverride;

std::filesystem::path DefaultDataDir() {
  // A variable that is set but empty counts as unset, here and for HOME, and the next choice is
  // tried.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "strikeline";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "strikeline";
  return std::filesystem::current_path() / "strikeline-data";
}
}  // namespace

void Paths::SetDataDir(std::filesystem::path dir) {
  std::lock_guard lock(mutex);
  dataOverride = std::move(dir);
}
void Paths::ClearDataDir() {
  std::lock_guard lock(mutex);
  dataOverride.reset();
}

std::optional<std::filesystem::path> Paths::dataDirOverride() {
  std::lock_guard lock(mutex);
  return dataOverride;
}

std::filesystem::path Paths::DataDir() {
  std::filesystem::path dir;
  {
    // The lock covers only the choice of folder; the disk work below runs without it.
    std::lock_guard lock(mutex);
    dir = dataOverride ? *dataOverride : DefaultDataDir();
  }
  // With an error code, a folder that cannot be created does not throw here; the path is returned
  // all the same.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

std::filesystem::path Paths::AssetDir() {
  std::lock_guard lock(mutex);
  if (assetOverride) return *assetOverride;
  if (const char* env = std::getenv("STRIKELINE_ASSETS"); env && *env) return env;
  return STRIKELINE_DEFAULT_ASSET_DIR;
}
void Paths::SetAssetDir(std::filesystem::path dir) {
  std::lock_guard lock(mutex);
  assetOverride = std::move(dir);
}

namespace {
bool dataDirReadOnly_ = false;
}  // namespace

void Paths::SetDataDirReadOnly(bool on) { dataDirReadOnly_ = on; }
bool Paths::dataDirReadOnly() { return dataDirReadOnly_; }

}  // namespace strikeline
