// Shows views by registration name and keeps the back stack. Views are the
// manager's children (registered when it starts) or are loaded on first use
// from the template "Views/<name>View" as a child that fills the manager.
//
//   ViewManager::InsOrThrow().Show("Ingame");
//   ViewManager::InsOrThrow().ShowWithParams("EndGame", {win, star});
//   if (ViewManager* views = ViewManager::Ins()) views->GoBack();
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIAnimatedElement.h"
#include "framework/core/SingletonMono.h"
#include "framework/deferred/Executer.h"
#include "framework/ui/View.h"

class ViewManager : public SingletonMono<ViewManager> {
  STRIKELINE_TYPE(ViewManager)
 public:
  // The game scene's manager holds the views; before that scene is in,
  // Ins() gives none rather than a manager without views.
  static constexpr bool kSceneOwned = true;
  using Params = std::vector<std::any>;

  // Optional backdrop shown and hidden with the current view by Active / Deactive.
  strikeline::Ref<strikeline::UIAnimatedElement> background;

  View* CurrentView() const { return currentView_.get(); }
  void SetCurrentView(View* view) { currentView_ = view; }
  // Registered views by name, and the back stack (bottom first).
  const std::map<std::string, strikeline::Ref<View>>& views() const { return views_; }
  std::vector<View*> viewStacks() const;
  // Deferred calls bound to the manager, for the screens; made when it starts.
  LateExe::Executer* Executer() const { return executer_.get(); }

  void Show(const std::string& viewName) { ShowWithParams(viewName, {}); }
  // The view shown, or none when it is neither registered nor loadable.
  View* ShowWithParams(const std::string& viewName, const Params& params);
  void ShowWithParams(View& view, const Params& params);
  // Back to the view below the current one. With fewer than two views on the
  // stack (or no current view) there is nothing to go back to and the
  // current view stays shown.
  void GoBack();
  // Hides the current view (unless showAlways) and clears CurrentView; the stack stays.
  void HideCurrentView();
  // Hides a registered view; the callback is not called.
  void HideView(const std::string& viewName, const std::function<void()>& callback = {});
  // Hides every view of the stack; CurrentView and the stack stay.
  void HideAll(bool instant);

  // The registered view of that name as a T; none (with an error) when absent
  // or of another class.
  template <class T>
  T* FindView(const std::string& viewName) {
    EnsureChildrenLoaded();
    auto it = views_.find(viewName);
    if (it == views_.end() || !it->second) {
      strikeline::Log::Error("FindView - " + viewName + " view does not exist!!");
      return nullptr;
    }
    T* typed = dynamic_cast<T*>(it->second.get());
    if (!typed) strikeline::Log::Error("FindView - " + viewName + " view is not a " + T::TypeName());
    return typed;
  }

  void Active();
  void Deactive();

  // Every name asked of Show / ShowWithParams(name), in order, and the
  // parameters of the last such request, shown or not: a trace for the
  // flow runner and for tests of the screens' callers.
  std::vector<std::string> shown;
  std::vector<std::any> lastParams;

  void Start() override;

  static void Reflect(strikeline::TypeBuilder<ViewManager>& t);

 private:
  // Children are registered once, at the start or at the first request that
  // comes before it, so a view that is a child is never loaded a second time.
  void EnsureChildrenLoaded();
  void LoadFromChildren();
  void LoadFromResources();
  void LoadView(const std::string& viewName);
  void RegisterView(View& view);
  void _AddViewStack(View& view);
  void PruneStack();

  strikeline::Ref<View> currentView_;
  std::map<std::string, strikeline::Ref<View>> views_;
  std::vector<strikeline::Ref<View>> viewStacks_;
  std::unique_ptr<LateExe::Executer> executer_;
  bool childrenLoaded_ = false;
};
