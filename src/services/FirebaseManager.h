// Starts the Firebase services. For now it only records that it was asked;
// the analytics work fills it in behind the same operation.
#pragma once

#include "framework/core/SingletonMono.h"

class FirebaseManager : public SingletonMono<FirebaseManager> {
  STRIKELINE_TYPE(FirebaseManager)
 public:
  bool hasInitFireBase = false;
  int initializeCalls = 0;  // trace

  void InitializeFirebase();

  void Awake() override;
};
