#include "gameplay/screens/IngameView.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Objects.h"
#include "framework/audio/MusicController.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/TutorialController.h"

using strikeline::Ref;

namespace {
// The scene's swing control, also while it is switched off.
SwingController* FindSwingControl() {
  for (auto& g : strikeline::Runtime::Current().objects())
    if (!g->isAsset() && !g->destroyRequested())
      if (auto* s = g->GetComponent<SwingController>()) return s;
  return nullptr;
}
}  // namespace

void IngameView::Awake() {
  const strikeline::Ref<IngameView> self(this);
  View::Awake();
  executer = std::make_unique<LateExe::Executer>(this);
  // A view loaded from its template cannot name the scene's control.
  if (!swingController) swingController = FindSwingControl();
  if (auto* b = homeBtn.get())
    b->onClick += [self] {
      if (self) self->GoBack();
    };
  if (auto* b = restartBtn.get())
    b->onClick += [self] {
      if (self) self->DoRestart();
    };
}

void IngameView::OnWillShow(const Params& params) {
  View::OnWillShow(params);
  if (auto* music = MusicController::Ins()) music->FadeMusicVolume(kMusicVolume, kMusicFade);
  SetSwingActive(true);
  SetButtonsInteractable(true);
  Unsubscribe();  // a view shown again while up subscribes once
  if (GameBroker* broker = GameBroker::Ins()) {
    broker_ = broker;
    startedListener_ = broker->onGameStarted += [this] { OnGameStarted(); };
    // Comes last because PlayIntro needs broker_ and must override the control and button states
    // set above.
    if (::GameManager* gm = broker->GameManager(); gm && gm->ShouldPlayIntro()) PlayIntro();
  }
}

void IngameView::PlayIntro() {
  ::GameManager* gm = broker_ ? broker_->GameManager() : nullptr;
  if (!gm) return;
  playingIntro_ = true;
  SetSwingActive(false);
  SetButtonsInteractable(false);
  Ref<IngameView> self(this);
  Ref<::GameManager> level(gm);
  gm->SetCameraActive(gm->swingCamera.get(), [self, level] {
    if (!self || !level) return;
    self->executer->DelayExecute(kIntroPause, [self, level] {
      if (!self || !level) return;
      level->SetCameraActive(level->gameCamera.get(), [self, level] {
        if (!level) return;
        level->SetShouldPlayIntro(false);
        if (!self) return;
        self->playingIntro_ = false;
        // Not over a screen that has taken this one's place meanwhile.
        ViewManager* views = ViewManager::Ins();
        if (views && views->CurrentView() != self.get()) return;
        self->SetSwingActive(true);
        self->SetButtonsInteractable(true);
      });
    });
  });
}

void IngameView::OnWillHide() {
  View::OnWillHide();
  Unsubscribe();
  // The control belongs to this view: left on over another screen it would take
  // presses meant for that screen (a run behind the main menu) and call the tutorial.
  SetSwingActive(false);
  // Only a tutorial that exists: hiding the view must not make one.
  if (auto* tutorial = strikeline::FindObjectOfType<TutorialController>()) tutorial->HideTutorial(1);
  if (auto* save = UserSaveData::Ins()) save->tutorialStep = 1;
}

void IngameView::Unsubscribe() {
  // An id of 0 means no subscription, so a repeated call does nothing.
  if (auto* broker = broker_.get(); broker && startedListener_) broker->onGameStarted -= startedListener_;
  startedListener_ = 0;
}

void IngameView::OnGameStarted() { SetButtonsInteractable(false); }

void IngameView::DoRestart() {
  if (auto* broker = GameBroker::Ins()) broker->LoadLevel();
}

void IngameView::GoBack() {
  View::GoBack();
  if (auto* broker = GameBroker::Ins()) broker->LoadLevel();
}

void IngameView::SetSwingActive(bool on) {
  if (auto* swing = swingController.get()) swing->gameObject().SetActive(on);
}

void IngameView::SetButtonsInteractable(bool on) {
  if (auto* b = homeBtn.get()) b->interactable = on;
  if (auto* b = restartBtn.get()) b->interactable = on;
}

void IngameView::Reflect(strikeline::TypeBuilder<IngameView>& t) {
  ReflectBase(t);
  t.Field("homeBtn", &IngameView::homeBtn)
      .Field("restartBtn", &IngameView::restartBtn)
      .Field("swingController", &IngameView::swingController);
}
