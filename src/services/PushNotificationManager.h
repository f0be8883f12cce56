// Local reminders while the game is in the background: every pause, resume and
// quit cancels what was planned; pause and quit plan a fresh series of up to
// 14 reminders at 08:00 and 20:00 local time, after any custom notifications
// of the game (ordered, kept 4 hours apart and out of the night).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/SingletonMono.h"

class PushNotificationManager : public SingletonMono<PushNotificationManager> {
  STRIKELINE_TYPE(PushNotificationManager)
 public:
  using TimeSpan = std::chrono::milliseconds;

  struct ScheduleNotifyData {
    TimeSpan time{0};  // offset from the moment of planning
    std::string title;
    std::string content;
    std::string deeplink;
  };

  static constexpr int NOTIFICATION_HOUR = 8;
  static constexpr int NOTIFICATION_DAYS = 7;
  static constexpr int64_t NOTIFICATION_INTERVAL = 43200000;  // ms, 12 hours
  static constexpr int NOTIFICATION_MAX = 14;
  static constexpr int NOTIFICATION_INGAME_DELAY_MINUTES = 240;
  static constexpr const char* kAllowKey = "ALLOW_NOTIFICATION";

  // Optional producer of custom notifications, invoked when planning starts.
  std::function<void()> OnApplicationHold;
  std::vector<std::string> DEFAULT_NOTIFICATION_LIST = {
      "Hit and strike!!!", "Roll to glory!", "Tactics and skills are history. Big boy is coming!",
      "Patience, peace, and control. You need it all.", "Let's play a game."};
  std::optional<std::vector<ScheduleNotifyData>> m_scheduleNotify;  // made when the component is created
  int32_t m_scheduleNotifyZeroCount = 0;

  bool CanPushNotification() const { return canPushNotification; }
  void SetCanPushNotification(bool on) { canPushNotification = on; }

  // Turns notifications on for good (called at every start).
  void initNotification();
  // A negative offset becomes 5 seconds.
  void addScheduleNotify(TimeSpan time, const std::string& content, const std::string& title = "",
                         const std::string& deeplink = "");
  void clearScheduleNotify();
  void prepareScheduledNotifyForPush();
  void scheduleNotification();
  void scheduleNotification(int id, int64_t nextMs, const std::string& text);
  void scheduleRepeatNotification(int id, int64_t nextMs, int64_t timeOutMs, const std::string& text);
  void clearNotification();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  std::string RandomText() const;
  bool canPushNotification = false;
};
