// One achievement of a list: its name, a progress bar and text ("7/10"), the
// reward badges and a claim button that is clickable once the goal is complete.
// It redraws on every notification of its achievement's id.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/IObserver.h"
#include "framework/ui/UIProgressBar.h"

class Achievement;

class UIAchievementItem : public strikeline::Behaviour, public IObserver {
  STRIKELINE_TYPE(UIAchievementItem)
 public:
  strikeline::Ref<strikeline::Text> nameText;
  strikeline::Ref<strikeline::Text> progressText;
  strikeline::Ref<strikeline::Text> claimedText;
  strikeline::Ref<UIProgressBar> progressBar;
  strikeline::Ref<strikeline::Button> claimButton;
  strikeline::Ref<strikeline::Transform> rewardContainer;  // parent of the reward badges
  strikeline::Ref<strikeline::GameObject> rewardTemplate;  // a UIReward
  bool alwayShowButton = false;
  bool hideProgressOnDone = false;

  std::function<void(Achievement*)> OnClaim;

  ::Achievement* Achievement() const { return achievement_; }
  bool CanClaim() const;
  bool Claimed() const;

  void SetData(::Achievement* achievement);
  // The claim button: DoClaim of the achievement, then OnClaim.
  void ClaimReward();
  void InitRewards();
  void UpdateUI();
  void OnNotify(IObservable* data, const std::vector<std::string>& scopes) override;

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(strikeline::TypeBuilder<UIAchievementItem>& t);

 private:
  ::Achievement* achievement_ = nullptr;
};
