// Ad selection: picking the interstitial to show from the priority list (three
// networks and one not yet loaded ahead of them), and the re-keying a show makes
// (the shown network taken out and put back behind its penalty).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GameTypes.h"
#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

using namespace strikeline;
using Type = AdsManager::AdsType;
using Net = AdsManager::AdsNetwork;

std::shared_ptr<AdsDisplayObj> Display(Net network, int value, bool loaded) {
  return std::make_shared<AdsDisplayObj>(std::make_shared<AdsNetworkObj>(network, value),
                                         std::vector<AdsPlacementObj>{{"unit", 0}}, 0, loaded);
}

// A run whose ad manager lists one interstitial per network, the best-placed one not loaded.
struct AdsList {
  AdsList() {
    Log::SetConsole(false);
    RegisterGameTypes();
    run = std::make_unique<Runtime>();
    for (const auto& obj : {Display(Net::IRONSRC, 1, false), Display(Net::UNITY, 2, true),
                            Display(Net::APPLOVIN, 3, true), Display(Net::ADMOB, 4, true)}) {
      ads().AddAdsDisplayObj(Type::INTER, obj);
      shown.push_back(obj);
    }
  }
  AdsManager& ads() { return *AdsManager::Ins(); }
  std::unique_ptr<Runtime> run;
  std::vector<std::shared_ptr<AdsDisplayObj>> shown;
};

void BM_AdSelection(benchmark::State& state) {
  AdsList list;
  for (auto _ : state) benchmark::DoNotOptimize(list.ads().GetAdsDisplayObj(Type::INTER));
}
BENCHMARK(BM_AdSelection)->Unit(benchmark::kNanosecond);

void BM_AdSelectionAndRotation(benchmark::State& state) {
  AdsList list;
  for (auto _ : state) {
    const std::shared_ptr<AdsDisplayObj> chosen = list.ads().GetAdsDisplayObj(Type::INTER);
    list.ads().RemoveAdsDisplayObj(Type::INTER, chosen);
    list.ads().AddAdsDisplayObj(Type::INTER, chosen);
  }
  state.SetLabel("select, then the shown network re-keyed");
}
BENCHMARK(BM_AdSelectionAndRotation)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
