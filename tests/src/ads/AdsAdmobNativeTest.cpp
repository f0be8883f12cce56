// The native-ad panel: which widgets an ad fills, the rating, the picture,
// and what a second request does while an ad is shown.
#include <gtest/gtest.h>

#include <any>

#include "ads/AdsAdmobNative.h"
#include "ads/AdsManager.h"
#include "ads/AdsTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/ads/Admob.h"
#include "sdk/ads/AdsSimulation.h"

using namespace strikeline;
using strikeline::sdk::admob::AdTexture;
using strikeline::sdk::admob::NativeAdContent;
using strikeline::sdk::admob::UnifiedNativeAd;
using strikeline::test::AdsRun;
using strikeline::test::QuickNetworks;

namespace {

// Builds a native-ad panel with a child object for each widget and checks what the panel does to
// them. One path hands ShowNativeAds a ready ad inside a std::any, so no network has to run. The
// other calls Start with simulated networks and goes through LoadAndShowNativeAds. HideNativeAds
// ends a showing on either path and must come before the next ad can be taken from the manager.
class NativePanel : public AdsRun {
 protected:
  // The AdsRun constructor runs first, so the types are registered and the Runtime exists before
  // these objects are created.
  NativePanel() {
    GameObject* root = GameObject::Create("NativeAd");
    panel = root->AddComponent<AdsAdmobNative>();
    panel->adImage = Widget<Image>("Icon", root);
    panel->adImageAlt = Widget<Image>("Image", root);
    panel->adChoices = Widget<Image>("AdChoices", root);
    panel->adRatingOn = Widget<Image>("RatingOn", root);
    panel->adRatingOff = Widget<Image>("RatingOff", root);
    panel->adHeadline = Widget<Text>("Headline", root);
    panel->adBodyText = Widget<Text>("Body", root);
    panel->adAdvertiser = Widget<Text>("Advertiser", root);
    panel->adCallToAction = Widget<Text>("CallToAction", root);
  }
  template <class T>
  T* Widget(const char* name, GameObject* parent) {
    // Each widget gets an object of its own, because the panel shows or hides a widget through its
    // object's active flag.
    GameObject* g = GameObject::Create(name);
    g->transform().SetParent(&parent->transform());
    return g->AddComponent<T>();
  }
  // A null component counts as not active, and activeSelf looks at the object's own flag, so the
  // panel's state does not blur the result.
  static bool Active(Component* c) { return c && c->gameObject().activeSelf(); }
  static NativeAdContent Content() {
    NativeAdContent c;
    // The icon and the large image use different textures, so the sprite's texture name tells
    // which of the two was taken.
    c.icon = AdTexture{"white", Color{1, 0, 0, 1}};
    c.images = {AdTexture{"checker", Color{0, 1, 0, 1}}};
    c.headline = "Headline";
    c.body = "Body";
    c.advertiser = "Advertiser";
    c.callToAction = "INSTALL";
    return c;
  }
  AdsAdmobNative* panel = nullptr;
};

TEST_F(NativePanel, TheAdFillsThePictureBodyOrRatingAdvertiserCallToActionAndHeadline) {
  struct Case {
    const char* name;
    bool icon;
    double rating;
    const char* advertiser;
  };
  const Case cases[] = {{"icon, body, advertiser", true, 0, "Pinfall Studio"},
                        {"no icon: the first large image", false, 0, "Pinfall Studio"},
                        {"a rating of 3.5 instead of the body", true, 3.5, "Pinfall Studio"},
                        {"no advertiser", true, 0, ""}};
  for (const Case& c : cases) {
    NativeAdContent content = Content();
    // Without an icon the picture is expected in adImageAlt, filled from the first entry of
    // images, while adImage is switched off.
    if (!c.icon) content.icon.reset();
    content.starRating = c.rating;
    content.advertiser = c.advertiser;
    // The test keeps its own shared pointer, so the ad can still be asked about its registered
    // parts and its destruction after the panel lets go.
    auto ad = std::make_shared<UnifiedNativeAd>(content);
    LogCapture log;
    panel->ShowNativeAds(std::any(ad));
    EXPECT_TRUE(panel->hasShownAds) << c.name;
    EXPECT_TRUE(panel->gameObject().activeSelf()) << c.name;
    EXPECT_EQ(panel->adHeadline->text, "Headline") << c.name;
    EXPECT_EQ(panel->adCallToAction->text, "INSTALL") << c.name;
    EXPECT_EQ(Active(panel->adImage.get()), c.icon) << c.name;
    EXPECT_EQ(Active(panel->adImageAlt.get()), !c.icon) << c.name;
    Image* picture = c.icon ? panel->adImage.get() : panel->adImageAlt.get();
    // This has to be an ASSERT, since the next line dereferences the sprite.
    ASSERT_NE(picture->sprite.get(), nullptr) << c.name;
    EXPECT_EQ(picture->sprite->texture, c.icon ? "white" : "checker") << c.name;
    // Body and rating exclude each other: a rating above 0 shows both rating images and hides the
    // body, and 0 does the reverse.
    EXPECT_EQ(Active(panel->adBodyText.get()), c.rating <= 0) << c.name;
    EXPECT_EQ(Active(panel->adRatingOn.get()), c.rating > 0) << c.name;
    EXPECT_EQ(Active(panel->adRatingOff.get()), c.rating > 0) << c.name;
    EXPECT_EQ(Active(panel->adAdvertiser.get()), std::string(c.advertiser) != "") << c.name;
    std::vector<std::string> parts = ad->RegisteredParts();
    // A count of exactly one catches both a part that was not registered and one registered twice.
    EXPECT_EQ(std::count(parts.begin(), parts.end(), c.icon ? "icon" : "image"), 1) << c.name;
    EXPECT_EQ(std::count(parts.begin(), parts.end(), "headline"), 1) << c.name;
    EXPECT_EQ(std::count(parts.begin(), parts.end(), "adChoices"), 1) << c.name;
    // No time has passed since the show, so alpha must still be 0. After 1.2 seconds both the fade
    // and the scaling must have ended at 1.
    EXPECT_EQ(panel->adHeadline->alpha(), 0.0f) << c.name << ": faded in from transparent";
    run->StepSeconds(1.2);
    EXPECT_FLOAT_EQ(panel->adHeadline->alpha(), 1.0f) << c.name;
    EXPECT_FLOAT_EQ(panel->gameObject().transform().localScale().x, 1.0f) << c.name;
    if (c.rating > 0) {
      EXPECT_TRUE(log.Contains("ZORVA LoadDataFromAds Rating 3.5")) << c.name;
      // The fill is the rating as a share of five: 3.5 / 5 = 0.7.
      EXPECT_NEAR(panel->adRatingOn->fillAmount(), 0.7f, 1e-5) << c.name;
    }
    // The same panel serves the next case, so it has to be hidden before another ad is shown.
    panel->HideNativeAds();
    EXPECT_TRUE(ad->destroyed()) << c.name << ": the panel releases the ad it held";
    EXPECT_FALSE(panel->gameObject().activeSelf());
  }
}

TEST_F(NativePanel, AMissingWidgetIsLoggedAndTheFillGoesOn) {
  panel->adAdvertiser = nullptr;
  LogCapture log;
  panel->ShowNativeAds(std::any(std::make_shared<UnifiedNativeAd>(Content())));
  EXPECT_TRUE(log.Contains("ZORVA - AdsAdmobNative could not register the advertiser display"));
  EXPECT_EQ(panel->adHeadline->text, "Headline");
}

TEST_F(NativePanel, TheManagerHandsOutALoadedAdOnceAndASecondRequestWhileShownDoesNothing) {
  Start(QuickNetworks());
  int answers = 0;
  bool shown = false;
  // The answer comes within this call: nothing steps the run between here and the check of the
  // count.
  panel->LoadAndShowNativeAds([&](bool ok) {
    ++answers;
    shown = ok;
  });
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(shown);
  ASSERT_NE(panel->CurrentAd(), nullptr);
  EXPECT_FALSE(panel->adHeadline->text.empty());
  panel->LoadAndShowNativeAds([&](bool) { ++answers; });
  EXPECT_EQ(answers, 1) << "ignored while an ad is shown";

  // Hidden again, it takes the next ad, which the network loaded meanwhile.
  const auto first = panel->CurrentAd();
  panel->HideNativeAds();
  // The simulated latency is 0.1 seconds, so half a second is enough for a replacement ad to
  // arrive.
  run->StepSeconds(0.5);
  panel->LoadAndShowNativeAds([&](bool ok) {
    ++answers;
    shown = ok;
  });
  EXPECT_EQ(answers, 2);
  EXPECT_TRUE(shown);
  EXPECT_NE(panel->CurrentAd(), first);
}

TEST_F(NativePanel, WithNothingLoadedThePanelHides) {
  auto s = QuickNetworks();
  // With a fill of 0 the network has no ad to give, so the request must be answered with false.
  s.admob.behaviour.fill = 0;
  Start(s);
  // Starting from true means that a false at the end can only have come from the callback.
  bool shown = true;
  panel->LoadAndShowNativeAds([&](bool ok) { shown = ok; });
  EXPECT_FALSE(shown);
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
