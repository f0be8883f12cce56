/*
 * Flattens the canvas hierarchies into plain lists for drawing and for pointer hits. Canvases()
 * picks and orders the roots, Walk visits the objects under each, and DrawList() and HitTargets()
 * collect from that one walk, so the two lists agree on order. Nothing is kept between calls: each
 * list is built afresh and holds raw pointers to scene objects.
 */
#include "engine/ui/UIScene.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace strikeline {
namespace {

template <class F>
void Walk(F&& visit) {
  for (Canvas* c : UIScene::Canvases())
    c->gameObject().VisitHierarchy(false, [&](const GameObject& g) {
      visit(const_cast<GameObject&>(g));
      return true;
    });
}

// Sums the local z angles up to the root, each first brought from 0..360 to at most 180 either
// way: a parent at 350 and a child at 20 give -10 + 20 = 10. The sum itself is not wrapped, so two
// angles of 170 give 340.
float RollOf(const GameObject& g) {
  float roll = 0;
  for (const Transform* t = &g.transform(); t; t = t->parent()) {
    float z = t->localEulerAngles().z;
    if (z > 180) z -= 360;
    roll += z;
  }
  return roll;
}

// The overlap of the rectangles of every enabled mask on the object and above it.
std::optional<Rect> ClipOf(const GameObject& g) {
  std::optional<Rect> clip;
  for (const Transform* t = &g.transform(); t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    const RectMask2D* mask = o.GetComponent<RectMask2D>();
    const RectTransform* rt = o.GetComponent<RectTransform>();
    if (!mask || !mask->enabled() || !rt) continue;
    const Rect r = rt->GetWorldRect();
    if (!clip) {
      clip = r;
      continue;
    }
    // Spans of 0..100 and 60..150 leave 60..100, a width of 40. For disjoint masks x1 falls below
    // x0 and the size is held at 0: the result stays an empty rectangle, since no value would mean
    // unclipped.
    const float x0 = std::max(clip->xMin(), r.xMin()), y0 = std::max(clip->yMin(), r.yMin());
    const float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
    clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  return clip;
}

}  // namespace

std::vector<Canvas*> UIScene::Canvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : FindObjectsOfType<Canvas>()) {
    if (!c->enabled()) continue;
    const Transform* parent = c->transform().parent();
    // The search starts at the parent, so a canvas cannot find itself.
    if (parent && parent->gameObject().GetComponentInParent<Canvas>()) continue;  // drawn with its parent
    out.push_back(c);
  }
  // Stable, so canvases of equal sortingOrder keep the order they were found in.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

std::vector<UIDrawItem> UIScene::DrawList() {
  std::vector<UIDrawItem> out;
  Walk([&](GameObject& g) {
    RectTransform* rt = g.GetComponent<RectTransform>();
    if (!rt) return;
    for (Graphic* graphic : g.GetComponents<Graphic>()) {
      if (!graphic->enabled()) continue;
      const Color c = graphic->effectiveColor();
      if (c.a <= 0) continue;
      out.push_back({graphic, rt->GetWorldRect(), c, RollOf(g), rt->worldPivot(), ClipOf(g)});
    }
  });
  return out;
}

std::vector<UIHitTarget> UIScene::HitTargets() {
  std::vector<UIHitTarget> out;
  Walk([&](GameObject& g) {
    RectTransform* rt = g.GetComponent<RectTransform>();
    if (!rt || !CanvasGroup::AllowsPointer(g)) return;
    const auto graphics = g.GetComponents<Graphic>();
    // Colour plays no part here: a fully transparent graphic is left out of DrawList() but still
    // catches presses.
    bool catches =
        std::any_of(graphics.begin(), graphics.end(), [](Graphic* x) { return x->enabled() && x->raycastTarget; });
    // Only an object without any graphic falls back to its widgets; a disabled graphic is enough
    // to rule that out.
    if (graphics.empty())
      for (Selectable* s : g.GetComponents<Selectable>()) catches = catches || s->enabled();
    if (catches) out.push_back({&g, rt->GetWorldRect()});
  });
  return out;
}

}  // namespace strikeline
