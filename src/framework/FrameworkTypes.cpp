/*
 * Registers the framework's types with the engine's reflection in a single call. They are grouped
 * as their headers' folders are: core, input with util, motion, ui, then audio. The boot sequence
 * has its own function of the same form, RegisterBootTypes. A new framework type needs both its
 * include above and a line in its group.
 */
#include "engine/core/Reflection.h"
#include "framework/audio/AudioChannelManager.h"
#include "framework/audio/AudioMixerController.h"
#include "framework/audio/HapticManager.h"
#include "framework/audio/MusicController.h"
#include "framework/audio/SfxPlayer.h"
#include "framework/audio/SfxSingleChannelPlayer.h"
#include "framework/audio/SoundSetting.h"
#include "framework/core/DontDestroy.h"
#include "framework/core/PoolSystem.h"
#include "framework/input/TouchHandler.h"
#include "framework/motion/CameraController.h"
#include "framework/motion/CameraFacingBillboard.h"
#include "framework/motion/CatmullRomSpline.h"
#include "framework/motion/CatmullRomSplineController.h"
#include "framework/motion/MovablePathConfig.h"
#include "framework/motion/MovablePathHandler.h"
#include "framework/motion/Point.h"
#include "framework/motion/PositionChangeListener.h"
#include "framework/motion/RollingController.h"
#include "framework/motion/RotateController.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogManager.h"
#include "framework/ui/SceneLoader.h"
#include "framework/ui/ToggleText.h"
#include "framework/ui/UIMusicToggle.h"
#include "framework/ui/UIProgressBar.h"
#include "framework/ui/UISoundToggle.h"
#include "framework/ui/UITab.h"
#include "framework/ui/UITabContent.h"
#include "framework/ui/UITabLabel.h"
#include "framework/ui/UIViewButton.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewManager.h"
#include "framework/util/FPSDisplay.h"

void RegisterFrameworkTypes() {
  using strikeline::RegisterType;
  RegisterType<DontDestroy>();
  RegisterType<PoolSystem>();

  RegisterType<TouchHandler>();
  RegisterType<FPSDisplay>();

  RegisterType<Point>();
  RegisterType<MovablePathConfig>();
  RegisterType<MovablePathHandler>();
  RegisterType<RollingController>();
  RegisterType<RotateController>();
  RegisterType<PositionChangeListener>();
  RegisterType<CatmullRomSpline>();
  RegisterType<CatmullRomSplineController>();
  RegisterType<CameraController>();
  RegisterType<CameraFacingBillboard>();

  RegisterType<View>();
  RegisterType<Dialog>();
  RegisterType<ViewManager>();
  RegisterType<DialogManager>();
  RegisterType<SceneLoader>();
  RegisterType<UIProgressBar>();
  RegisterType<UITab>();
  RegisterType<UITabLabel>();
  RegisterType<UIViewButton>();
  RegisterType<UITabContent>();
  RegisterType<UIMusicToggle>();
  RegisterType<UISoundToggle>();
  RegisterType<ToggleText>();

  // This one is a data asset, not a component: its file names it in "type": "SoundSetting". The
  // MusicConfig entries are records held by value in its two lists and are read through its field
  // table, so they have no line here.
  RegisterType<SoundSetting>();
  RegisterType<MusicController>();
  // One class serves several mixer groups, since each instance carries its own volumeParam;
  // MusicController refers to separate instances for music and effects.
  RegisterType<AudioMixerController>();
  RegisterType<AudioChannelManager>();
  // Its SfxPlayerConfig entries are records too, reached through the sfxPlayerConfigs field.
  RegisterType<SfxPlayer>();
  RegisterType<SfxSingleChannelPlayer>();
  RegisterType<HapticManager>();
}
