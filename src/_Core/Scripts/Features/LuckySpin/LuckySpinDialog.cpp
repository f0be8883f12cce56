#include "_Core/Scripts/Features/LuckySpin/LuckySpinDialog.h"

#include "ads/AdsManager.h"
#include "engine/core/FieldCodec.h"

UISpinController* LuckySpinDialog::Wheel(int spinId) const {
  for (const strikeline::Ref<UISpinController>& wheel : wheels)
    if (wheel && wheel->spinId == spinId) return wheel.get();
  return nullptr;
}

void LuckySpinDialog::Awake() {
  Dialog::Awake();
  if (closeButton)
    closeButton->onClick += [self = strikeline::Ref<LuckySpinDialog>(this)] {
      if (self) self->Hide();
    };
  // The host's advertisement for the ad wheel: a rewarded ad, and the spin only
  // when its reward is granted. A run whose ad networks were never started
  // spins at once, as a wheel without a host does.
  for (const strikeline::Ref<UISpinController>& ref : wheels) {
    UISpinController* wheel = ref.get();
    if (!wheel) continue;
    wheel->onRequestAd = [self = strikeline::Ref<UISpinController>(wheel)](std::function<void()> spin) {
      AdsManager* ads = AdsManager::Ins();
      if (!ads || !ads->AdsStarted()) {
        spin();
        return;
      }
      ads->RunAfterRewardedAd(std::move(spin), [self](AdsManager::AdError) {
        if (self) self->CancelAdSpin();
      });
    };
  }
}

void LuckySpinDialog::Reflect(strikeline::TypeBuilder<LuckySpinDialog>& t) {
  ReflectBase(t);
  t.Field("closeButton", &LuckySpinDialog::closeButton).Field("wheels", &LuckySpinDialog::wheels);
}
