// Runs the step-wise routines of every behaviour in the frame loop.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace strikeline {

class Behaviour;

struct RoutineTask {
  uint64_t id = 0;
  Ref<Behaviour> owner;
  const Behaviour* ownerKey = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> current;  // the innermost routine, the one that waits
  RoutineWait wait;
  bool running = false;
  bool stopped = false;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId Start(Behaviour* owner, Routine routine, uint64_t frame);
  void Stop(RoutineId id);
  void StopAll(const Behaviour* owner);
  void StopEverything();

  enum class Phase { AfterUpdate, EndOfFrame };
  void Run(Phase phase, uint64_t frame, double scaledNow, double realNow);

  bool IsRunning(RoutineId id) const;
  size_t count() const;

 private:
  void Resume(RoutineTask& task);
  void Collect();
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  uint64_t nextId_ = 1;
  int runDepth_ = 0;  // while routines are being resumed, removal waits
};

}  // namespace strikeline
