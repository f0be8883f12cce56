// Deferred calls of one owner component, run as its routines in scaled game
// time: they freeze while the time scale is 0 and are dropped silently when
// the owner is disabled, deactivated or destroyed.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace LateExe {

// Token of a scheduled call; a default one is "none".
class InvokeId {
 public:
  InvokeId() = default;
  explicit InvokeId(strikeline::RoutineId id) : id_(id) {}
  strikeline::RoutineId id() const { return id_; }
  explicit operator bool() const { return static_cast<bool>(id_); }

 private:
  strikeline::RoutineId id_;
};

struct Executable {
  Executable(float d, std::function<void()> a) : delay(d), action(std::move(a)) {}
  float delay;
  std::function<void()> action;
};

class Executer {
 public:
  using Action = std::function<void()>;
  using ActionWithValues = std::function<void(const std::vector<std::any>&)>;
  using Condition = std::function<bool()>;

  // Only a script component can run deferred work; any other owner schedules nothing.
  explicit Executer(strikeline::Object* obj);

  // Waits `seconds` before each action in turn: two actions at 0.5 run at
  // 0.5 s and 1.0 s. With no actions it waits once and ends.
  InvokeId DelayExecute(float seconds, std::vector<Action> lambdas);
  InvokeId DelayExecute(float seconds, Action lambda) {
    return DelayExecute(seconds, std::vector<Action>{std::move(lambda)});
  }
  // The count is taken as seconds, not frames.
  InvokeId DelayExecuteByFrame(int frame, Action lambda);
  InvokeId DelayExecute(float seconds, ActionWithValues lambda, std::vector<std::any> parameters);
  // The owner's operation of that name from the table below; none when absent.
  InvokeId DelayExecute(float seconds, const std::string& methodName);
  InvokeId DelayExecute(float seconds, const std::string& methodName, std::vector<std::any> parameters);
  // Tests `condition` once per frame, then calls once.
  InvokeId ConditionExecute(Condition condition, Action lambda);
  InvokeId ConditionExecute(Condition condition, const std::string& methodName);
  InvokeId ConditionExecute(Condition condition, const std::string& methodName, std::vector<std::any> parameters);
  InvokeId ConditionExecute(Condition condition, ActionWithValues lambda, std::vector<std::any> parameters);
  InvokeId ExecuteSequences(std::vector<Executable> executables);

  void StopExecute(InvokeId id);
  // Every routine of the owner, also those it started itself.
  void StopAllExecute();

  // The owner's operations that may be called by name.
  void RegisterMethod(const std::string& name, ActionWithValues operation) { methods_[name] = std::move(operation); }

  strikeline::Object* object;
  strikeline::Behaviour* mb;

 private:
  InvokeId Start(strikeline::Routine routine);
  const ActionWithValues* FindMethod(const std::string& name) const;
  std::map<std::string, ActionWithValues> methods_;
};

}  // namespace LateExe
