/*
 * Drives a ViewManager, and in the last test a DialogManager, and checks the view stack, the
 * current view and what is visible after each call. The fixture points the asset folder at a
 * temporary directory, starts a Runtime and creates the manager. Tests then add child views, or
 * write JSON templates to be loaded by name. A frame has to run before the children are
 * registered, and Settle has to follow a show or hide before visibility is checked, since both are
 * animated. Views are probes that record how often they were shown or hidden and with which
 * parameters.
 */
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/TempFolder.h"
#include "framework/ui/DialogManager.h"
#include "framework/ui/ViewManager.h"

using namespace strikeline;

namespace {

// A view that tells what was asked of it.
class ProbeView : public View {
  STRIKELINE_TYPE(ProbeView)
 public:
  // The counts tell a view that was left alone from one that was hidden and shown again, which
  // look the same once the animations end.
  int shows = 0, hides = 0;
  // Replaced at each show, so it is empty after a show without parameters even if an earlier one
  // passed some.
  std::vector<std::any> lastParams;
  void OnWillShow(const Params& params) override {
    // The base handler runs first, so the probe adds its record to the normal behaviour and does
    // not replace it.
    View::OnWillShow(params);
    ++shows;
    lastParams = params;
  }
  void OnWillHide() override {
    View::OnWillHide();
    ++hides;
  }
};

class ViewManagerTest : public ::testing::Test {
 protected:
  // The old asset folder is saved in the initializer list, before the body redirects it. Types are
  // registered and the folder is set before the Runtime exists, so everything created under it
  // already sees both.
  ViewManagerTest() : originalAssets_(Paths::AssetDir()) {
    RegisterGameTypes();
    Paths::SetAssetDir(assets_.path());
    rt_ = std::make_unique<Runtime>();
    manager_ = GameObject::Create("Views")->AddComponent<ViewManager>();
  }
  ~ViewManagerTest() override {
    // The runtime goes first, while the temporary folder still exists and is still the asset
    // folder. The folder itself is removed later, when the members are destroyed after this body.
    rt_.reset();
    Paths::SetAssetDir(originalAssets_);
  }

  // Must be called before the frame that registers the children if the view is to be found as a
  // child. The object is called name + "View", but lookups use the component's own name:
  // AddView("A") makes "AView", shown with Show("A").
  ProbeView* AddView(const std::string& name, bool showOnLoad = false, bool showAlways = false) {
    auto* g = GameObject::Create(name + "View");
    g->transform().SetParent(&manager_->transform(), false);
    g->AddComponent<RectTransform>();
    auto* element = g->AddComponent<UIAnimatedElement>();
    // Short enough for a hide and a show to fit one after the other into the 0.3 s of Settle.
    element->showDuration = element->hideDuration = 0.1f;
    auto* v = g->AddComponent<ProbeView>();
    v->name = name;
    v->showOnLoad = showOnLoad;
    v->showAlways = showAlways;
    return v;
  }
  // Both conditions are needed, since an active object may still have its element hidden.
  static bool Shown(View* v) { return v->gameObject().activeSelf() && v->uiElement()->isVisible(); }
  std::vector<View*> Stack() const { return manager_->viewStacks(); }
  void Settle() { rt_->StepSeconds(0.3); }
  // Takes the path without its extension, so "Views/EndGameView" becomes Views/EndGameView.json.
  // The temporary stream closes at the end of its statement, so the text is on disk when the call
  // returns.
  void WriteAsset(const std::string& path, const std::string& json) {
    std::filesystem::create_directories((assets_.path() / path).parent_path());
    std::ofstream(assets_.path() / (path + ".json")) << json;
  }

  TempFolder assets_;
  std::filesystem::path originalAssets_;
  std::unique_ptr<Runtime> rt_;
  ViewManager* manager_;
};

}  // namespace

TEST_F(ViewManagerTest, ShowPushesHidesThePreviousAndTruncatesBackToAViewAlreadyOnTheStack) {
  ProbeView* a = AddView("A");
  ProbeView* b = AddView("B");
  ProbeView* c = AddView("C");
  rt_->StepFrames(1);  // the manager starts and registers its children, hidden
  EXPECT_FALSE(a->gameObject().activeSelf());
  manager_->Show("A");
  manager_->Show("B");
  manager_->ShowWithParams("C", {std::any(7)});
  Settle();
  // The three shows came without a frame between them, so the stack follows the calls and does not
  // wait for animations. It is listed from the bottom up.
  EXPECT_EQ(Stack(), (std::vector<View*>{a, b, c}));
  EXPECT_EQ(manager_->CurrentView(), c);
  EXPECT_FALSE(Shown(a));
  EXPECT_FALSE(Shown(b));
  EXPECT_TRUE(Shown(c));
  EXPECT_EQ(std::any_cast<int>(c->lastParams.at(0)), 7);

  const int bHides = b->hides;
  // A lies at the bottom of A, B, C, so showing it drops the two above. Only C was on screen and
  // needs hiding; the count saved above proves that B is skipped.
  manager_->ShowWithParams("A", {std::any(std::string("again"))});
  Settle();
  EXPECT_EQ(Stack(), (std::vector<View*>{a}));
  EXPECT_TRUE(Shown(a));
  EXPECT_FALSE(Shown(c));
  EXPECT_EQ(b->hides, bHides) << "B is not hidden again";
  EXPECT_EQ(std::any_cast<std::string>(a->lastParams.at(0)), "again");
}

