/*
 * Resolves names to views, swaps the current view and maintains the back stack. A request by name
 * is recorded, makes sure the children are registered and loads a template if the name is still
 * unknown; the overload taking a View then hides the old view, stacks the new one and shows it.
 * The stored Refs can become empty when a view is destroyed, so they are tested or pruned before
 * use.
 */
#include "framework/ui/ViewManager.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Objects.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ScreenLoading.h"

using strikeline::Log;
using strikeline::Ref;

std::vector<View*> ViewManager::viewStacks() const {
  std::vector<View*> out;
  for (const Ref<View>& v : viewStacks_)
    if (v) out.push_back(v.get());
  return out;
}

void ViewManager::Start() {
  if (!executer_) executer_ = std::make_unique<LateExe::Executer>(this);
  Ins();
  EnsureChildrenLoaded();
}

void ViewManager::EnsureChildrenLoaded() {
  if (!executer_) executer_ = std::make_unique<LateExe::Executer>(this);
  if (childrenLoaded_) return;
  // Set before loading, because registering a child with showOnLoad calls ShowWithParams, which
  // enters this method again.
  childrenLoaded_ = true;
  LoadFromChildren();
}

void ViewManager::LoadFromChildren() {
  screen_loading::RegisterChildren<View>(gameObject(), [this](View& v) { RegisterView(v); });
}

void ViewManager::LoadFromResources() {
  screen_loading::RegisterTemplatesIn<View>(
      "UI/Views/", transform(), [this](const std::string& name) { return views_.count(name) > 0; },
      [this](View& v) { RegisterView(v); });
}

void ViewManager::LoadView(const std::string& viewName) {
  const strikeline::GameObject* source = screen_loading::LoadTemplate("Views/" + viewName + "View");
  if (!source) return;
  strikeline::GameObject* copy = screen_loading::CopyAsChild(*source, transform());
  if (!copy) return;
  // The copy is registered under its own name field, while the caller looks up viewName again, so
  // the two must match for the request to succeed.
  if (View* made = copy->GetComponent<View>())
    RegisterView(*made);
  else
    strikeline::Destroy(copy);
}

void ViewManager::RegisterView(View& view) {
  // A later view with the same name replaces the earlier entry.
  views_[view.name] = &view;
  if (!view.showOnLoad) {
    view.Hide(true);
    return;
  }
  // Cleared before showing, so the element's initial hiding does not apply to a view that is to be
  // visible on load.
  if (auto* element = view.uiElement()) element->startHidden = false;
  ShowWithParams(view.name, {});
}

View* ViewManager::ShowWithParams(const std::string& viewName, const Params& params) {
  shown.push_back(viewName);
  lastParams = params;
  EnsureChildrenLoaded();
  auto it = views_.find(viewName);
  if (it == views_.end() || !it->second) {
    LoadView(viewName);
    // LoadView may have added or replaced the entry, so the lookup is repeated.
    it = views_.find(viewName);
  }
  if (it == views_.end() || !it->second) {
    Log::Error("ShowView - " + viewName + " view does not exist!!");
    return nullptr;
  }
  View* view = it->second.get();
  ShowWithParams(*view, params);
  return view;
}

void ViewManager::ShowWithParams(View& view, const Params& params) {
  if (View* current = CurrentView(); current && !current->showAlways) current->Hide();
  _AddViewStack(view);
  currentView_ = &view;
  view.Show(params);
}

void ViewManager::PruneStack() {
  std::erase_if(viewStacks_, [](const Ref<View>& v) { return !v; });
}

void ViewManager::_AddViewStack(View& view) {
  PruneStack();
  for (size_t i = 0; i < viewStacks_.size(); ++i)
    if (viewStacks_[i] == &view) {
      // Showing a view already on the stack drops those above it: with Home, Map, Shop, showing
      // Map leaves Home, Map.
      viewStacks_.resize(i + 1);
      return;
    }
  viewStacks_.emplace_back(&view);
}

void ViewManager::GoBack() {
  // Destroyed views must go first, so that the size check and back() below count only existing
  // ones.
  PruneStack();
  View* current = CurrentView();
  if (!current || viewStacks_.size() < 2) {
    Log::Warning("GoBack - no view to go back to; the current view stays");
    return;
  }
  current->Hide();
  viewStacks_.pop_back();
  currentView_ = viewStacks_.back();
  viewStacks_.back()->Show({});
}

void ViewManager::HideCurrentView() {
  View* current = CurrentView();
  if (!current || current->showAlways) return;
  current->Hide();
  currentView_ = nullptr;
}

void ViewManager::HideView(const std::string& viewName, const std::function<void()>& /*callback*/) {
  EnsureChildrenLoaded();
  auto it = views_.find(viewName);
  if (it == views_.end() || !it->second) {
    Log::Error("HideView - " + viewName + " view does not exist!!");
    return;
  }
  // CurrentView and the stack are left unchanged, even when this is the current view.
  it->second->Hide();
}

void ViewManager::HideAll(bool instant) {
  for (View* v : viewStacks()) v->Hide(instant);
}

void ViewManager::Active() {
  // Passes empty parameters, not lastParams, and does not touch the stack.
  if (View* current = CurrentView()) current->Show({});
  if (auto* b = background.get()) b->Show(true);
}

void ViewManager::Deactive() {
  // Unlike HideCurrentView this also hides a showAlways view, and it keeps CurrentView so that
  // Active can show it again.
  if (View* current = CurrentView()) current->Hide();
  if (auto* b = background.get()) b->Hide(false);
}

void ViewManager::Reflect(strikeline::TypeBuilder<ViewManager>& t) { t.Field("background", &ViewManager::background); }
