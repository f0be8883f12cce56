// The boot sequence: what the boot loader wakes when it is created, the
// timing of its loading steps and of the scene load, and the scene loader's
// progress display and hand-over, on a small scene of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "GameTypes.h"
#include "ads/AdsManager.h"
#include "boot/BootLoader.h"
#include "boot/InitAds.h"
#include "boot/InitTracking.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/util/TempFolder.h"
#include "framework/ui/SceneLoader.h"
#include "framework/ui/UIProgressBar.h"
#include "framework/ui/ViewManager.h"
#include "sdk/analytics/GameAnalytics.h"
#include "sdk/analytics/Outbox.h"
#include "sdk/firebase/FirebaseApp.h"
#include "services/FirebaseManager.h"
#include "services/PushNotificationManager.h"
#include "services/TrackingManager.h"
#include "support/TempDataDir.h"

using namespace strikeline;

namespace {

// A step that notes when it ran and finishes at once.
class ProbeStep : public LoadingStep {
  STRIKELINE_TYPE(ProbeStep)
 public:
  std::vector<double> ranAt;
  void DoLoad(Action onDone) override {
    // Game time is noted and the step finishes within the same call, so the gaps between steps are
    // purely the boot loader's own waits.
    ranAt.push_back(Time::time());
    onDone();
  }
};

class BootTest : public ::testing::Test {
 protected:
  BootTest() : originalAssets_(Paths::AssetDir()) {
    RegisterGameTypes();
    RegisterType<ProbeStep>();
    // The folder is switched before the Runtime is made, so the run sees only the small scene
    // written below.
    Paths::SetAssetDir(assets_.path());
    std::filesystem::create_directories(assets_.path() / "Scenes");
    std::ofstream(assets_.path() / "Scenes" / "Mini.json") << R"({"name": "Mini", "objects": [
      {"name": "Views", "components": [{"type": "RectTransform"}, {"type": "ViewManager"}], "children": [
        {"name": "MenuView", "components": [{"type": "RectTransform"}, {"type": "View", "name": "MainMenu"}]}]}]})";
    run_ = std::make_unique<Runtime>();
  }
  ~BootTest() override {
    // The run is shut down while its asset folder is still set. The folder setting and the log
    // switch are global and are put back for later tests.
    run_.reset();
    Paths::SetAssetDir(originalAssets_);
    Log::SetEnabled(true);
  }

  // A boot object with `steps` probe steps; `configure` sets the scene
  // loader before the components wake.
  GameObject* MakeBoot(int steps, const std::function<void(SceneLoader&)>& configure = {}) {
    auto* boot = GameObject::Create("Boot");
    // Components added to an inactive object do not wake yet. The boot loader therefore wakes with
    // all its steps and the loader's settings in place.
    boot->SetActive(false);
    boot->AddComponent<BootLoader>();
    auto* loader = boot->AddComponent<SceneLoader>();
    loader->sceneName = "Mini";
    // The loader must not start by itself, or the load would not wait for the steps.
    loader->loadOnStart = false;
    for (int i = 0; i < steps; ++i) probes_.push_back(boot->AddComponent<ProbeStep>());
    if (configure) configure(*loader);
    boot->SetActive(true);
    return boot;
  }
  SceneLoader* Loader() { return FindObjectOfType<SceneLoader>(); }
  // Game seconds until the scene loader's load has started.
  double LoadStart() {
    // A load that never starts is not reported here: the wait ends after 20 seconds and the
    // returned time then fails the caller's comparison.
    run_->StepUntil([this] { return Loader() && Loader()->loop; }, 20);
    return Time::time();
  }

  TempFolder assets_;
  std::filesystem::path originalAssets_;
  std::unique_ptr<Runtime> run_;
  std::vector<ProbeStep*> probes_;
};

// Timings are compared within two of these frames, since a wait can only end on a frame boundary.
constexpr double kFrame = 1.0 / 60;

}  // namespace

TEST_F(BootTest, CreationAppliesTheSettingsAndWakesTheManagers) {
  // A different rate is set first, so the 60 below must have come from the boot.
  Application::SetTargetFrameRate(30);
  LogCapture log;
  MakeBoot(0);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_EQ(Application::sleepTimeout(), -1);
  EXPECT_TRUE(log.Contains("ZORVA - InitializeFirebase"));
  EXPECT_FALSE(FirebaseManager::Ins()->hasInitFireBase) << "the dependency check answers later";
  // Two frames more than the check needs, to leave room for its answer to be handled.
  run_->StepFrames(sdk::firebase::FirebaseApp::kDependencyCheckFrames + 2);
  EXPECT_TRUE(FirebaseManager::Ins()->hasInitFireBase);
  EXPECT_EQ(Prefs::GetInt("ALLOW_NOTIFICATION"), 1) << "notifications are switched on at every start";
  auto* boot = FindObjectOfType<BootLoader>();
  // Nothing has been stepped for three seconds yet, so the loader is still before its first step.
  EXPECT_EQ(boot->step, 0);
  EXPECT_FALSE(boot->currLoadingStep);
}

