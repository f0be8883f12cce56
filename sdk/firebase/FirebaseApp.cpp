/*
 * Answers a dependency check from a status kept in the run's state, and turns each status into a
 * name. SetDependencyCheckResult stores the status, and CheckAndFixDependenciesAsync hands it to a
 * task that ends a fixed number of frames later. The setter therefore has to run before the check
 * is asked for.
 */
#include "sdk/firebase/FirebaseApp.h"

#include "engine/core/Runtime.h"

namespace strikeline::sdk::firebase {
namespace {
struct AppState {
  DependencyStatus answer = DependencyStatus::Available;
};
AppState& State() { return Runtime::Current().RunState<FirebaseApp, AppState>(); }
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavilableMissing:
      return "UnavilableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumeration, such as one cast from an integer.
  return "UnavailableOther";
}

void FirebaseApp::SetDependencyCheckResult(DependencyStatus status) { State().answer = status; }

Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
  // Copied before the task starts, so the worker reads no run state and a later setter call leaves
  // a check under way unchanged.
  const DependencyStatus answer = State().answer;
  return Task<DependencyStatus>::Start(
      [answer](Task<DependencyStatus>::Inner& t) {
        t.result = answer;
        t.status = TaskStatus::Completed;
      },
      kDependencyCheckFrames);
}

}  // namespace strikeline::sdk::firebase
