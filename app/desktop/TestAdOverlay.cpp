/*
 * Awake builds a tree of UI objects once, and Sync then rewrites it from the ads simulation:
 * active flags, texts and the banner's anchors. Input goes the other way, through the close
 * button, which calls the simulation's Close. The overlay keeps no ad state of its own, so a
 * change shows at the next Sync. The references stored by Awake are tested before use, so a
 * missing part is skipped.
 */
#include "app/desktop/TestAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdsSimulation.h"

namespace strikeline::desktop {
namespace {

using sdk::ads::AdsSimulation;

GameObject* Node(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                 Vector2 size) {
  GameObject* g = GameObject::Create(name);
  g->transform().SetParent(&parent->transform(), false);
  auto* rect = g->AddComponent<RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return g;
}

Text* Label(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, int fontSize, bool bold,
            Color color) {
  GameObject* g = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  auto* t = g->AddComponent<Text>();
  t->fontSize = fontSize;
  t->bold = bold;
  t->color = color;
  return t;
}

Image* Fill(GameObject* g, Color color, bool catchesPointers) {
  auto* image = g->AddComponent<Image>();
  image->color = color;
  image->raycastTarget = catchesPointers;
  return image;
}

}  // namespace

TestAdOverlay* TestAdOverlay::Install(bool playerCloses) {
  // Set before the search for an existing overlay, so a repeated call still switches the mode:
  // Install(false) after Install() turns autoClose on and builds nothing.
  AdsSimulation::Get().autoClose = !playerCloses;
  if (auto* existing = FindObjectOfType<TestAdOverlay>()) return existing;
  GameObject* root = GameObject::Create("(ads) Test ad overlay");
  DontDestroyOnLoad(*root);
  return root->AddComponent<TestAdOverlay>();
}

bool TestAdOverlay::Covering() {
  // The runtime test comes first, so without a runtime neither the simulation is asked nor the
  // objects searched.
  return Runtime::HasCurrent() && AdsSimulation::Get().Showing().has_value() && FindObjectOfType<TestAdOverlay>();
}

void TestAdOverlay::Awake() {
  GameObject& root = gameObject();
  auto* canvas = root.AddComponent<Canvas>();
  canvas->sortingOrder = 1000;  // above every screen of the game

  // A phone banner is 50 of 320 units tall: 84 of the canvas's 540.
  GameObject* strip = Node("Banner", &root, {0, 0}, {1, 0}, {0, 42}, {0, 84});
  Fill(strip, Color{0.12f, 0.12f, 0.14f, 1}, true);
  bannerLabel = Label(strip, "Label", {0, 0}, {520, 70}, 24, true, Color{0.95f, 0.95f, 0.95f, 1});
  banner = strip;

  // Anchors from corner to corner with a zero size delta stretch the cover over the whole canvas,
  // whatever its size.
  GameObject* cover = Node("FullScreen", &root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Fill(cover, Color{0.06f, 0.07f, 0.1f, 0.98f}, true);
  Label(cover, "Title", {0, 160}, {500, 90}, 64, true, Color{1, 0.85f, 0.3f, 1})->text = "TEST AD";
  networkLabel = Label(cover, "Network", {0, 60}, {500, 60}, 34, true, Color{1, 1, 1, 1});
  kindLabel = Label(cover, "Kind", {0, 0}, {500, 50}, 26, false, Color{0.8f, 0.8f, 0.85f, 1});
  countdown = Label(cover, "Countdown", {0, -120}, {500, 50}, 24, false, Color{0.7f, 0.7f, 0.75f, 1});
  // Anchored to the top right corner: 88 units wide and centred 60 in, which leaves a margin of 60
  // - 44 = 16.
  GameObject* close = Node("Close", cover, {1, 1}, {1, 1}, {-60, -60}, {88, 88});
  Fill(close, Color{0.85f, 0.2f, 0.2f, 1}, true);
  // The click changes only the simulation; hiding the cover is left to the next Sync.
  close->AddComponent<Button>()->onClick += [] { AdsSimulation::Get().Close(); };
  for (const char* key : {"Return", "Escape"}) close->AddComponent<KeyShortcut>()->key = key;
  Label(close, "X", {0, 0}, {88, 88}, 44, true, Color{1, 1, 1, 1})->text = "X";
  closeButton = close;
  fullScreen = cover;
  // Matches the new parts to the simulation at once instead of waiting for the first LateUpdate.
  Sync();
}

void TestAdOverlay::LateUpdate() { Sync(); }

void TestAdOverlay::Sync() {
  AdsSimulation& sim = AdsSimulation::Get();
  const auto& showing = sim.Showing();
  if (GameObject* cover = fullScreen.get()) cover->SetActive(showing.has_value());
  if (showing) {
    if (Text* t = networkLabel.get()) t->text = std::string("served by ") + sdk::ads::NetworkName(showing->network);
    if (Text* t = kindLabel.get()) t->text = showing->rewarded ? "rewarded video" : "interstitial";
    // Rounded up for display: shown at 10 for 5 s, at 12.3 there are 2.7 left and the label says
    // 3. From zero down the text is empty.
    const double left = showing->shownAt + showing->seconds - sim.Now();
    if (Text* t = countdown.get())
      t->text = left > 0 ? "you can close it in " + std::to_string(static_cast<int>(std::ceil(left))) + " s" : "";
    // The simulation decides when closing is allowed, not the countdown computed above.
    if (GameObject* b = closeButton.get()) b->SetActive(sim.CanClose());
  }
  const auto banners = sim.VisibleBanners();
  // A full-screen ad hides the strip. Further down, front() is read only when this is true, which
  // also guarantees that the list is not empty.
  const bool strip = !banners.empty() && !showing;
  if (GameObject* b = banner.get()) {
    b->SetActive(strip);
    if (strip) {
      if (auto* rect = b->GetComponent<RectTransform>()) {
        // The 84-unit strip sits half its height inside its edge, 42 down from the top or 42 up
        // from the bottom. This is set on each Sync, so the banner may change edges.
        const bool top = banners.front().top;
        rect->anchorMin = {0, top ? 1.0f : 0.0f};
        rect->anchorMax = {1, top ? 1.0f : 0.0f};
        rect->anchoredPosition = {0, top ? -42.0f : 42.0f};
      }
      if (Text* t = bannerLabel.get())
        t->text = std::string("Test banner  \u00b7  ") + sdk::ads::NetworkName(banners.front().network);
    }
  }
}

}  // namespace strikeline::desktop
