/*
 * Fills a map from registration name to dialog and shows dialogs from it. Loading runs once:
 * children come first, then a copy of each template whose name is still free, so a child wins over
 * a template of the same name. Requests load the map if needed, and ShowWithParams falls back to
 * searching the children.
 */
#include "framework/ui/DialogManager.h"

#include "engine/ui/RectTransform.h"
#include "framework/ui/ScreenLoading.h"

using strikeline::Log;
using strikeline::Ref;

void DialogManager::Start() {
  Ins();
  EnsureLoaded();
}

void DialogManager::EnsureLoaded() {
  if (loaded_) return;
  // Set before loading, so a request made by a dialog's hook during registration does not start
  // the load again.
  loaded_ = true;
  LoadFromChildren();
  LoadFromResources();
}

void DialogManager::LoadFromChildren() {
  // Collected first, because hiding a dialog runs its OnWillHide, which may change the children;
  // an empty reference is skipped.
  std::vector<Ref<Dialog>> found;
  for (Dialog* d : gameObject().GetComponentsInChildren<Dialog>())
    if (&d->gameObject() != &gameObject() && d->enabled()) found.emplace_back(d);
  for (const Ref<Dialog>& d : found)
    if (d) RegisterDialog(*d);
}

void DialogManager::LoadFromResources() {
  for (const std::string& path : screen_loading::TemplatesIn("Dialogs/")) {
    const strikeline::GameObject* source = screen_loading::LoadTemplate(path);
    if (!source) continue;
    const Dialog* dialog = source->GetComponent<Dialog>();
    if (!dialog || dialog->name.empty() || !source->GetComponent<strikeline::RectTransform>() ||
        dialogs_.count(dialog->name))
      continue;
    strikeline::GameObject* copy = screen_loading::CopyAsChild(*source, transform());
    if (Dialog* made = copy ? copy->GetComponent<Dialog>() : nullptr) RegisterDialog(*made);
  }
}

Dialog* DialogManager::FindInChildren(const std::string& dialogName) {
  for (Dialog* d : gameObject().GetComponentsInChildren<Dialog>())
    if (&d->gameObject() != &gameObject() && d->name == dialogName) return d;
  return nullptr;
}

void DialogManager::RegisterDialog(Dialog& dialog) {
  dialog.Hide(true);
  dialogs_[dialog.name] = &dialog;
}

Dialog* DialogManager::ShowWithParams(const std::string& dialogName, const Params& params) {
  EnsureLoaded();
  Dialog* dialog = nullptr;
  if (auto it = dialogs_.find(dialogName); it != dialogs_.end()) dialog = it->second.get();
  if (!dialog) {
    Log::Info("ShowDialog - " + dialogName + " dialog not loaded. Try Find In Children!!");
    // Also reaches children that were skipped as disabled or added after loading; the find is not
    // registered.
    dialog = FindInChildren(dialogName);
    if (!dialog) {
      Log::Error("ShowDialog - " + dialogName + " dialog does not exist!!");
      return nullptr;
    }
  }
  dialog->Show(params);
  return dialog;
}
