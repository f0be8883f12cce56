// The reflected types of the game screens and the ad and service entry points
// they call.
#include "ads/AdsAdmobNative.h"
#include "ads/AdsManager.h"
#include "ads/AdsSetting.h"
#include "engine/core/Reflection.h"
#include "gameplay/screens/BowlingCountDisplay.h"
#include "gameplay/screens/CoinUpdator.h"
#include "gameplay/screens/EndGameView.h"
#include "gameplay/screens/GlimmerUI.h"
#include "gameplay/screens/IngameView.h"
#include "gameplay/screens/MainMenuView.h"
#include "gameplay/screens/PointingHand.h"
#include "gameplay/screens/PopIn.h"
#include "gameplay/screens/SettingDialog.h"
#include "gameplay/screens/StarController.h"
#include "gameplay/screens/StrikeBanner.h"
#include "gameplay/screens/TurnDisplay.h"
#include "gameplay/screens/TurnFailHint.h"
#include "gameplay/screens/TutorialController.h"
#include "gameplay/screens/UIUserLevel.h"
#include "services/FirebaseManager.h"
#include "services/PushNotificationManager.h"
#include "services/TrackingManager.h"

// Hands the types to the engine one by one as template arguments, so each class must be fully
// declared here: a type added to the list also needs its header among the includes. Nothing guards
// against a second call, which would run the whole list again.
void RegisterScreenTypes() {
  using strikeline::RegisterType;
  RegisterType<AdsManager>();
  RegisterType<AdsSetting>();
  RegisterType<AdsAdmobNative>();
  RegisterType<TrackingManager>();
  RegisterType<FirebaseManager>();
  RegisterType<PushNotificationManager>();

  // The views, dialog and behaviours describe their scene fields in a static Reflect function,
  // such as PopIn's duration or StrikeBanner's showFor.
  RegisterType<MainMenuView>();
  RegisterType<IngameView>();
  RegisterType<EndGameView>();
  RegisterType<PopIn>();
  RegisterType<StrikeBanner>();
  RegisterType<SettingDialog>();
  RegisterType<StarController>();
  RegisterType<TurnDisplay>();
  RegisterType<TurnFailHint>();
  RegisterType<BowlingCountDisplay>();
  RegisterType<CoinUpdator>();
  RegisterType<UIUserLevel>();
  RegisterType<GlimmerUI>();
  RegisterType<TutorialController>();
  // TutorialController holds its hands as plain GameObjects and does not name this type, so it has
  // a line of its own.
  RegisterType<PointingHand>();
}
