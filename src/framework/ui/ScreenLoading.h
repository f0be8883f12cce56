// How the view and dialog managers bring screens in from the resource store.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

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

// The loading that both managers share, for a screen type S (View, Dialog)
// with a `name` and a registration of the manager's own (`add`).

// Every enabled S among the manager's descendants (not on the manager itself).
// Handles first, then `add`: registering may hide a screen, which may destroy others.
template <class S, class Add>
void RegisterChildren(const strikeline::GameObject& manager, Add add) {
  std::vector<strikeline::Ref<S>> found;
  for (S* s : manager.GetComponentsInChildren<S>())
    if (&s->gameObject() != &manager && s->enabled()) found.emplace_back(s);
  for (const strikeline::Ref<S>& s : found)
    if (s) add(*s);
}

// A copy under `parent` of each template in `folder` whose S has a name that
// `known` does not hold yet; templates without an S, a name or a rectangle are skipped.
template <class S, class Known, class Add>
void RegisterTemplatesIn(const std::string& folder, strikeline::Transform& parent, Known known, Add add) {
  for (const std::string& path : TemplatesIn(folder)) {
    const strikeline::GameObject* source = LoadTemplate(path);
    if (!source) continue;
    const S* screen = source->GetComponent<S>();
    if (!screen || screen->name.empty() || !source->GetComponent<strikeline::RectTransform>() || known(screen->name))
      continue;
    strikeline::GameObject* copy = CopyAsChild(*source, parent);
    if (S* made = copy ? copy->GetComponent<S>() : nullptr) add(*made);
  }
}

}  // namespace screen_loading
