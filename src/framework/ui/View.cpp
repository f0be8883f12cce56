/*
 * Forwards a view's navigation requests to the ViewManager and DialogManager singletons; a call is
 * dropped without a message when its manager is absent.
 */
#include "framework/ui/View.h"

#include "engine/core/FieldCodec.h"
#include "framework/ui/DialogManager.h"
#include "framework/ui/ViewManager.h"

void View::GoBack() {
  if (auto* m = ViewManager::Ins()) m->GoBack();
}

void View::GoToView(const std::string& viewName) {
  if (auto* m = ViewManager::Ins()) m->Show(viewName);
}

void View::ShowDialog(const std::string& dialogName) {
  if (auto* m = DialogManager::Ins()) m->Show(dialogName);
}

void View::Reflect(strikeline::TypeBuilder<View>& t) { ReflectBase(t); }
