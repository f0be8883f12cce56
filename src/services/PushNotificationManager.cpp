/*
 * Keeps its object across scene loads and counts the start requests.
 */
#include "services/PushNotificationManager.h"

#include "engine/core/Objects.h"

void PushNotificationManager::Awake() { strikeline::DontDestroyOnLoad(gameObject()); }

void PushNotificationManager::initNotification() { ++initCalls; }
