/*
 * Keeps two switches in step with the MusicController: OnWillShow draws them from its current
 * state, and each toggle reads that state, animates to the opposite and writes it back. Images
 * fade and the track is repainted while FlipKnob moves the knob, and its completion callback
 * releases the flag that blocks further presses. The two switches have separate flags, so one can
 * animate while the other is pressed.
 */
#include "gameplay/screens/SettingDialog.h"

#include "engine/core/FieldCodec.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/audio/MusicController.h"
#include "gameplay/screens/SoundSettingProbe.h"

using namespace strikeline;

namespace {
// A null image is skipped, so a dialog without one of the sprites still works.
void FadeTo(Image* image, float alpha, float duration) {
  if (image) UiTweens::Fade(*image, alpha, duration);
}

// The knob flips to the other side; `done` runs when it is there (at once
// after the same time when there is no knob).
// A switch's track (the knob's parent) is green while on, grey while off.
void PaintTrack(RectTransform* knob, bool on) {
  // A null knob or parent, or a parent without an Image, leaves nothing to paint.
  Transform* track = knob ? knob->transform().parent() : nullptr;
  if (auto* image = track ? track->gameObject().GetComponent<Image>() : nullptr)
    image->color = on ? Color{0.24f, 0.81f, 0.35f, 1} : Color{0.54f, 0.56f, 0.66f, 1};
}

// The target is the mirrored x, so a knob at 40 goes to -40 and the next flip brings it back. This
// needs the two sides to lie evenly around 0 and the knob to be at rest: a flip begun halfway
// would mirror an in-between position. Without a knob, the delayed call still runs `done`, so the
// caller's flag is released.
void FlipKnob(RectTransform* knob, float duration, std::function<void()> done) {
  if (knob)
    UiTweens::AnchorPosX(*knob, -knob->anchoredPosition.x, duration)->OnComplete(std::move(done));
  else
    Tweens::DelayedCall(duration, std::move(done));
}
}  // namespace

void SettingDialog::Awake() {
  const strikeline::Ref<SettingDialog> self(this);
  Dialog::Awake();
  if (auto* b = musicBtn.get())
    b->onClick += [self] {
      if (self) self->OnToggleMusic();
    };
  if (auto* b = sfxBtn.get())
    b->onClick += [self] {
      if (self) self->OnToggleSFX();
    };
  if (auto* b = closeBtn.get())
    b->onClick += [self] {
      if (self) self->CloseSetting();
    };
}

void SettingDialog::OnWillShow(const Params& params) {
  Dialog::OnWillShow(params);
  MusicController* music = MusicController::Ins();
  // With no controller, both switches are drawn as off.
  const bool musicOn = music && music->IsMusicOn();
  const bool sfxOn = music && music->IsSfxOn();
  FadeTo(musicOnSprite.get(), musicOn ? 1 : kDimmed, kShowFade);
  FadeTo(musicOffprite.get(), musicOn ? kDimmed : 1, kShowFade);
  FadeTo(sfxOnSprite.get(), sfxOn ? 1 : kDimmed, kShowFade);
  FadeTo(sfxOffprite.get(), sfxOn ? kDimmed : 1, kShowFade);
  PaintTrack(musicNode.get(), musicOn);
  PaintTrack(sfxNode.get(), sfxOn);
}

void SettingDialog::OnToggleMusic() {
  // Holds off a second press until the knob has arrived, since FlipKnob mirrors whatever position
  // it finds.
  if (isDoingMusicAnim) return;
  isDoingMusicAnim = true;
  MusicController* music = MusicController::Ins();
  const bool on = music && music->IsMusicOn();
  FadeTo(musicOnSprite.get(), on ? kDimmed : 1, kSwitchTime);
  FadeTo(musicOffprite.get(), on ? 1 : kDimmed, kSwitchTime);
  PaintTrack(musicNode.get(), !on);  // at the press, as the knob starts over
  Ref<SettingDialog> self(this);
  // `on` is the state read at the press, so the callback sets the value the images already show.
  // The Ref is tested because the dialog may be gone by then.
  FlipKnob(musicNode.get(), kSwitchTime, [self, on] {
    if (!self) return;
    self->isDoingMusicAnim = false;
    if (MusicController* m = MusicController::Ins()) {
      m->SetMusicOn(!on);
      if (SoundSettingAvailable()) m->PlayMenuMusic();
    }
  });
}

void SettingDialog::OnToggleSFX() {
  if (isDoingSoundAnim) return;
  isDoingSoundAnim = true;
  MusicController* music = MusicController::Ins();
  const bool on = music && music->IsSfxOn();
  // Without a controller the switch still animates, but there is no setting to change.
  if (music) music->SetSfxOn(!on);
  FadeTo(sfxOnSprite.get(), on ? kDimmed : 1, kSwitchTime);
  FadeTo(sfxOffprite.get(), on ? 1 : kDimmed, kSwitchTime);
  PaintTrack(sfxNode.get(), !on);
  Ref<SettingDialog> self(this);
  FlipKnob(sfxNode.get(), kSwitchTime, [self] {
    if (self) self->isDoingSoundAnim = false;
  });
}

void SettingDialog::Reflect(strikeline::TypeBuilder<SettingDialog>& t) {
  ReflectBase(t);
  t.Field("musicOnSprite", &SettingDialog::musicOnSprite)
      .Field("musicOffprite", &SettingDialog::musicOffprite)
      .Field("sfxOnSprite", &SettingDialog::sfxOnSprite)
      .Field("sfxOffprite", &SettingDialog::sfxOffprite)
      .Field("musicNode", &SettingDialog::musicNode)
      .Field("sfxNode", &SettingDialog::sfxNode)
      .Field("musicBtn", &SettingDialog::musicBtn)
      .Field("sfxBtn", &SettingDialog::sfxBtn)
      .Field("closeBtn", &SettingDialog::closeBtn);
}
