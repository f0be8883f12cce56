// Banners: one up at a time, a non-instant hide that lets the next show keep
// or replace it, and the timed rotation.
#include "ads/AdsLog.h"
#include "ads/AdsManager.h"
#include "services/TrackingManager.h"

using ads_log::Z;

// Returns early while m_bIsShowingBannerAds is set, so a second call neither picks another banner
// nor counts another show. HideBanner clears that flag, which makes the next call select again.
void AdsManager::ShowBanner() {
  if (m_bIsShowingBannerAds) {
    Z("ShowBanner is showing banner");
    return;
  }
  Z("ShowBanner");
  ShowBanner_Internal();
}

void AdsManager::ShowBanner_Internal() {
  m_currentBannerAds = GetAdsDisplayObj(AdsType::BANNER);
  if (!m_currentBannerAds) {
    Z("ShowBanner_Internal m_currentBannerAds is null");
    if (auto* t = TrackingManager::Ins()) t->sendTrackingAdsBannerNoFill();
    return;
  }
  Z("ShowBanner_Internal " + m_currentBannerAds->ToString());
  if (m_previousBannerAds && m_previousBannerAds == m_currentBannerAds) {
    // Reached after HideBanner(false), which left this banner up. The removal comes first because
    // AddAdsDisplayObj leaves an old entry in place, and the object would then sit under two keys.
    // With placement value 0 and a show in the last 15 minutes, key 1 becomes 26, so a network at
    // 3 is preferred next time.
    Z("ShowBanner_Internal next == previous " + m_currentBannerAds->ToString() +
      " == " + m_previousBannerAds->ToString());
    // Still up: only re-keyed.
    RemoveAdsDisplayObj(AdsType::BANNER, m_currentBannerAds);
    AddAdsDisplayObj(AdsType::BANNER, m_currentBannerAds);
  } else if (m_previousBannerAds) {
    Z("ShowBanner_Internal next != previous " + m_currentBannerAds->ToString() +
      " == " + m_previousBannerAds->ToString());
    if (m_previousBannerAds->HideAds) m_previousBannerAds->HideAds();
    if (m_currentBannerAds->ShowAds) m_currentBannerAds->ShowAds();
  } else if (m_currentBannerAds->ShowAds) {
    m_currentBannerAds->ShowAds();
  }
  if (auto* t = TrackingManager::Ins()) t->sendTrackingAdsBanner();
  m_bIsShowingBannerAds = true;
}

// With instant false the banner stays on screen and is only remembered as the previous one, for
// ShowBanner_Internal to keep or replace. With instant true nothing is remembered, so the next
// show calls ShowAds even on the same object.
void AdsManager::HideBanner(bool instant) {
  Z("HideBanner");
  if (m_currentBannerAds) {
    m_previousBannerAds = m_currentBannerAds;
    if (instant) {
      m_previousBannerAds = nullptr;
      if (m_currentBannerAds->HideAds) m_currentBannerAds->HideAds();
    }
  }
  m_bIsShowingBannerAds = false;
  if (m_iBannerCouroutine) {
    Z("HideBanner stops the banner rotation");
    StopCoroutine(m_iBannerCouroutine);
    m_iBannerCouroutine = {};
  }
}

strikeline::Routine AdsManager::ShowBannerCouroutine(float waitTime) {
  co_await strikeline::WaitForSeconds{waitTime};
  Z("ShowBannerCouroutine rotates the banner");
  m_iBannerCouroutine = {};  // ending now: the hide below must not stop this routine
  HideBanner(false);
  ShowBanner();
}
