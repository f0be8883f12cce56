/*
 * Converts between world, window and drawable coordinates and measures tick intervals, with guards
 * for empty sizes and tick wrap-around.
 */
#include "app/desktop/ViewProjection.h"

#include <algorithm>
#include <cstdint>

#include "app/desktop/DesktopInput.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace strikeline::desktop {

ViewProjection ViewProjection::For(const Camera& camera, int width, int height) {
  ViewProjection vp;
  // At least one pixel each way keeps the aspect ratio finite.
  vp.width = std::max(width, 1);
  vp.height = std::max(height, 1);
  vp.view = camera.viewMatrix();
  vp.projection = camera.ProjectionMatrix(static_cast<float>(vp.width) / static_cast<float>(vp.height));
  vp.viewProjection = vp.projection * vp.view;
  const Transform& t = camera.transform();
  vp.eye = t.position();
  vp.right = t.right();
  vp.up = t.up();
  vp.forward = t.forward();
  return vp;
}

Vector3 ViewProjection::WorldToPixel(Vector3 world) const {
  const glm::vec4 clip = viewProjection * glm::vec4(world, 1);
  if (clip.w == 0) return {0, 0, 0};
  const Vector3 ndc = Vector3(clip) / clip.w;
  // The third value is clip.w, not a depth-buffer value. At width 800, ndc.x = 0.5 gives pixel
  // 600.
  return {(ndc.x + 1) / 2 * static_cast<float>(width), (ndc.y + 1) / 2 * static_cast<float>(height), clip.w};
}

float SecondsBetweenTicks(std::uint32_t sinceMs, std::uint32_t eventMs, float longest) {
  const auto ms = static_cast<std::int32_t>(eventMs - sinceMs);  // wraps as the ticks do
  // Events older than the start count as zero. A negative limit is raised to zero because clamp
  // needs ordered bounds.
  return std::clamp(static_cast<float>(ms) / 1000.0f, 0.0f, std::max(longest, 0.0f));
}

Vector2 WindowToScreen(Vector2 windowPoint, Vector2 windowSize, Vector2 drawableSize) {
  const float sx = windowSize.x > 0 ? drawableSize.x / windowSize.x : 1;
  const float sy = windowSize.y > 0 ? drawableSize.y / windowSize.y : 1;
  // Flips y, then scales: y = 100 in a 600-high window with 1200 drawable rows gives 1000.
  return {windowPoint.x * sx, (windowSize.y - windowPoint.y) * sy};
}

}  // namespace strikeline::desktop
