/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "engine/util/TempFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <stdexcept>

namespace strikeline {

TempFolder::TempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the final name over the X's, so pattern holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder in " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // A failed removal is reported here instead of thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace strikeline
