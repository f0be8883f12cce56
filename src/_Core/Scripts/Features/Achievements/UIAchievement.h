// A list of achievement entries: those of one group (or all with showAll) that
// are active and not hidden, made from an entry template when the list is made.
// Entries come and go with the record's unlock and claim callbacks.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Achievement;

class UIAchievement : public strikeline::Behaviour {
  STRIKELINE_TYPE(UIAchievement)
 public:
  bool showAll = false;
  int groupId = 0;
  strikeline::Ref<strikeline::GameObject> achievementTemplate;  // a UIAchievementItem

  void OnAchievementAdded(Achievement* achievement);
  void OnAchievementRemoved(Achievement* achievement);

  // Makes the entries again (what creation does), for a list given its group later.
  void Build();

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(strikeline::TypeBuilder<UIAchievement>& t);

 private:
  void AddEntry(Achievement* achievement);
  void Unregister();

  strikeline::ListenerId added_ = 0, removed_ = 0;
};