TEST_F(ViewManagerTest, GoBackReturnsToTheViewBelowWithNoParameters) {
  ProbeView* a = AddView("A");
  ProbeView* b = AddView("B");
  rt_->StepFrames(1);
  manager_->ShowWithParams("A", {std::any(1)});
  manager_->Show("B");
  manager_->GoBack();
  Settle();
  EXPECT_EQ(Stack(), (std::vector<View*>{a}));
  EXPECT_EQ(manager_->CurrentView(), a);
  EXPECT_TRUE(Shown(a));
  EXPECT_FALSE(Shown(b));
  // A was first shown with the value 1, so an empty list proves that GoBack showed it again and
  // passed nothing.
  EXPECT_TRUE(a->lastParams.empty());
}

TEST_F(ViewManagerTest, GoBackWithFewerThanTwoViewsLeavesTheCurrentViewShown) {
  ProbeView* a = AddView("A");
  rt_->StepFrames(1);
  manager_->GoBack();  // empty stack, no current view: nothing happens
  EXPECT_EQ(manager_->CurrentView(), nullptr);
  manager_->Show("A");
  Settle();
  // Shown alone would not notice a hide followed by a new show, so the count is compared as well.
  const int hides = a->hides;
  manager_->GoBack();
  Settle();
  EXPECT_EQ(manager_->CurrentView(), a);
  EXPECT_EQ(Stack(), (std::vector<View*>{a}));
  EXPECT_TRUE(Shown(a));
  EXPECT_EQ(a->hides, hides);
}

TEST_F(ViewManagerTest, AShowAlwaysViewStaysUpUnderTheNextOne) {
  ProbeView* hud = AddView("Hud", false, true);
  ProbeView* menu = AddView("Menu");
  rt_->StepFrames(1);
  manager_->Show("Hud");
  manager_->Show("Menu");
  Settle();
  EXPECT_TRUE(Shown(hud));
  EXPECT_TRUE(Shown(menu));

  manager_->HideCurrentView();
  Settle();
  EXPECT_EQ(manager_->CurrentView(), nullptr);
  EXPECT_EQ(Stack(), (std::vector<View*>{hud, menu})) << "hiding the current view leaves the stack";
  EXPECT_FALSE(Shown(menu));
  EXPECT_TRUE(Shown(hud));

  // The stack still holds Hud and Menu, so this show cuts it back to Hud alone, as the last check
  // confirms.
  manager_->Show("Hud");
  manager_->HideCurrentView();  // a showAlways current view stays
  EXPECT_EQ(manager_->CurrentView(), hud);
  // Hides even a showAlways view, and at once: the next line checks it without a frame. The stack
  // and the current view stay as they were.
  manager_->HideAll(true);
  EXPECT_FALSE(Shown(hud));
  EXPECT_EQ(manager_->CurrentView(), hud);
  EXPECT_EQ(Stack(), (std::vector<View*>{hud}));
}

// The showAlways flag keeps a view up when another is shown or when HideCurrentView is called, but
// GoBack hides it like any other.
TEST_F(ViewManagerTest, ACurrentShowAlwaysViewIsHiddenByGoBack) {
  ProbeView* a = AddView("A");
  ProbeView* always = AddView("Always", false, true);
  rt_->StepFrames(1);
  manager_->Show("A");
  manager_->Show("Always");
  manager_->GoBack();
  Settle();
  EXPECT_FALSE(Shown(always));
  EXPECT_TRUE(Shown(a));
}

TEST_F(ViewManagerTest, ViewsWithShowOnLoadArePushedInRegistrationOrder) {
  ProbeView* first = AddView("First", true);
  ProbeView* second = AddView("Second", true);
  ProbeView* quiet = AddView("Quiet");
  quiet->uiElement()->startHidden = true;
  first->uiElement()->startHidden = true;  // cleared by the registration
  rt_->StepFrames(2);
  // Both are pushed as if shown one after the other, so the later one ends up current and the
  // earlier one is hidden beneath it.
  EXPECT_EQ(Stack(), (std::vector<View*>{first, second}));
  EXPECT_EQ(manager_->CurrentView(), second);
  Settle();
  EXPECT_TRUE(Shown(second));
  EXPECT_FALSE(Shown(first));
  EXPECT_FALSE(Shown(quiet));
}