TEST_F(BootTest, StepsRunThreeSecondsAfterTheStartThenOneSecondApartThenTheLoaderWaitsItsDelay) {
  struct Case {
    int steps;
    float delay;
    double loadAt;  // game seconds at which the load starts
  };
  // Three seconds of waiting, one second for each step, then the delay: 3 + 2 + 1 = 6, 3 + 0 + 1 =
  // 4 and 3 + 2 + 0 = 5.
  const Case cases[] = {{2, 1, 6}, {0, 1, 4}, {2, 0, 5}};
  for (const Case& c : cases) {
    // The probes belong to the old run, so the pointers are dropped before it is destroyed. The
    // new run starts its game time from zero, which the expected times rely on.
    probes_.clear();
    run_.reset();
    run_ = std::make_unique<Runtime>();
    MakeBoot(c.steps, [&](SceneLoader& l) { l.delay = c.delay; });
    const double load = LoadStart();
    for (int i = 0; i < c.steps; ++i) {
      ASSERT_EQ(probes_[i]->ranAt.size(), 1u) << c.steps << " steps, step " << i;
      EXPECT_NEAR(probes_[i]->ranAt[0], 3 + i, 2 * kFrame) << c.steps << " steps, step " << i;
    }
    EXPECT_NEAR(load, c.loadAt, 2 * kFrame) << c.steps << " steps, delay " << c.delay;
  }
}

TEST_F(BootTest, TheShippedStepsStartTheAdsAndTheTracking) {
  auto* boot = GameObject::Create("Boot");
  boot->SetActive(false);
  boot->AddComponent<BootLoader>();
  boot->AddComponent<SceneLoader>()->loadOnStart = false;
  boot->AddComponent<InitAds>();
  boot->AddComponent<InitTracking>();
  boot->SetActive(true);
  // The steps run in the order they were added, at 3 and 4 seconds. At 3.1 only the ads have
  // started, and one second later the tracking has too.
  run_->StepSeconds(3.1);
  EXPECT_EQ(AdsManager::Ins()->Trace().InitAdsCalls(), 1);
  EXPECT_FALSE(sdk::GameAnalytics::Initialized());
  run_->StepSeconds(1);
  EXPECT_TRUE(sdk::GameAnalytics::Initialized());
  EXPECT_EQ(sdk::AnalyticsOutbox::SentThisRun("gameanalytics").size(), 1u) << "the progression start of the game";
}

TEST_F(BootTest, AViewManagerAskedForDuringTheBootIsNoneAndTheLoadedScenesOneIsUsed) {
  MakeBoot(0, [](SceneLoader& l) { l.viewOnLoad = "MainMenu"; });
  run_->StepFrames(2);
  // Asking for the manager must not create one here. An empty manager made during the boot would
  // compete with the one in the loaded scene.
  EXPECT_EQ(ViewManager::Ins(), nullptr) << "the boot scene has no views to show";
  EXPECT_TRUE(FindObjectsOfType<ViewManager>().empty()) << "no empty manager was made";
  LoadStart();
  // The loader is removed at the end of the hand-over, so its absence marks the point where the
  // new scene has taken over.
  ASSERT_TRUE(run_->StepUntil([this] { return !Loader(); }, 5));
  const std::vector<ViewManager*> managers = FindObjectsOfType<ViewManager>();
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers[0]->gameObject().name(), "Views") << "the scene's own manager";
  EXPECT_EQ(ViewManager::Ins(), managers[0]);
  View* current = managers[0]->CurrentView();
  EXPECT_TRUE(current && current->name == "MainMenu") << "the view on load was shown by the scene's manager";
}

TEST_F(BootTest, ProgressShowsAsTwoDigitPercentages) {
  auto* holder = GameObject::Create("Loader");
  auto* text = GameObject::Create("Text")->AddComponent<Text>();
  auto* loader = holder->AddComponent<SceneLoader>();
  loader->loadOnStart = false;
  loader->progressText = text;
  // Small values are padded to two digits, and 1.0 simply takes three.
  for (auto [progress, shown] : {std::pair{0.05f, "05%"}, {0.9f, "90%"}, {0.0f, "00%"}, {1.0f, "100%"}}) {
    loader->SetProgress(progress);
    EXPECT_EQ(text->text, shown) << progress;
  }
}

