// Where the run keeps its files. The data folder comes from --data-dir, else
// $XDG_DATA_HOME/strikeline, else ~/.local/share/strikeline.
#pragma once

#include <filesystem>
#include <optional>

namespace strikeline {

class Paths {
 public:
  // Overrides the data folder for the rest of the process (the --data-dir flag).
  static void SetDataDir(std::filesystem::path dir);
  static void ClearDataDir();
  // The folder set by SetDataDir, if any (so a test can put it back).
  static std::optional<std::filesystem::path> dataDirOverride();
  // The persistent-data folder, created on first use.
  static std::filesystem::path DataDir();
  // Whether this process only reads the data folder (the listing commands): the
  // save store, the analytics outboxes and the notification plan then write nothing there.
  static void SetDataDirReadOnly(bool on);
  static bool dataDirReadOnly();
  // The authored resources: $STRIKELINE_ASSETS, else the build's asset folder.
  static std::filesystem::path AssetDir();
  static void SetAssetDir(std::filesystem::path dir);
};

}  // namespace strikeline
