/*
 * Turns each scheduling call into a small coroutine and starts it on the owner component through
 * Start, which hands back the token that StopExecute takes. The forms taking a method name look it
 * up in the registered table first and then use the same coroutines as the others. The coroutines
 * take their arguments by value, so actions, conditions and parameters stay alive after the
 * scheduling call has returned.
 */
#include "framework/deferred/Executer.h"

namespace LateExe {
using strikeline::NextFrame;
using strikeline::Routine;
using strikeline::WaitForSeconds;
using strikeline::WaitUntil;

namespace {
Routine Delayed(float seconds, std::vector<Executer::Action> actions) {
  co_await WaitForSeconds{seconds};
  for (auto& action : actions) {
    action();
    // The wait also follows the last action, so with two actions at 0.5 the routine ends at about
    // 1.5 s, not 1.0 s.
    co_await WaitForSeconds{seconds};
  }
}
Routine DelayedWithValues(float seconds, Executer::ActionWithValues action, std::vector<std::any> parameters) {
  co_await WaitForSeconds{seconds};
  action(parameters);
}
Routine WhenTrue(Executer::Condition condition, Executer::ActionWithValues action, std::vector<std::any> parameters) {
  co_await WaitUntil{condition};
  action(parameters);
}
Routine CallExecutable(std::vector<Executable> executables) {
  for (auto& e : executables) {
    co_await WaitForSeconds{e.delay};
    e.action();
  }
}
// Adapts an action without parameters to the form WhenTrue calls; the values it is given are
// dropped.
Executer::ActionWithValues Ignoring(Executer::Action a) {
  return [a = std::move(a)](const std::vector<std::any>&) { a(); };
}
}  // namespace

Executer::Executer(strikeline::Object* obj) : object(obj), mb(dynamic_cast<strikeline::Behaviour*>(obj)) {}

InvokeId Executer::Start(Routine routine) {
  // mb is null when the owner is not a Behaviour, and the caller then gets the empty token.
  if (!mb) return {};
  return InvokeId(mb->StartCoroutine(std::move(routine)));
}

const Executer::ActionWithValues* Executer::FindMethod(const std::string& name) const {
  auto it = methods_.find(name);
  return it == methods_.end() ? nullptr : &it->second;
}

InvokeId Executer::DelayExecute(float seconds, std::vector<Action> lambdas) {
  return Start(Delayed(seconds, std::move(lambdas)));
}
InvokeId Executer::DelayExecuteByFrame(int frame, Action lambda) {
  return DelayExecute(static_cast<float>(frame), std::move(lambda));
}
InvokeId Executer::DelayExecute(float seconds, ActionWithValues lambda, std::vector<std::any> parameters) {
  return Start(DelayedWithValues(seconds, std::move(lambda), std::move(parameters)));
}
InvokeId Executer::DelayExecute(float seconds, const std::string& methodName) {
  return DelayExecute(seconds, methodName, {});
}
InvokeId Executer::DelayExecute(float seconds, const std::string& methodName, std::vector<std::any> parameters) {
  const ActionWithValues* m = FindMethod(methodName);
  if (!m) return {};
  // The operation is copied now, so registering another under the same name later does not change
  // a call already waiting.
  return Start(DelayedWithValues(seconds, *m, std::move(parameters)));
}
InvokeId Executer::ConditionExecute(Condition condition, Action lambda) {
  return Start(WhenTrue(std::move(condition), Ignoring(std::move(lambda)), {}));
}
InvokeId Executer::ConditionExecute(Condition condition, const std::string& methodName) {
  const ActionWithValues* m = FindMethod(methodName);
  if (!m) return {};
  return Start(WhenTrue(std::move(condition), *m, {}));
}
InvokeId Executer::ConditionExecute(Condition condition, const std::string& methodName,
                                    std::vector<std::any> parameters) {
  const ActionWithValues* m = FindMethod(methodName);
  if (!m) return {};
  return Start(WhenTrue(std::move(condition), *m, std::move(parameters)));
}
InvokeId Executer::ConditionExecute(Condition condition, ActionWithValues lambda, std::vector<std::any> parameters) {
  return Start(WhenTrue(std::move(condition), std::move(lambda), std::move(parameters)));
}
// Delays add up, as each wait starts after the action before it: delays of 1 and 2 run their
// actions at about 1 s and 3 s.
InvokeId Executer::ExecuteSequences(std::vector<Executable> executables) {
  return Start(CallExecutable(std::move(executables)));
}

void Executer::StopExecute(InvokeId id) {
  if (id && mb) mb->StopCoroutine(id.id());
}
void Executer::StopAllExecute() {
  if (mb) mb->StopAllCoroutines();
}

}  // namespace LateExe
