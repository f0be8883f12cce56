// Plans the local reminders. For now it only records that it was started;
// the notifications work fills it in behind the same operation.
#pragma once

#include "framework/core/SingletonMono.h"

class PushNotificationManager : public SingletonMono<PushNotificationManager> {
  STRIKELINE_TYPE(PushNotificationManager)
 public:
  int initCalls = 0;  // trace

  void initNotification();

  void Awake() override;
};
