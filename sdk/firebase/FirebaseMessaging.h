// Stand-in for Firebase Cloud Messaging: the message-received and
// token-received events, topic subscription and the permission request
// (tasks answered on the main thread). No message arrives from outside;
// SimulateMessage delivers one as the service would.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/firebase/Task.h"

namespace strikeline::sdk::firebase {

struct FirebaseNotification {
  std::string Title;
  std::string Body;
};

struct FirebaseMessage {
  std::optional<FirebaseNotification> Notification;
  std::string From;
  std::string Link;
  std::map<std::string, std::string> Data;
};

struct MessageReceivedEventArgs {
  FirebaseMessage Message;
};
struct TokenReceivedEventArgs {
  std::string Token;
};

class FirebaseMessaging {
 public:
  static Event<const MessageReceivedEventArgs&>& MessageReceived();
  static Event<const TokenReceivedEventArgs&>& TokenReceived();
  // A registration token follows a successful subscription on a later frame.
  static VoidTask SubscribeAsync(const std::string& topic);
  static VoidTask RequestPermissionAsync();
  static std::vector<std::string> Topics();

  // Test and tool hooks: the next subscription or permission request fails with these errors.
  static void FailNextSubscribe(std::vector<TaskError> errors);
  static void FailNextPermission(std::vector<TaskError> errors);
  static void SimulateMessage(const FirebaseMessage& message);
};

}  // namespace strikeline::sdk::firebase
