// The reflected types of the service managers (analytics, remote
// configuration, notifications, social login).
#include "engine/core/Reflection.h"
#include "services/AppsFlyerTracking.h"
#include "services/FBManager.h"
#include "services/FirebaseManager.h"
#include "services/InternetConntectionWatcher.h"
#include "services/PushNotificationManager.h"
#include "services/RatingManager.h"
#include "services/RemoteConfigManager.h"
#include "services/TrackingManager.h"

// Only names the types; what a type exposes is described in its own Reflect, as RatingManager does
// for iosAppId. A new service manager needs its include above and one more line in this list.
void RegisterServiceTypes() {
  using strikeline::RegisterType;
  RegisterType<TrackingManager>();
  RegisterType<FirebaseManager>();
  RegisterType<FBManager>();
  RegisterType<AppsFlyerTracking>();
  RegisterType<PushNotificationManager>();
  RegisterType<RemoteConfigManager>();
  RegisterType<InternetConntectionWatcher>();
  RegisterType<RatingManager>();
}
