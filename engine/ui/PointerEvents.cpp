/*
 * Routes pointer downs and ups to handler components. A down finds the object hit and records its
 * handlers under the pointer's id; the up takes that record out, tells the recorded up handler and
 * then decides whether it was a click. The records live in the current runtime's state, so a down
 * and its up must fall in the same run.
 */
#include "engine/ui/PointerEvents.h"

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIScene.h"

namespace strikeline {
namespace {

struct Pressed {
  Ref<Component> down;   // the down handler it went to
  Ref<Component> up;     // the up handler of the same object
  Ref<Component> click;  // the click handler under it when it went down
  Vector2 pressPosition{0, 0};
  bool overUI = false;
};
struct PointerState {
  std::map<int, Pressed> pressed;
};
PointerState& State() { return Runtime::Current().RunState<PointerEvents, PointerState>(); }

template <class Handler>
Component* FindHandler(GameObject* from) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (dynamic_cast<Handler*>(c.get())) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        // A disabled or inactive behaviour is passed over and the search goes on upwards; a
        // component that is not a Behaviour has no such state and is taken as it is.
        if (!b || b->isActiveAndEnabled()) return c.get();
      }
  return nullptr;
}

}  // namespace

GameObject* PointerEvents::Raycast(Vector2 screen) {
  const auto targets = UIScene::HitTargets();
  // Later targets lie on top, so the search runs from the back.
  for (auto it = targets.rbegin(); it != targets.rend(); ++it)
    if (it->rect.Contains(screen)) return it->object;
  return nullptr;
}

bool PointerEvents::IsPointerOverUI(Vector2 screen) { return Raycast(screen) != nullptr; }

bool PointerEvents::IsPointerOverUI(int pointerId) {
  auto& pressed = State().pressed;
  auto it = pressed.find(pointerId);
  return it != pressed.end() && it->second.overUI;
}

void PointerEvents::PointerDown(int pointerId, Vector2 screen) {
  GameObject* hit = Raycast(screen);
  Pressed p;
  p.pressPosition = screen;
  p.overUI = hit != nullptr;
  p.down = FindHandler<IPointerDownHandler>(hit);
  p.up = FindHandler<IPointerUpHandler>(hit);
  p.click = FindHandler<IPointerClickHandler>(hit);
  // Stored before the handler runs, so the handler can already ask IsPointerOverUI for this id. A
  // second down with the same id replaces the first record.
  State().pressed[pointerId] = p;
  if (auto* h = dynamic_cast<IPointerDownHandler*>(p.down.get())) h->OnPointerDown({pointerId, screen, screen});
}

void PointerEvents::PointerUp(int pointerId, Vector2 screen) {
  auto& pressed = State().pressed;
  auto it = pressed.find(pointerId);
  if (it == pressed.end()) return;
  // Copied and erased before any handler is called, since a handler may send pointer events itself
  // and change the map.
  const Pressed p = it->second;
  pressed.erase(it);
  const PointerEventData data{pointerId, screen, p.pressPosition};
  if (auto* h = dynamic_cast<IPointerUpHandler*>(p.up.get())) h->OnPointerUp(data);
  Component* under = FindHandler<IPointerClickHandler>(Raycast(screen));
  // Comparing handlers rather than the objects hit lets a press slide from a button's label to its
  // icon and still click; sliding off the button gives the up without the click.
  if (under && under == p.click.get())
    if (auto* h = dynamic_cast<IPointerClickHandler*>(under)) h->OnPointerClick(data);
}

bool PointerEvents::InjectClick(Vector2 screen, int pointerId) {
  PointerDown(pointerId, screen);
  // Read between the two calls because PointerUp erases the record. It tells that a click handler
  // was found at the down, even if that handler then ignores the click.
  const bool taken = State().pressed.count(pointerId) && State().pressed[pointerId].click;
  PointerUp(pointerId, screen);
  return taken;
}

}  // namespace strikeline
