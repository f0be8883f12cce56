// Stand-in for the device's local-notification service: notifications asked
// for with a delay are kept as planned (due time, title, text, channel,
// repeat interval) and the whole plan is written to <data>/notifications.json
// after every change, or once for a batch of changes, so it outlives the run as
// it would on the device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace strikeline::sdk {

struct NotificationColor {
  int r = 255, g = 255, b = 255, a = 255;
};

struct PlannedNotification {
  int id = 0;
  WallTime due;
  int64_t repeatMs = 0;  // 0: once
  std::string title;
  std::string text;
  std::string channel;
};

class LocalNotifications {
 public:
  static void SendNotification(int id, int64_t delayMs, const std::string& title, const std::string& message,
                               NotificationColor color, bool sound = true, bool vibrate = true, bool lights = true,
                               const std::string& bigIcon = "", const std::string& soundName = "",
                               const std::string& channel = "default");
  static void SendRepeatingNotification(int id, int64_t delayMs, int64_t timeoutMs, const std::string& title,
                                        const std::string& message, NotificationColor color, bool sound = true,
                                        bool vibrate = true, bool lights = true, const std::string& bigIcon = "",
                                        const std::string& soundName = "", const std::string& channel = "default");
  static void CancelNotification(int id);
  static void ClearShowingNotifications();
  static int ClearedShowing();  // how often the shown notifications were cleared this run
  static int PlanWrites();      // how often the plan's file was written this run

  // While one is open, changes to the plan are kept in memory; the outermost
  // batch writes the file once as it closes, when anything changed (a replan
  // at quit cancels and plans 14 reminders: one write, not 28).
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  // The plan, ordered by due time then identifier.
  static std::vector<PlannedNotification> Planned();
  static std::string PlanPath();
};

}  // namespace strikeline::sdk
