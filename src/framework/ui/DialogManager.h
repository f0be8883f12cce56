// Finds and shows dialogs by registration name. Dialogs are the manager's
// children or templates in "Dialogs/", registered (and hidden) when the
// manager starts. Showing a dialog leaves the views as they are.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/core/SingletonMono.h"
#include "framework/ui/Dialog.h"

class DialogManager : public SingletonMono<DialogManager> {
  STRIKELINE_TYPE(DialogManager)
 public:
  using Params = std::vector<std::any>;

  const std::map<std::string, strikeline::Ref<Dialog>>& dialogs() const { return dialogs_; }

  Dialog* Show(const std::string& dialogName) { return ShowWithParams(dialogName, {}); }
  // The dialog shown, or none when no dialog has that name.
  Dialog* ShowWithParams(const std::string& dialogName, const Params& params);

  Dialog* FindDialog(const std::string& dialogName) { return FindDialog<Dialog>(dialogName); }
  // The registered dialog of that name if it is a T; none otherwise (an error
  // is logged when no dialog has that name).
  template <class T>
  T* FindDialog(const std::string& dialogName) {
    EnsureLoaded();
    auto it = dialogs_.find(dialogName);
    if (it == dialogs_.end() || !it->second) {
      strikeline::Log::Error("FindDialog - " + dialogName + " dialog does not exist!!");
      return nullptr;
    }
    return dynamic_cast<T*>(it->second.get());
  }

  void Start() override;

 private:
  // Children and templates are registered once, at the start or at the
  // first request that comes before it.
  void EnsureLoaded();
  void LoadFromChildren();
  void LoadFromResources();
  Dialog* FindInChildren(const std::string& dialogName);
  void RegisterDialog(Dialog& dialog);

  std::map<std::string, strikeline::Ref<Dialog>> dialogs_;
  bool loaded_ = false;
};
