// The framework's small player record: sound and music switches and the VIP flag.
// Its writers change the fields directly and mark it dirty; they reach the disk
// with the next write of the record (batch, pause or quit save).
#pragma once

#include <string>

#include "_Core/Scripts/UserData/SavedRecord.h"

class BasicUserData : public SavedRecord<BasicUserData> {
  STRIKELINE_RECORD(BasicUserData)
 public:
  std::string uid;
  std::string name;
  std::string facebookID;
  bool soundOn = true;
  bool musicOn = true;
  bool vip = false;  // read by the trail shop; set by the game record's first run
  int level = 1;     // the game's level counter lives in UserSaveData

  static void Reflect(strikeline::TypeBuilder<BasicUserData>& t);
};