TEST_F(ViewManagerTest, AnUnknownViewIsLoadedOnceFromItsTemplateOrReported) {
  // The file name is the view's name plus "View", and the lookup name is that of the View
  // component, "EndGame". The object's own name differs on purpose.
  WriteAsset("Views/EndGameView", R"({"name": "EndGamePanel",
    "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [40, 40]},
                   {"type": "UIAnimatedElement"}, {"type": "View", "name": "EndGame"}]})");
  rt_->StepFrames(1);
  LogCapture log;
  View* shown = manager_->ShowWithParams("EndGame", {});
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(&shown->transform().parent()->gameObject(), &manager_->gameObject());
  // The template's anchors span the parent and its sizeDelta adds 40 each way, so zero offsets
  // show that the loaded copy was fitted to the manager's rect.
  EXPECT_EQ(shown->GetComponent<RectTransform>()->offsetMin(), Vector2(0, 0));
  EXPECT_EQ(shown->GetComponent<RectTransform>()->offsetMax(), Vector2(0, 0));
  EXPECT_EQ(manager_->ShowWithParams("EndGame", {}), shown) << "later shows reuse the copy";
  EXPECT_EQ(manager_->transform().childCount(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  EXPECT_EQ(manager_->ShowWithParams("Nowhere", {}), nullptr);
  EXPECT_TRUE(log.Contains("ShowView - Nowhere view does not exist!!", LogLevel::Error));
  // The failed show must leave the shown view and the stack untouched.
  EXPECT_EQ(manager_->CurrentView(), shown);
  EXPECT_EQ(Stack().size(), 1u);
  manager_->HideView("Nowhere");
  EXPECT_TRUE(log.Contains("HideView - Nowhere view does not exist!!", LogLevel::Error));
  EXPECT_EQ(manager_->FindView<View>("Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains("FindView - Nowhere view does not exist!!", LogLevel::Error));
  EXPECT_EQ(manager_->FindView<View>("EndGame"), shown);
}

TEST_F(ViewManagerTest, AShowBeforeTheManagerStartsUsesTheChildNotASecondCopy) {
  // A template with the same view name is placed on disk, so a manager that searched only
  // registered views would load it here and end with two children.
  WriteAsset("Views/MainMenuView", R"({"name": "Copy", "components": [{"type": "View", "name": "MainMenu"}]})");
  ProbeView* child = AddView("MainMenu");
  manager_->Show("MainMenu");  // before the first frame
  rt_->StepFrames(2);
  Settle();
  EXPECT_EQ(manager_->CurrentView(), child);
  EXPECT_TRUE(Shown(child));
  EXPECT_EQ(manager_->transform().childCount(), 1);
}

TEST_F(ViewManagerTest, DialogsStartHiddenAndShowOverTheViewsWithoutTouchingThem) {
  WriteAsset("Dialogs/SettingDialog", R"({"name": "Setting",
    "components": [{"type": "RectTransform"}, {"type": "UIAnimatedElement"}, {"type": "Dialog", "name": "Setting"}]})");
  auto* dialogs = GameObject::Create("Dialogs")->AddComponent<DialogManager>();
  // The object is called "Spin" but the dialog "LuckySpin", so the lookup below has to go by the
  // component's name. Setting exists only as a template.
  auto* spinObject = GameObject::Create("Spin");
  spinObject->transform().SetParent(&dialogs->transform(), false);
  spinObject->AddComponent<UIAnimatedElement>();
  auto* spin = spinObject->AddComponent<Dialog>();
  spin->name = "LuckySpin";
  ProbeView* a = AddView("A");
  rt_->StepFrames(1);
  EXPECT_FALSE(spinObject->activeSelf()) << "dialogs start hidden";
  ASSERT_NE(dialogs->FindDialog("Setting"), nullptr);
  manager_->Show("A");

  LogCapture log;
  EXPECT_EQ(dialogs->Show("LuckySpin"), spin);
  EXPECT_NE(dialogs->Show("Setting"), nullptr);
  Settle();
  EXPECT_TRUE(spin->uiElement()->isVisible());
  EXPECT_EQ(manager_->CurrentView(), a);
  EXPECT_EQ(Stack(), (std::vector<View*>{a}));
  EXPECT_TRUE(Shown(a));

  spin->Hide();
  Settle();
  EXPECT_FALSE(spinObject->activeSelf());
  // The name matches, but the object holds a plain Dialog, so the typed lookup gives null instead
  // of a wrongly cast pointer.
  EXPECT_EQ(dialogs->FindDialog<ProbeView>("Setting"), nullptr) << "a dialog of another class";
  // A miss leaves two log entries: an info line when the dialog is not among the loaded ones, then
  // an error when the search of the children fails too.
  EXPECT_EQ(dialogs->Show("Missing"), nullptr);
  EXPECT_TRUE(log.Contains("ShowDialog - Missing dialog not loaded. Try Find In Children!!", LogLevel::Info));
  EXPECT_TRUE(log.Contains("ShowDialog - Missing dialog does not exist!!", LogLevel::Error));
}
