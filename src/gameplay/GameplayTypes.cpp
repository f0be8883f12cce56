/*
 * Adds the gameplay classes to the engine's type registry, with one explicit template call for
 * each class, all in a single function. It holds no game logic; a call names its class as a
 * template argument, so the class's header has to be included above.
 */
#include "engine/core/Reflection.h"
#include "gameplay/AnimatorHandler.h"
#include "gameplay/BaseCharacter.h"
#include "gameplay/Bowling.h"
#include "gameplay/CheatBtn.h"
#include "gameplay/CollideDetector.h"
#include "gameplay/Diamond.h"
#include "gameplay/EndArea.h"
#include "gameplay/Floating.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameConfig.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineAimController.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/ModelHandler.h"
#include "gameplay/MovingObstacle.h"
#include "gameplay/RackCamera.h"
#include "gameplay/ReleaseZone.h"
#include "gameplay/Rotation.h"
#include "gameplay/SpeedUpZone.h"
#include "gameplay/StartPoint.h"
#include "gameplay/SwingBoundaries.h"
#include "gameplay/SwingController.h"
#include "gameplay/SwitchControlBtn.h"
#include "gameplay/TapZone.h"
#include "gameplay/TargetPoint.h"
#include "gameplay/TrailControl.h"
#include "gameplay/UnderWaterEffect.h"
#include "gameplay/WatchCharacter.h"
#include "gameplay/Water.h"
#include "gameplay/figure/FigureRig.h"

// Registration happens when this function is called, not during static initialisation. Nothing
// here discovers classes, so a new one needs both its include and its own line below.
void RegisterGameplayTypes() {
  using strikeline::RegisterType;
  RegisterType<GameConfig>();
  RegisterType<GameBroker>();
  // The class describes itself in its static Reflect, which takes a TypeBuilder<GameManager>, so
  // this list carries only the type name.
  RegisterType<GameManager>();
  RegisterType<CheatBtn>();
  // Unqualified is enough here; inside GameManager a method of the same name hides the class,
  // hence ::MainCharacter there.
  RegisterType<MainCharacter>();
  RegisterType<ModelHandler>();
  RegisterType<AnimatorHandler>();
  RegisterType<FigureRig>();
  RegisterType<TrailControl>();
  RegisterType<StartPoint>();
  RegisterType<TargetPoint>();
  RegisterType<RackCamera>();
  RegisterType<TapZone>();
  RegisterType<ReleaseZone>();
  RegisterType<SpeedUpZone>();
  RegisterType<SwingBoundaries>();
  RegisterType<Bowling>();
  RegisterType<Diamond>();
  RegisterType<EndArea>();
  RegisterType<Water>();
  RegisterType<Floating>();
  RegisterType<Rotation>();
  RegisterType<MovingObstacle>();
  RegisterType<WatchCharacter>();
  RegisterType<CollideDetector>();
  RegisterType<SwingController>();
  RegisterType<LineAimController>();
  RegisterType<SwitchControlBtn>();
  RegisterType<UnderWaterEffect>();
}
