/*
 * Fills a panel with a native ad and animates it in. A request goes to the manager, whose answer
 * either loads the ad into the panel's parts and opens it or hides the panel. Most parts take the
 * same three steps: set the text or sprite, register the part's object with the ad, fade it in.
 * The ad on show is held until another replaces it or the panel is hidden, and hasShownAds turns
 * away requests in between.
 */
#include "ads/AdsAdmobNative.h"

#include <sstream>

#include "ads/AdsManager.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "sdk/ads/Admob.h"

using strikeline::Log;

namespace {

// Seconds, shared by the fades, the panel's growth, and both the delay and the length of the
// rating fill.
constexpr float kAnimation = 0.5f;

std::string Number(double v) {
  std::ostringstream out;
  // The classic locale fixes the decimal point, so 4.5 is logged as "4.5" even where the global
  // locale would write "4,5".
  out.imbue(std::locale::classic());
  out << v;
  return out.str();
}

// Transparent at once, then opaque over the animation time.
void FadeIn(strikeline::Graphic* g) {
  if (!g) return;
  g->SetAlpha(0);
  strikeline::UiTweens::Fade(*g, 1, kAnimation);
}

void SetActive(strikeline::Component* c, bool on) {
  // Parts may be left unassigned, so a null component is ignored; ObjectOf likewise turns one into
  // a null object.
  if (c) c->gameObject().SetActive(on);
}

strikeline::GameObject* ObjectOf(strikeline::Component* c) { return c ? &c->gameObject() : nullptr; }

void Registered(bool ok, const char* part) {
  // A failed registration is only logged; the part stays on screen.
  if (!ok) Log::Info(std::string("ZORVA - AdsAdmobNative could not register the ") + part + " display");
}

}  // namespace

AdsAdmobNative::AdsAdmobNative() = default;
AdsAdmobNative::~AdsAdmobNative() = default;

void AdsAdmobNative::LoadAndShowNativeAds(std::function<void(bool)> callback) {
  // Counts every call, including those turned away below.
  ++loadRequests;
  Log::Info("ZORVA - AdsAdmobNative LoadAndShowNativeAds Visible");
  // While an ad is up the request ends here and `callback` is not run. HideNativeAds opens the way
  // again.
  if (hasShownAds) {
    Log::Info("ZORVA - AdsAdmobNative LoadAndShowNativeAds Visible hasShownAds true");
    return;
  }
  AdsManager* ads = AdsManager::Ins();
  if (!ads) return;
  // The answer may come after this panel is gone. The handle lets the callback notice that and do
  // nothing, where a bare pointer would dangle.
  strikeline::Ref<AdsAdmobNative> self(this);
  ads->ShowNativeAds([self, callback](bool isLoaded, std::any ad) {
    if (!self) return;
    Log::Info(std::string("ZORVA - AdsAdmobNative LoadAndShowNativeAds isLoaded=") + (isLoaded ? "True" : "False"));
    if (isLoaded)
      self->ShowNativeAds(ad);
    else
      self->HideNativeAds();
    if (callback) callback(isLoaded);
  });
}

void AdsAdmobNative::ShowNativeAds(const std::any& ad) {
  // The pointer form of any_cast yields null for any other type instead of throwing. An empty ad
  // is then passed on, which leaves the parts unchanged, and the panel still opens.
  const NativeAd* native = std::any_cast<NativeAd>(&ad);
  LoadDataFromAds(native ? *native : NativeAd{});
  gameObject().SetActive(true);
  hasShownAds = true;
  strikeline::Transform& t = gameObject().transform();
  // Starts at zero size so the panel grows to full scale over half a second. Its contents were set
  // before it was activated.
  t.SetLocalScale(strikeline::Vector3(0, 0, 0));
  strikeline::Tweens::Scale(t, 1.0f, kAnimation);
}

void AdsAdmobNative::HideNativeAds() {
  // The ad is destroyed explicitly, since dropping this pointer alone leaves it alive while anyone
  // else shares it.
  if (m_unifiedNativeAd) m_unifiedNativeAd->Destroy();
  m_unifiedNativeAd.reset();
  gameObject().SetActive(false);
  hasShownAds = false;
}

strikeline::Sprite* AdsAdmobNative::PictureFor(size_t slot, const std::string& texture, strikeline::Color color) {
  // Slots are 0 for the icon, 1 for the large image and 2 for the AdChoices logo. Asking for slot
  // 2 first grows the list to three and leaves 0 and 1 empty until needed.
  if (pictures_.size() <= slot) pictures_.resize(slot + 1);
  // Each sprite is allocated on its own and reused for later ads, so the pointers held by the
  // images survive growth of the list.
  if (!pictures_[slot]) pictures_[slot] = std::make_unique<strikeline::Sprite>();
  pictures_[slot]->texture = texture;
  pictures_[slot]->color = color;
  return pictures_[slot].get();
}

void AdsAdmobNative::LoadDataFromAds(const NativeAd& ad) {
  if (!ad) return;  // the panel keeps what it showed
  // The comparison matters when the same ad is delivered again: destroying it would ruin the one
  // about to be shown.
  if (m_unifiedNativeAd && m_unifiedNativeAd != ad) m_unifiedNativeAd->Destroy();
  m_unifiedNativeAd = ad;
  ShowPicture(*ad);
  ShowBodyOrRating(*ad);
  ShowAdvertiser(*ad);
  ShowAlwaysShownParts(*ad);
}

