// What the local ad networks put on the window: the strip of the banner that
// is up, and the full-screen test ad, which names the network that served it
// and, once its time is up, offers a close button. Both are UI objects on a
// canvas of their own above the game's, kept in step with the simulation once
// per frame, so the UI pass draws them and the close button takes the
// window's pointer like any other button.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace strikeline {
class Button;
class GameObject;
class Text;
}  // namespace strikeline

namespace strikeline::desktop {

class TestAdOverlay : public Behaviour {
  STRIKELINE_TYPE(TestAdOverlay)
 public:
  // Builds the overlay in the current runtime (once); with `playerCloses`,
  // full-screen ads wait for the player's close instead of ending by themselves.
  static TestAdOverlay* Install(bool playerCloses = true);
  // Whether a full-screen test ad covers the game (it takes every pointer then).
  static bool Covering();

  void Awake() override;
  void LateUpdate() override;
  // Brings the overlay in line with the simulation now.
  void Sync();

  Ref<GameObject> banner, fullScreen, closeButton;
  Ref<Text> bannerLabel, networkLabel, kindLabel, countdown;
};

}  // namespace strikeline::desktop
