// Framework costs: a notification fanned out to many observers, and a frame
// with 10,000 deferred calls pending on one owner.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "framework/core/ObserverProvider.h"
#include "framework/deferred/Executer.h"

namespace {

using namespace strikeline;

// Does the least an observer can, so the time measured is the provider's own.
struct Counter : IObserver {
  int calls = 0;
  void OnNotify(IObservable*, const std::vector<std::string>&) override { ++calls; }
};
struct Source : IObservable {};

// N observers on the scope "Cash" and N/4 on the default scope.
void BM_ObserverFanOut(benchmark::State& state) {
  // The quarter is an integer division: 10 gives 10 + 2 observers, 100 gives 125.
  const int n = static_cast<int>(state.range(0));
  ObserverProvider provider;
  // The provider is handed raw pointers; holding each observer by unique_ptr keeps its address
  // fixed while the vector grows.
  std::vector<std::unique_ptr<Counter>> observers;
  for (int i = 0; i < n + n / 4; ++i) {
    observers.push_back(std::make_unique<Counter>());
    if (i < n)
      provider.Subcribe(observers.back().get(), {"Cash"});
    else
      provider.Subcribe(observers.back().get());
  }
  Source source;
  for (auto _ : state) provider.Notify(&source, {"Cash"});
  // Items are subscribed observers, so the reported rate can be compared across sizes.
  state.SetItemsProcessed(state.iterations() * (n + n / 4));
}
BENCHMARK(BM_ObserverFanOut)->Arg(10)->Arg(100)->Arg(1000);

class Owner : public Behaviour {
  STRIKELINE_TYPE(Owner)
};

void BM_ExecuterFrameWith10000Pending(benchmark::State& state) {
  Runtime rt;
  Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
  LateExe::Executer ex(owner);
  int fired = 0;
  // The long delay keeps the calls waiting, so each step measures the cost of pending work and not
  // of running callbacks.
  for (int i = 0; i < 10000; ++i) ex.DelayExecute(1e6f, [&] { ++fired; });
  for (auto _ : state) rt.Step();
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_ExecuterFrameWith10000Pending)->Unit(benchmark::kMicrosecond);

// Times only the queueing: no frame is stepped, so the calls have no chance to fire.
void BM_ExecuterSchedule10000(benchmark::State& state) {
  Runtime rt;
  Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
  LateExe::Executer ex(owner);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) ex.DelayExecute(1e6f, [] {});
    // The queue is emptied off the clock; otherwise each round would start with 10,000 more calls
    // pending than the last.
    state.PauseTiming();
    ex.StopAllExecute();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ExecuterSchedule10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