// The icon, else the first large image (an ad with neither shows no picture).
void AdsAdmobNative::ShowPicture(strikeline::sdk::admob::UnifiedNativeAd& ad) {
  const strikeline::sdk::admob::AdTexture* icon = ad.GetIconTexture();
  const auto& images = ad.GetImageTextures();
  const strikeline::sdk::admob::AdTexture* image = images.empty() ? nullptr : &images.front();
  if (icon) {
    SetActive(adImage.get(), true);
    if (adImage) adImage->sprite = PictureFor(0, icon->texture, icon->color);
    Registered(ad.RegisterIconImageGameObject(ObjectOf(adImage.get())), "icon");
    FadeIn(adImage.get());
    SetActive(adImageAlt.get(), false);
  } else {
    // With no icon, the alternative image shows only if the ad has a large one; with neither, both
    // image objects end up inactive.
    SetActive(adImageAlt.get(), image != nullptr);
    if (adImageAlt && image) adImageAlt->sprite = PictureFor(1, image->texture, image->color);
    if (image) ad.RegisterImageGameObjects({ObjectOf(adImageAlt.get())});
    FadeIn(adImageAlt.get());
    SetActive(adImage.get(), false);
  }
}

// The body text, or the star rating when the ad has one.
void AdsAdmobNative::ShowBodyOrRating(strikeline::sdk::admob::UnifiedNativeAd& ad) {
  const double rating = ad.GetStarRating();
  // A rating of 0 or less counts as none and selects the body text.
  if (rating <= 0) {
    SetActive(adBodyText.get(), true);
    if (adBodyText) adBodyText->text = ad.GetBodyText();
    Registered(ad.RegisterBodyTextGameObject(ObjectOf(adBodyText.get())), "body");
    FadeIn(adBodyText.get());
    SetActive(adRatingOn.get(), false);
    SetActive(adRatingOff.get(), false);
  } else {
    SetActive(adRatingOn.get(), true);
    SetActive(adRatingOff.get(), true);
    if (strikeline::Image* on = adRatingOn.get()) {
      on->SetFillAmount(0);
      // The rating is taken out of 5, so 4.5 fills 0.9 of the stars. The fill waits 0.5 s and then
      // runs for 0.5 s, ending about a second after the call.
      strikeline::UiTweens::FillAmount(*on, static_cast<float>(rating / 5.0), kAnimation)->SetDelay(kAnimation);
    }
    Log::Info("ZORVA LoadDataFromAds Rating " + Number(rating));
    SetActive(adBodyText.get(), false);
  }
}

void AdsAdmobNative::ShowAdvertiser(strikeline::sdk::admob::UnifiedNativeAd& ad) {
  // Hiding the part here also clears away the advertiser of an earlier ad.
  if (ad.GetAdvertiserText().empty()) return SetActive(adAdvertiser.get(), false);
  SetActive(adAdvertiser.get(), true);
  if (adAdvertiser) adAdvertiser->text = ad.GetAdvertiserText();
  Registered(ad.RegisterAdvertiserTextGameObject(ObjectOf(adAdvertiser.get())), "advertiser");
  FadeIn(adAdvertiser.get());
}

// The call to action, the AdChoices logo and the headline.
void AdsAdmobNative::ShowAlwaysShownParts(strikeline::sdk::admob::UnifiedNativeAd& ad) {
  // These parts are never switched on or off here, so they depend on being active already.
  if (adCallToAction) adCallToAction->text = ad.GetCallToActionText();
  Registered(ad.RegisterCallToActionGameObject(ObjectOf(adCallToAction.get())), "call to action");
  FadeIn(adCallToAction.get());

  const strikeline::sdk::admob::AdTexture& choices = ad.GetAdChoicesLogoTexture();
  if (adChoices) adChoices->sprite = PictureFor(2, choices.texture, choices.color);
  Registered(ad.RegisterAdChoicesLogoGameObject(ObjectOf(adChoices.get())), "AdChoices logo");
  FadeIn(adChoices.get());

  if (adHeadline) adHeadline->text = ad.GetHeadlineText();
  Registered(ad.RegisterHeadlineTextGameObject(ObjectOf(adHeadline.get())), "headline");
  FadeIn(adHeadline.get());
}

// Lists only the references to other objects; the ad on show, its pictures and hasShownAds are
// run-time state and are left out.
void AdsAdmobNative::Reflect(strikeline::TypeBuilder<AdsAdmobNative>& t) {
  t.Field("testAdImage", &AdsAdmobNative::testAdImage)
      .Field("testAdImageAlt", &AdsAdmobNative::testAdImageAlt)
      .Field("testAdChoices", &AdsAdmobNative::testAdChoices)
      .Field("nativeAdPanel", &AdsAdmobNative::nativeAdPanel)
      .Field("adChoices", &AdsAdmobNative::adChoices)
      .Field("adImage", &AdsAdmobNative::adImage)
      .Field("adImageAlt", &AdsAdmobNative::adImageAlt)
      .Field("adHeadline", &AdsAdmobNative::adHeadline)
      .Field("adBodyText", &AdsAdmobNative::adBodyText)
      .Field("adAdvertiser", &AdsAdmobNative::adAdvertiser)
      .Field("adCallToAction", &AdsAdmobNative::adCallToAction)
      .Field("adRatingOn", &AdsAdmobNative::adRatingOn)
      .Field("adRatingOff", &AdsAdmobNative::adRatingOff);
}
