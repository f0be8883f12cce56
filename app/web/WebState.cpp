/*
 * Builds the snapshot a page uses to see the running game and find where to press. StateJson looks
 * the live objects up again on each call and stores nothing between calls; the helpers before it
 * supply the parts: positions flipped to a top-left origin, buttons that pass a raycast, the
 * profile and the release point. The same top-level keys come out each time, and a part whose
 * object is absent is null, empty or zero.
 */
#include "app/web/WebState.h"

#include <nlohmann/json.hpp>

#include "_Core/Scripts/UserData/UserCurrency.h"
#include "app/desktop/TestAdOverlay.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/HeadlessPlayer.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/ReleaseZone.h"
#include "gameplay/SwingController.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/EndGameView.h"
#include "gameplay/screens/IngameView.h"
#include "gameplay/screens/TurnFailHint.h"
#include "gameplay/screens/TutorialController.h"

namespace strikeline::web {
namespace {

using nlohmann::json;

// How far into the release zone a player lets go to launch hard but safely.
constexpr float kReleaseAt = 0.8f;

// Screen pixels (origin bottom-left) to canvas pixels (origin top-left).
json Point(Vector2 screen) { return {{"x", screen.x}, {"y", static_cast<float>(Camera::screenHeight()) - screen.y}}; }

// The flip makes the rectangle's upper edge its `y`: on a screen 1000 high, a box from 100 to 150
// gives y = 850 and h = 50.
json Box(const Rect& r) {
  return {
      {"x", r.xMin()}, {"y", static_cast<float>(Camera::screenHeight()) - r.yMax()}, {"w", r.width}, {"h", r.height}};
}

// Climbs from the object to its root, putting each parent's name in front, so buttons that share a
// name can still be told apart, as in "Canvas/Shop/Close".
std::string PathOf(const Transform& t) {
  std::string path = t.gameObject().name();
  for (const Transform* p = t.parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
  return path;
}

std::string LabelOf(const GameObject& object) {
  // Hidden and blank texts are passed over, so the label is the first one the player could read.
  for (Text* text : object.GetComponentsInChildren<Text>())
    if (text->gameObject().activeInHierarchy() && !text->text.empty()) return text->text;
  return "";
}

// The centre of `c` when a press there would reach it (nothing drawn over it).
bool Reachable(const Component& c, Rect& rect) {
  // The two early returns leave `rect` unwritten, so a caller may use it only after a true result.
  if (!c.gameObject().activeInHierarchy()) return false;
  const auto* rt = c.GetComponent<RectTransform>();
  if (!rt) return false;
  rect = rt->GetWorldRect();
  const GameObject* hit = PointerEvents::Raycast(rect.center());
  // The ray often hits a child, such as the label on a button, so the hit's ancestors are searched
  // for `c`. No hit at all skips the loop and gives false.
  for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &c.gameObject()) return true;
  return false;
}

json Buttons() {
  json out = json::array();
  for (Button* b : FindObjectsOfType<Button>()) {
    Rect rect;
    if (!b->isInteractable() || !Reachable(*b, rect)) continue;
    json entry = Box(rect);
    entry["name"] = b->gameObject().name();
    entry["path"] = PathOf(b->transform());
    entry["label"] = LabelOf(b->gameObject());
    out.push_back(std::move(entry));
  }
  return out;
}

json Profile() {
  // Defaults go in first, so the keys exist even before a save is loaded.
  json out = {{"level", 0}, {"cash", 0}, {"look", {{"skin", ""}, {"form", ""}, {"trail", ""}}}};
  if (const UserSaveData* save = UserSaveData::Ins()) {
    out["level"] = save->level;
    const Look look = EquippedLook(save);
    out["look"] = {{"skin", look.skin}, {"form", look.form}, {"trail", look.trail}};
  }
  if (UserCurrency* currencies = UserCurrency::Ins())
    if (Currency* cash = currencies->Cash()) out["cash"] = cash->Value();
  return out;
}

// World z at the fraction kReleaseAt of the zone's depth: a zone at z = 13 with a centred box 3
// deep starts at 11.5 and gives 11.5 + 2.4 = 13.9. Without a zone or box the result is 0. The
// box's local numbers are added directly, which assumes a zone without scale or rotation.
float ReleaseZ() {
  const ReleaseZone* zone = FindObjectOfType<ReleaseZone>();
  const BoxCollider* box = zone ? zone->GetComponent<BoxCollider>() : nullptr;
  if (!box) return 0;
  const float start = zone->transform().position().z + box->center.z - box->size.z / 2;
  return start + box->size.z * kReleaseAt;
}

}  // namespace

std::string StateJson(bool paused, const std::deque<std::string>& log) {
  json s;
  s["frame"] = Time::frameCount();
  s["time"] = Time::unscaledTime();
  s["paused"] = paused;
  s["adShowing"] = desktop::TestAdOverlay::Covering();

  // Found, not Ins(): asking for a singleton during the boot would make a stray one.
  ViewManager* views = FindObjectOfType<ViewManager>();
  View* view = views ? views->CurrentView() : nullptr;
  // In any other visibility state the view name stays empty and `swing` and `endGame` stay null,
  // even though a current view exists.
  const bool shown =
      view && view->uiElement() && view->uiElement()->visibility() == UIAnimatedElement::Visibility::Visible;
  s["view"] = shown ? view->name : "";
  const Dialog* dialog = FindObjectOfType<Dialog>();
  s["dialog"] = dialog ? dialog->name : "";
  s["buttons"] = Buttons();

  s["swing"] = nullptr;
  s["character"] = nullptr;
  s["endGame"] = nullptr;
  if (auto* ingame = shown ? dynamic_cast<IngameView*>(view) : nullptr) {
    if (SwingController* swing = ingame->swingController.get(); swing && swing->cursor) {
      float roll = swing->cursor->localEulerAngles().z;
      // Angles above 180 become negative, so a cursor at 350 degrees reads as -10.
      if (roll > 180) roll -= 360;
      Rect rect;
      // `rect` only satisfies Reachable here; the centre is read separately below because it is
      // reported for an inactive swing too.
      json entry = {{"active", swing->gameObject().activeInHierarchy() && Reachable(*swing, rect)},
                    {"roll", roll},
                    {"enabledAt", swing->EnabledAt()}};
      if (const auto* r = swing->GetComponent<RectTransform>()) entry.update(Point(r->GetWorldRect().center()));
      s["swing"] = entry;
    }
  }
  // Unlike the swing and the end screen, the character does not depend on `shown`.
  if (GameManager* gm = FindObjectOfType<GameManager>())
    if (MainCharacter* c = gm->MainCharacter())
      s["character"] = {{"started", gm->Started()},    {"inTapZone", c->InTapZone()},
                        {"touchDown", c->TouchDown()}, {"launched", c->Launched()},
                        {"failed", c->Failed()},       {"z", c->transform().position().z},
                        {"releaseZ", ReleaseZ()},      {"failHint", TurnFailHint::TextFor(c->failReason())}};
  if (auto* end = shown ? dynamic_cast<EndGameView*>(view) : nullptr)
    s["endGame"] = {{"won", end->winNode && end->winNode->activeInHierarchy()}};

  const auto* tutorial = FindObjectOfType<TutorialController>();
  const UserSaveData* save = UserSaveData::Ins();
  const bool tutorialOn = save && save->haveTutorial;
  s["tutorial"] = {{"on", tutorialOn}, {"step", tutorial && tutorial->currentTutorial ? tutorial->showingStep : 0}};
  s["lane"] = Point({Camera::screenWidth() * 0.5f, Camera::screenHeight() * 0.5f});
  s["profile"] = Profile();
  s["log"] = log;
  // Names and log lines may hold bytes that are not valid UTF-8; `replace` substitutes them, where
  // the default handler would throw.
  return s.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace strikeline::web
