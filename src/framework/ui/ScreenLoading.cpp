/*
 * Lists template files by folder, loads one by path and copies it under a parent; a missing
 * folder, a missing file or a failed copy gives an empty result that callers can skip.
 */
#include "framework/ui/ScreenLoading.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/ui/RectTransform.h"

namespace screen_loading {

std::vector<std::string> TemplatesIn(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  std::error_code ec;
  const fs::path dir = strikeline::Paths::AssetDir() / folder;
  // The error_code overloads end the loop on a missing or unreadable folder instead of throwing.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") {
      std::string base = folder;
      if (!base.empty() && base.back() != '/') base += '/';
      // SettingDialog.json in "Dialogs/" becomes "Dialogs/SettingDialog".
      out.push_back(base + it->path().stem().string());
    }
  // Directory iteration has no specified order; sorting fixes which of two templates with the same
  // dialog name is seen first.
  std::sort(out.begin(), out.end());
  return out;
}

const strikeline::GameObject* LoadTemplate(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(strikeline::Resources::FileFor(path), ec)) return nullptr;
  return dynamic_cast<strikeline::GameObject*>(strikeline::Resources::Load(path));
}

strikeline::GameObject* CopyAsChild(const strikeline::GameObject& source, strikeline::Transform& parent) {
  try {
    strikeline::GameObject* copy = strikeline::Instantiate(source, &parent);
    if (!copy) return nullptr;
    if (auto* rect = copy->GetComponent<strikeline::RectTransform>()) {
      rect->SetOffsetMin({0, 0});
      rect->SetOffsetMax({0, 0});
    }
    return copy;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace screen_loading
