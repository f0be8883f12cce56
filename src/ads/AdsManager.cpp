// Start-up, the frame hooks, and what the network adapters ask of the manager.
#include "ads/AdsManager.h"

#include <stdexcept>

#include "ads/AdmobAdapter.h"
#include "ads/AdsLog.h"
#include "ads/AdsTrace.h"
#include "ads/ApplovinAdapter.h"
#include "ads/UnityAdapter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/KeyInput.h"
#include "sdk/ads/Admob.h"
#include "sdk/ads/AdsSimulation.h"
#include "sdk/ads/MaxSdk.h"

using ads_log::Z;
using strikeline::Clock;
using strikeline::Log;
using strikeline::Time;
namespace admob = strikeline::sdk::admob;
namespace applovin = strikeline::sdk::applovin;

// The function-local static is built on first use, and C++ makes that initialization thread-safe,
// so the first caller may be an SDK's worker thread. The one queue outlives each manager, which is
// why Awake has to empty it.
MainThreadQueue& AdsManager::ExecuteOnMainThread() {
  static MainThreadQueue queue;
  return queue;
}

AdsManager::AdsManager() : m_lastShowInter(Clock::UtcNow()) {
  using N = AdsNetwork;
  for (N n : {N::UNITY, N::ADMOB, N::IRONSRC, N::APPLOVIN}) m_ActiveAdsNetwork[n] = true;
  m_ActiveAdsBannerPosition[{N::ADMOB, AdsDisplayBannerPosition::BOTTOM}] = static_cast<int>(admob::AdPosition::Bottom);
  m_ActiveAdsBannerPosition[{N::ADMOB, AdsDisplayBannerPosition::TOP}] = static_cast<int>(admob::AdPosition::Top);
  m_ActiveAdsBannerPosition[{N::APPLOVIN, AdsDisplayBannerPosition::BOTTOM}] =
      static_cast<int>(applovin::BannerPosition::BottomCenter);
  m_ActiveAdsBannerPosition[{N::APPLOVIN, AdsDisplayBannerPosition::TOP}] =
      static_cast<int>(applovin::BannerPosition::TopCenter);
  // Interstitials and rewarded ads get separate records, so a penalty earned in one list does not
  // push the network back in the other. The number is the base of the key: with equal placement
  // values UNITY comes first, and one penalty of 25 takes it from 1 to 26, behind IRONSRC at 4.
  for (auto* records : {&m_ActiveAdsNetworkInter, &m_ActiveAdsNetworkReward}) {
    (*records)[N::UNITY] = std::make_shared<AdsNetworkObj>(N::UNITY, 1);
    (*records)[N::ADMOB] = std::make_shared<AdsNetworkObj>(N::ADMOB, 2);
    (*records)[N::APPLOVIN] = std::make_shared<AdsNetworkObj>(N::APPLOVIN, 3);
    (*records)[N::IRONSRC] = std::make_shared<AdsNetworkObj>(N::IRONSRC, 4);
  }
  m_ActiveAdsNetworkBanner[N::ADMOB] = std::make_shared<AdsNetworkObj>(N::ADMOB, 1);
  m_ActiveAdsNetworkBanner[N::APPLOVIN] = std::make_shared<AdsNetworkObj>(N::APPLOVIN, 3);
  m_ActiveAdsNetworkNative[N::ADMOB] = std::make_shared<AdsNetworkObj>(N::ADMOB, 1);
}

// Defined here, where the adapter headers are included: the header only forward-declares the
// adapters, and unique_ptr needs the complete types to delete them.
AdsManager::~AdsManager() = default;

void AdsManager::Awake() {
  strikeline::DontDestroyOnLoad(gameObject());
  // Work queued for a manager of an earlier run has nobody to run for.
  ExecuteOnMainThread().Clear();
}

void AdsManager::Update() {
  std::function<void()> action;
  while (ExecuteOnMainThread().TryDequeue(action)) {
    Log::Info("QELT- EVOKLE REWARD!!");
    // Caught per action, so one that throws a std::exception does not keep the rest of the queue
    // from running in this frame.
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error(std::string("ZORVA - queued ad work failed: ") + e.what());
    }
  }
  // The debugging switches, on keys where there is a keyboard.
  const strikeline::KeyInput& keys = strikeline::KeyInput::Current();
  if (keys.WasPressed("Comma")) isTestNoFill = !isTestNoFill;
  if (keys.WasPressed("Slash")) isTestNative = !isTestNative;
}

// Requests made between two steps collapse into one change. The hide must be instant: it forgets
// the previous banner and clears the showing flag, without which ShowBanner would return at once.
void AdsManager::FixedUpdate() {
  if (!m_bForceChangeBanner) return;
  Z("SHOW BANNER AD FORCE CHANGE");
  HideBanner(true);
  ShowBanner();
  m_bForceChangeBanner = false;
}

// The call counter rises before the started_ check, so the trace counts repeated calls too. Each
// adapter is stored in its member before its init runs, so code called back from there already
// finds it.
void AdsManager::InitAds() {
  ++initAdsCalls_;
  Z("InitAds");
  if (started_) return;  // the networks start once per run
  started_ = true;
  const auto& settings = strikeline::sdk::ads::AdsSimulation::Get().Settings();
  if (m_ActiveAdsNetwork[AdsNetwork::UNITY]) {
    unity_ = std::make_unique<UnityAdapter>(*this, settings.unity);
    unity_->UNITY_Init();
  }
  if (m_ActiveAdsNetwork[AdsNetwork::APPLOVIN]) {
    applovin_ = std::make_unique<ApplovinAdapter>(*this, settings.applovin);
    applovin_->Applovin_Init();
  }
  if (m_ActiveAdsNetwork[AdsNetwork::ADMOB]) {
    admob_ = std::make_unique<AdmobAdapter>(*this, settings.admob);
    admob_->Admob_Init();
  }
}

AdsTrace AdsManager::Trace() const { return AdsTrace(*this); }

// ---- what the adapters ask

std::shared_ptr<AdsNetworkObj> AdsManager::NetworkRecord(AdsType type, AdsNetwork network) {
  // Indexing a map with an absent network inserts an empty pointer and returns it. UNITY, for
  // example, has no banner record, so the result is null, and AddAdsDisplayObj rejects a display
  // object without a record.
  switch (type) {
    case AdsType::INTER:
      return m_ActiveAdsNetworkInter[network];
    case AdsType::REWARDED:
      return m_ActiveAdsNetworkReward[network];
    case AdsType::BANNER:
      return m_ActiveAdsNetworkBanner[network];
    case AdsType::NATIVE:
      break;
  }
  return m_ActiveAdsNetworkNative[network];
}

// A pair the constructor did not register yields 0, which the result does not distinguish from a
// registered position whose value is 0.
int AdsManager::BannerPosition(AdsNetwork network, AdsDisplayBannerPosition position) {
  return m_ActiveAdsBannerPosition[{network, position}];
}

// Saves nothing, so the scale to return to must be recorded beforehand by a request or by
// KeepTimeScale. Recording it during the pause would store 0, and ResumeAfterAd would then leave
// the game frozen.
void AdsManager::PauseForAd() {
  Time::SetTimeScale(0);
  strikeline::AudioSystem::Get().SetPaused(true);
}

void AdsManager::ResumeAfterAd() {
  Time::SetTimeScale(currentTimeScale);
  strikeline::AudioSystem::Get().SetPaused(false);
}

void AdsManager::KeepTimeScale() { currentTimeScale = Time::timeScale(); }
