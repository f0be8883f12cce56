#include "_Core/Scripts/Features/LuckySpin/LuckySpinDialog.h"

UISpinController* LuckySpinDialog::Wheel(int spinId) const {
  for (const strikeline::Ref<UISpinController>& wheel : wheels)
    if (wheel && wheel->spinId == spinId) return wheel.get();
  return nullptr;
}

void LuckySpinDialog::Awake() {
  Dialog::Awake();
  if (closeButton) closeButton->onClick += [this] { Hide(); };
}
