/*
 * Keeps the run's topics, registration token and two events, and answers subscription and
 * permission requests with tasks that have already ended. Errors left by a FailNext hook are used
 * up by the next request of that kind. The first subscription that succeeds creates the token and
 * announces it through the token event, while SimulateMessage raises the message event at once.
 */
#include "sdk/firebase/FirebaseMessaging.h"

#include <random>

#include "engine/core/Runtime.h"

namespace strikeline::sdk::firebase {
namespace {
struct MessagingState {
  Event<const MessageReceivedEventArgs&> received;
  Event<const TokenReceivedEventArgs&> token;
  std::vector<std::string> topics;
  std::vector<TaskError> subscribeErrors;
  std::vector<TaskError> permissionErrors;
  std::string registrationToken;
};
MessagingState& State() { return Runtime::Current().RunState<FirebaseMessaging, MessagingState>(); }

std::string NewToken() {
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string t = "fcm-";
  for (int i = 0; i < 32; ++i) t += hex[rd() % 16];
  return t;
}

// An empty list means success, so a hook given no errors arranges no failure.
VoidTask Answer(std::vector<TaskError>& failNext) {
  if (!failNext.empty()) {
    std::vector<TaskError> errors = std::move(failNext);
    // A moved-from vector has no guaranteed content; clearing it makes sure the request after this
    // one succeeds.
    failNext.clear();
    return VoidTask::Done(TaskStatus::Faulted, {}, std::move(errors));
  }
  return VoidTask::Done(TaskStatus::Completed);
}
}  // namespace

Event<const MessageReceivedEventArgs&>& FirebaseMessaging::MessageReceived() { return State().received; }
Event<const TokenReceivedEventArgs&>& FirebaseMessaging::TokenReceived() { return State().token; }

VoidTask FirebaseMessaging::SubscribeAsync(const std::string& topic) {
  MessagingState& s = State();
  // Has to be read before Answer, which empties the list and would make a failed request look
  // successful.
  const bool fails = !s.subscribeErrors.empty();
  VoidTask task = Answer(s.subscribeErrors);
  if (!fails) {
    s.topics.push_back(topic);
    if (s.registrationToken.empty()) {
      s.registrationToken = NewToken();
      // Done delivers its continuations after one frame, so at two frames a handler added in the
      // continuation still gets the token.
      MainThread::Get().Later(2, [] { State().token.Invoke(TokenReceivedEventArgs{State().registrationToken}); });
    }
  }
  return task;
}

VoidTask FirebaseMessaging::RequestPermissionAsync() { return Answer(State().permissionErrors); }

std::vector<std::string> FirebaseMessaging::Topics() { return State().topics; }

void FirebaseMessaging::FailNextSubscribe(std::vector<TaskError> errors) {
  State().subscribeErrors = std::move(errors);
}
void FirebaseMessaging::FailNextPermission(std::vector<TaskError> errors) {
  State().permissionErrors = std::move(errors);
}

void FirebaseMessaging::SimulateMessage(const FirebaseMessage& message) {
  State().received.Invoke(MessageReceivedEventArgs{message});
}

}  // namespace strikeline::sdk::firebase
