/*
 * Runs one scene load as a coroutine on an object that outlives the scene change. The routine
 * waits out the delay, subscribes to the scene events, starts the load and shows its progress each
 * frame until the load completes. The sceneLoaded listener does the closing work: first view,
 * unsubscribing, onSceneLoaded, then destroying the object.
 */
#include "framework/ui/SceneLoader.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Objects.h"
#include "engine/util/Format.h"
#include "framework/ui/ViewManager.h"

using namespace strikeline;

void SceneLoader::Start() {
  if (loadOnStart) LoadScene();
}

void SceneLoader::LoadScene() { StartCoroutine(_LoadScene()); }

Routine SceneLoader::_LoadScene() {
  if (delay > 0) co_await WaitForSeconds{delay};
  loop = true;
  DontDestroyOnLoad(gameObject());
  // The callbacks hold a Ref and test it, since they may run after this component is gone.
  Ref<SceneLoader> self(this);
  // Both listeners are added before the load starts, so neither event can be missed.
  loadedListener_ = SceneManager::sceneLoaded() += [self](Scene&, LoadSceneMode) {
    if (self) self->OnSceneLoaded();
  };
  changedListener_ = SceneManager::activeSceneChanged() += [self](Scene&, Scene&) {
    if (self) self->OnActiveSceneChanged();
  };
  asyncLoad = SceneManager::LoadSceneAsync(sceneName);
  asyncLoad->completed += [self](AsyncOperation&) {
    if (self) self->loop = false;
  };
  while (loop) {
    SetProgress(asyncLoad->progress());
    co_await NextFrame{};
  }
}

// With progressFrom 0.2, a load at 0.5 shows 0.2 + 0.8 * 0.5 = 0.6.
void SceneLoader::SetProgress(float progress) { ShowProgress(progressFrom + (1 - progressFrom) * progress); }

void SceneLoader::ShowProgress(float whole) {
  if (auto* bar = progressBar.get()) bar->SetPercent(whole);
  if (auto* text = progressText.get()) text->text = FormatPad2(whole * 100.0) + "%";
}

void SceneLoader::OnActiveSceneChanged() { SetProgress(1); }

void SceneLoader::OnSceneLoaded() {
  if (!viewOnLoad.empty())
    if (auto* views = ViewManager::Ins()) views->Show(viewOnLoad);
  // Comes before the event, so a scene load begun by a handler does not run this method again.
  Unregister();
  onSceneLoaded();
  Destroy(&gameObject());
}

void SceneLoader::Unregister() {
  if (!Runtime::HasCurrent()) return;
  if (loadedListener_) SceneManager::sceneLoaded() -= loadedListener_;
  if (changedListener_) SceneManager::activeSceneChanged() -= changedListener_;
  // Zeroed ids make the later call from OnDestroy remove nothing.
  loadedListener_ = changedListener_ = 0;
}

void SceneLoader::OnDestroy() { Unregister(); }

void SceneLoader::Reflect(strikeline::TypeBuilder<SceneLoader>& t) {
  t.Field("sceneName", &SceneLoader::sceneName)
      .Field("viewOnLoad", &SceneLoader::viewOnLoad)
      .Field("delay", &SceneLoader::delay)
      .Field("loadOnStart", &SceneLoader::loadOnStart)
      .Field("progressFrom", &SceneLoader::progressFrom)
      .Field("progressText", &SceneLoader::progressText)
      .Field("progressBar", &SceneLoader::progressBar);
}