TEST_F(BootTest, TheLoadFollowsTheProgressThenShowsTheViewFiresAndRemovesTheBootObject) {
  for (const char* view : {"MainMenu", ""}) {
    probes_.clear();
    run_.reset();
    run_ = std::make_unique<Runtime>();
    Text* text = nullptr;
    UIProgressBar* bar = nullptr;
    int fired = 0;
    std::string textAtLoad;
    float barAtLoad = 0;
    MakeBoot(0, [&](SceneLoader& l) {
      auto* widgets = GameObject::Create("Widgets");
      // The widgets hang under the boot object and are destroyed with it, so what they showed must
      // be read before the hand-over ends.
      widgets->transform().SetParent(&l.transform(), false);
      text = widgets->AddComponent<Text>();
      bar = widgets->AddComponent<UIProgressBar>();
      bar->image = widgets->AddComponent<Image>();
      l.progressText = text;
      l.progressBar = bar;
      l.viewOnLoad = view;
      // The event fires while the widgets still exist, so their values are copied here for the
      // checks after the loop.
      l.onSceneLoaded += [&] {
        ++fired;
        textAtLoad = text->text;
        barAtLoad = bar->percent;
      };
    });
    LoadStart();
    std::vector<std::string> texts{text->text};
    // The reference turns empty when the text is destroyed, while the plain pointer would be left
    // dangling. The loop reads only through the reference.
    Ref<Text> seen(text);
    while (Loader() && seen) {
      // Each step adds 0.25 / 0.75 of 0.9, which is 0.3, so the text goes from 00% to 30% and 60%.
      // The third step completes the load and removes the loader, so 90% is not seen.
      run_->Step(0.25f);  // the load takes 0.75 s: 0.9 of the bar over three such frames, then the switch
      if (seen && (texts.empty() || texts.back() != seen->text)) texts.push_back(seen->text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"00%", "30%", "60%"})) << view << ": one update per frame";
    EXPECT_EQ(textAtLoad, "100%") << view << ": the active scene change shows the load complete";
    EXPECT_FLOAT_EQ(barAtLoad, 1.0f) << view;
    EXPECT_EQ(fired, 1) << view;
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Mini");
    EXPECT_EQ(FindObjectOfType<BootLoader>(), nullptr) << "the boot object goes with the loader";
    View* current = ViewManager::Ins()->CurrentView();
    // An empty name asks for no view, and the manager must then have none current.
    if (*view)
      EXPECT_TRUE(current && current->name == "MainMenu");
    else
      EXPECT_EQ(current, nullptr) << "no view was asked for";
  }
}

// The shipped boot's bar moves from its first second to the menu, never back:
// through the waits and steps as well as the scene load.
TEST(ShippedBootTest, TheBarMovesThroughTheWholeBoot) {
  // Declared before the Runtime, so the data folder outlives it.
  test::TempDataDir data;
  Runtime run;
  RegisterGameTypes();
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  auto* loader = FindObjectOfType<SceneLoader>();
  ASSERT_NE(loader, nullptr);
  // The bar disappears with the boot object, so it is held by a reference that can be tested.
  Ref<UIProgressBar> bar = loader->progressBar;
  ASSERT_TRUE(bar);
  std::vector<float> perSecond;  // the bar at the end of each second until the menu
  // At most 30 seconds of 60 frames. If the menu never comes, the loop ends anyway and the checks
  // below decide.
  for (int frame = 1; frame <= 60 * 30; ++frame) {
    run.Step();
    auto* views = FindObjectOfType<ViewManager>();
    const bool menu = views && views->CurrentView() && views->CurrentView()->name == "MainMenu";
    // One sample per full second, plus a last one on the frame the menu appears. A bar that is
    // already gone counts as full.
    if (frame % 60 == 0 || menu) perSecond.push_back(bar ? bar->percent : 1.0f);
    if (menu) break;
  }
  ASSERT_GE(perSecond.size(), 4u) << "the boot takes several seconds";
  EXPECT_FLOAT_EQ(perSecond.back(), 1);
  // The comparison is strict, so a bar that stands still for a second fails just as one that moves
  // back.
  for (size_t i = 0; i + 1 < perSecond.size(); ++i)
    EXPECT_LT(perSecond[i], perSecond[i + 1]) << "second " << i + 1 << " of " << perSecond.size();
}
