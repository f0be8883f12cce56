// How the view and dialog managers bring screens in from the resource store.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace screen_loading {

// Resource paths ("Dialogs/SettingDialog") of the templates in a resource
// folder, in name order; none when the folder is missing.
std::vector<std::string> TemplatesIn(const std::string& folder);

// The template at `path`, or none. A missing file is no error here (the
// callers report it their own way); a malformed one is logged by the store.
const strikeline::GameObject* LoadTemplate(const std::string& path);

// A copy of `source` as a child of `parent`, its rectangle's offsets zeroed
// so that it fills the parent's anchored area. Errors while copying are
// swallowed: the copy is then none.
strikeline::GameObject* CopyAsChild(const strikeline::GameObject& source, strikeline::Transform& parent);

}  // namespace screen_loading
