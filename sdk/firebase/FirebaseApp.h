// Stand-in for the Firebase app: the dependency check that must answer
// "available" before any Firebase service is used. It answers on the main
// thread a few frames after it is asked, as on a device.
#pragma once

#include "sdk/firebase/Task.h"

namespace strikeline::sdk::firebase {

enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavilableMissing,  // the SDK's own spelling
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

class FirebaseApp {
 public:
  static constexpr int kDependencyCheckFrames = 3;
  static Task<DependencyStatus> CheckAndFixDependenciesAsync();
  // What the check answers in this run (a device without the services: anything but Available).
  static void SetDependencyCheckResult(DependencyStatus status);
};

}  // namespace strikeline::sdk::firebase
