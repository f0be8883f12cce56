/*
 * Keeps dialogs in a map by name and shows them on request. EnsureLoaded fills the map once, from
 * the children first and then from templates whose names are still unknown, so a child takes
 * precedence over a template of the same name. ShowWithParams tries the map, then searches the
 * children directly before it reports an error.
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
  // Set before loading, so a request made while dialogs are registering does not start a second
  // load.
  loaded_ = true;
  LoadFromChildren();
  LoadFromResources();
}

void DialogManager::LoadFromChildren() {
  screen_loading::RegisterChildren<Dialog>(gameObject(), [this](Dialog& d) { RegisterDialog(d); });
}

void DialogManager::LoadFromResources() {
  screen_loading::RegisterTemplatesIn<Dialog>(
      "Dialogs/", transform(), [this](const std::string& name) { return dialogs_.count(name) > 0; },
      [this](Dialog& d) { RegisterDialog(d); });
}

Dialog* DialogManager::FindInChildren(const std::string& dialogName) {
  for (Dialog* d : gameObject().GetComponentsInChildren<Dialog>())
    if (&d->gameObject() != &gameObject() && d->name == dialogName) return d;
  return nullptr;
}

void DialogManager::RegisterDialog(Dialog& dialog) {
  dialog.Hide(true);
  // A later dialog of the same name replaces the earlier entry.
  dialogs_[dialog.name] = &dialog;
}

Dialog* DialogManager::ShowWithParams(const std::string& dialogName, const Params& params) {
  EnsureLoaded();
  Dialog* dialog = nullptr;
  if (auto it = dialogs_.find(dialogName); it != dialogs_.end()) dialog = it->second.get();
  if (!dialog) {
    Log::Info("ShowDialog - " + dialogName + " dialog not loaded. Try Find In Children!!");
    dialog = FindInChildren(dialogName);
    if (!dialog) {
      Log::Error("ShowDialog - " + dialogName + " dialog does not exist!!");
      return nullptr;
    }
  }
  dialog->Show(params);
  return dialog;
}
