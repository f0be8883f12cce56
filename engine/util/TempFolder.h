// A fresh folder of its own under the system's temporary folder, removed with
// everything in it when the object goes. The name is made by mkdtemp, so two
// runs (or tests side by side) never share one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace strikeline {

class TempFolder {
 public:
  // Throws std::runtime_error when no folder can be made.
  explicit TempFolder(const std::string& prefix = "strikeline");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The names of the entries in the folder, sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

}  // namespace strikeline
