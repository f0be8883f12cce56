// The player's state of every configured timer. Saved as
//   {"timers": [{"Id": 1803412075, "EndTime": 639027360000000000, "Started": true}, ...]}
// Timers are made once per device and configuration and never removed; a timer
// whose configuration is gone stays in the record (its Config() is none).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "_Core/Scripts/UserData/SavedRecord.h"
#include "_Core/Scripts/UserData/Timer.h"

class UserTimer : public SavedRecord<UserTimer> {
  STRIKELINE_RECORD(UserTimer)
 public:
  // Saved, in the order they were made; shared so that a timer keeps its address.
  std::vector<std::shared_ptr<Timer>> timers;

  // Makes the timer of every configuration that has none yet, in authored order.
  void OnLoad() override;
  // The timer with that id, else a new one when a configuration has that id, else none.
  Timer* FindOrCreate(int timerId);
  // The same by the configuration's name.
  Timer* FindOrCreate(const std::string& name);

  // A timer id listed twice is damage (which of the two would count is unknown).
  static void CheckSaved(const UserTimer& record, strikeline::ReadContext& ctx);

  static void Reflect(strikeline::TypeBuilder<UserTimer>& t);
};
